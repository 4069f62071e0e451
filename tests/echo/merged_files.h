// The report and the runtime message file opened both on one pseudo-terminal, so that a test
// reads their lines back in the order in which the two files wrote them. A stream on a
// terminal is line-buffered: each line reaches the terminal when it ends, and the terminal
// passes the lines on in that order (raw mode: unchanged). Two copies of one message block are
// alike, so which file got it first shows only where the two files' texts differ; where the
// message stands among the other lines of both files shows always.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "output/text_file.h"

namespace tarvo::test {

class MergedRunFiles {
  public:
    MergedRunFiles() = default;
    MergedRunFiles(const MergedRunFiles&) = delete;
    MergedRunFiles& operator=(const MergedRunFiles&) = delete;
    ~MergedRunFiles() {
        Stop();
        if (terminal_ >= 0) ::close(terminal_);
        if (master_ >= 0) ::close(master_);
    }

    /// Reopen ReportFile and RuntimeFile on the terminal; false when none can be had here.
    bool Open() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return false;
        const char* name = ::ptsname(master_);
        if (name == nullptr) return false;
        const std::string terminal_name = name;
        // Kept open until the end, so that the terminal outlives the two files.
        terminal_ = ::open(terminal_name.c_str(), O_RDWR | O_NOCTTY);
        termios mode{};
        if (terminal_ < 0 || ::tcgetattr(terminal_, &mode) != 0) return false;
        ::cfmakeraw(&mode);
        if (::tcsetattr(terminal_, TCSANOW, &mode) != 0) return false;
        reader_ = std::thread([this] { Drain(); });
        return ReportFile.open(terminal_name) && RuntimeFile.open(terminal_name);
    }

    /// Close both files and return every line they wrote, in the order written.
    std::vector<std::string> Lines() {
        Stop();
        std::vector<std::string> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = text_.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(text_.substr(from, at - from));
        return lines;
    }

  private:
    static constexpr const char* kEndMark = "<<end of the run files>>\n";

    void Drain() {
        const std::string mark = kEndMark;
        char buffer[4096];
        // After the end mark was sent, two seconds without data end the reading all the same.
        for (int idle = 0; idle < 20;) {
            pollfd ready{master_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, 100);
            if (polled == 0 && stopping_) ++idle;
            if (polled <= 0) continue;
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            text_.append(buffer, static_cast<std::size_t>(n));
            if (text_.size() >= mark.size() &&
                text_.compare(text_.size() - mark.size(), mark.size(), mark) == 0) {
                text_.resize(text_.size() - mark.size());
                return;
            }
        }
    }

    // Ends the two files, then marks the end of what they wrote and waits for the reader.
    void Stop() {
        ReportFile.close();
        RuntimeFile.close();
        if (!reader_.joinable()) return;
        const std::string mark = kEndMark;
        if (::write(terminal_, mark.data(), mark.size()) < 0) {
            // Without the mark the reader ends after its idle time.
        }
        stopping_ = true;
        reader_.join();
    }

    int master_ = -1;
    int terminal_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread reader_;
    std::string text_;
};

} // namespace tarvo::test
