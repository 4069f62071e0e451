// process_timer: runs whole processes N times each and reports the median wall time and the
// peak resident memory of each command. The commands take turns (1, 2, 3, 1, 2, 3, ...) so
// that a change in the machine's load falls on all of them alike.
//
//   process_timer N LABEL COMMAND [ARG...] -- LABEL COMMAND [ARG...] -- ...
//
// Output, one line per command: label, median, fastest and slowest wall time in ms, and the
// largest peak resident set of its runs in kB (from wait4). Standard output and standard error
// of the commands are discarded.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Command {
    std::string label;
    std::vector<char*> argv;
    std::vector<double> ms;
    long max_rss_kb = 0;
};

bool run_once(Command& c) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(c.argv[0], c.argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    const auto end = std::chrono::steady_clock::now();
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return false;
    c.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    c.max_rss_kb = std::max(c.max_rss_kb, usage.ru_maxrss);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: process_timer N LABEL COMMAND [ARG...] -- ...\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    std::vector<Command> commands(1);
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            commands.emplace_back();
        } else if (commands.back().label.empty()) {
            commands.back().label = a;
        } else {
            commands.back().argv.push_back(argv[i]);
        }
    }
    for (Command& c : commands) c.argv.push_back(nullptr);
    for (int k = 0; k < n; ++k) {
        for (Command& c : commands) {
            if (!run_once(c)) {
                std::fprintf(stderr, "process_timer: %s could not be run\n", c.label.c_str());
                return 1;
            }
        }
    }
    for (Command& c : commands) {
        std::sort(c.ms.begin(), c.ms.end());
        const double median = c.ms.size() % 2 == 1
                                  ? c.ms[c.ms.size() / 2]
                                  : 0.5 * (c.ms[c.ms.size() / 2 - 1] + c.ms[c.ms.size() / 2]);
        std::printf("%-14s median %8.3f ms  fastest %8.3f ms  slowest %8.3f ms  peak RSS %6ld kB\n",
                    c.label.c_str(), median, c.ms.front(), c.ms.back(), c.max_rss_kb);
    }
    return 0;
}
