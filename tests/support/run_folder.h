// Test support: a fresh temporary folder that the test works in, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {

/// A fresh temporary folder, made current while the object lives and removed afterwards.
class RunFolder {
  public:
    RunFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("tarvo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> read_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(read_file(path));
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

/// The files of a run without the lines that hold the clock: the date and time of the analysis
/// and the runtimes.
inline std::string without_clock(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Date:  ") != std::string::npos || line.find(" seconds") != std::string::npos)
            continue;
        out += line + "\n";
    }
    return out;
}

/// Writes NAMES.DAT in the current folder naming the four run files.
inline void write_names(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names) text += n + "\n";
    write_file("NAMES.DAT", text);
}

} // namespace tarvo::testing
