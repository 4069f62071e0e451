// tarvo-run: the command-line host of the Tarvo engine.
//
//   tarvo-run INPUT [--comma]
//   tarvo-run --help | -h | --version
//
// Runs one analysis of INPUT. The output report (.out), plot output (.plt) and runtime message
// (.log) files are written beside the input with the input's stem. The engine reads the names
// of its files from "NAMES.DAT" in the current directory, so the host writes that file into a
// private temporary folder, runs the engine there and removes the folder: nothing but the three
// output files lands beside the input. Stopped by SIGINT, SIGTERM or SIGHUP, it removes the
// folder and ends as the signal ends a program; the outputs are then partial. A stop signal that
// its caller blocked stays blocked, and one it ignored stays ignored. SIGPIPE is ignored: a
// standard output or error that nobody reads any more makes a write fail, not the run end. A
// standard stream it was started without (closed by a service manager, a daemon, a script) is
// given the null device before anything else is opened, so that no file of the run takes its
// place. A standard output or error that is the input or one of the outputs (redirected there
// by the caller) is refused with exit status 2 before anything is written.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/file_identity.h"
#include "../engine/tarvo.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLength = 256; // a names-file line holds 256 characters
constexpr const char* kTag = "TARVOP10";
constexpr const char* kUsage = "usage: tarvo-run INPUT [--comma]";

// The working folder and its names file, as the signal handler removes them. Written only
// while the stop signals are blocked; `g_folder_made` tells the handler that they hold a folder.
char g_folder_path[PATH_MAX];
char g_names_path[PATH_MAX];
volatile sig_atomic_t g_folder_made = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes the working folder and ends the program as the signal would have: the handler was
// installed to run once, so the signal raised again takes its default action when the handler
// returns. Only calls that are safe in a signal handler (unlink, rmdir, raise).
extern "C" void stop_on_signal(int signal_number) {
    if (g_folder_made != 0) {
        ::unlink(g_names_path);
        ::rmdir(g_folder_path);
    }
    std::raise(signal_number);
}

// The signal mask the program was started with, kept when the stop signals are first blocked.
sigset_t g_start_mask;

// Blocks the stop signals, so that the working folder is made, named for the handler and
// removed with no signal in between; the first call keeps the mask the program was started
// with.
void block_stop_signals() {
    static bool kept = false;
    sigset_t set;
    sigemptyset(&set);
    for (const int s : kStopSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, kept ? nullptr : &g_start_mask);
    kept = true;
}

// Back to the mask the program was started with: a signal its caller blocked stays blocked.
void restore_signal_mask() {
    sigprocmask(SIG_SETMASK, &g_start_mask, nullptr);
}

// The handler for each stop signal that the program was started to deliver: one that it was
// started to ignore (a program run in the background or under nohup) or with blocked (by a
// caller that defers it) is the caller's to have.
void handle_stop_signals() {
    for (const int s : kStopSignals) {
        struct sigaction current {};
        if (sigismember(&g_start_mask, s) == 1 || sigaction(s, nullptr, &current) != 0 ||
            current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = stop_on_signal;
        sigemptyset(&action.sa_mask);
        for (const int other : kStopSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_RESETHAND;
        sigaction(s, &action, nullptr);
    }
}

// Opens the null device on each of descriptors 0 to 2 that is closed. A file opened while one
// is closed would take its number (the lowest free one): the engine's outputs would become
// standard input, output or error, and a message meant for standard error would land in one.
// False when the null device cannot be opened.
bool open_closed_standard_streams() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower ones are open, so the lowest free descriptor is this one.
        if (::open("/dev/null", O_RDWR) != descriptor) return false;
    }
    return true;
}

int refuse(const std::string& message) {
    std::cerr << "tarvo-run: " << message << "\n";
    return 2;
}

// The exit status of a program that printed to standard output: `status`, or 1 when what it
// printed could not be written (a closed pipe, a full device), said on standard error.
int printed(int status) {
    if (std::cout.flush()) return status;
    std::cerr << "tarvo-run: cannot write to standard output\n";
    return status == 0 ? 1 : status;
}

void print_help() {
    std::cout << kUsage << "\n"
              << "       tarvo-run --help | -h | --version\n\n"
              << "Runs one analysis of the input data file INPUT and writes the output report\n"
              << "(.out), plot output (.plt) and runtime message (.log) files beside it, with\n"
              << "its stem. --comma writes decimal commas in the report and runtime messages;\n"
              << "input values always take decimal points.\n";
}

// True when both paths name one regular file (links followed).
bool same_file(const std::string& a, const std::string& b) {
    tarvo::FileIdentity ia, ib;
    return tarvo::Identity_Of_Path(a, ia) && tarvo::Identity_Of_Path(b, ib) &&
           tarvo::Same_Regular_File(ia, ib);
}

// The run's files in the order of `names` (input, report, plot, runtime messages), as the
// refusal names them.
constexpr const char* kRunFileRoles[] = {"the input file", "the output report file",
                                         "the plot output file", "the runtime message file"};

// The role and path of the run's file that `descriptor` holds (same device and inode); empty
// when it holds none of them. A device (the null device, a terminal) is no file of the run.
std::string run_file_held_by(int descriptor, const std::vector<std::string>& names) {
    tarvo::FileIdentity stream;
    if (!tarvo::Identity_Of_Descriptor(descriptor, stream)) return {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        tarvo::FileIdentity file;
        if (tarvo::Identity_Of_Path(names[i], file) && tarvo::Same_Regular_File(stream, file))
            return std::string(kRunFileRoles[i]) + " " + names[i];
    }
    return {};
}

// True when standard output or error is one of the run's files. Redirected to one
// (`tarvo-run x.dat > x.log`: the shell opened and emptied x.log before this program started),
// it would be written by the engine and by this program at once, one over the other, or spoil
// the input: nothing is written to it, and the refusal is said on the other stream when that
// one is none of the run's files.
bool standard_stream_is_run_file(const std::vector<std::string>& names) {
    const std::string output = run_file_held_by(STDOUT_FILENO, names);
    const std::string error = run_file_held_by(STDERR_FILENO, names);
    if (output.empty() && error.empty()) return false;
    if (error.empty())
        std::cerr << "tarvo-run: standard output is " << output
                  << "; redirect it to another file\n";
    else if (output.empty())
        std::cout << "tarvo-run: standard error is " << error << "; redirect it to another file"
                  << std::endl;
    return true;
}

// The first free-format item of the file, read as the engine reads its tag: blank lines are
// skipped, items are separated by blanks, tabs or commas, and the item is cut to 8 characters.
bool first_item(const fs::path& path, std::string& item) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool first_line = true;
    while (std::getline(in, line)) {
        // A UTF-8 byte order mark is no part of the text, for the engine either.
        if (first_line && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        first_line = false;
        std::size_t b = line.find_first_not_of(" \t,\r");
        if (b == std::string::npos) continue;
        std::size_t e = line.find_first_of(" \t,\r", b);
        item = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
        if (item.size() > 8) item.resize(8);
        return true;
    }
    return false;
}

std::string meaning(int32_t status) {
    if (status == 0) return "the analysis ended normally";
    if (status == 99) return "the engine refused the interface number";
    if (status == 999) return "internal error of the soil-strength lookups";
    if (status > 100 && status < 200)
        return "the analysis ended due to input data error No. " + std::to_string(status - 100);
    if (status > 200 && status < 300)
        return "the analysis ended due to runtime error No. " + std::to_string(status - 200);
    if (status == -500) return "one or more load cases ended without a solution";
    if (status == -300) return "the analysis ended with warnings of several kinds";
    if (status < 0) return "the analysis ended with warning " + std::to_string(status);
    return "the analysis ended with status " + std::to_string(status);
}

} // namespace

int main(int argc, char** argv) {
    if (!open_closed_standard_streams())
        return refuse("cannot open the null device in place of a closed standard stream");
    // A reader that went away fails the writes to standard output or error, which the engine
    // and this program take as failed writes: the run still ends in order and leaves nothing.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    bool comma = false;
    std::string input_arg;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            print_help();
            return printed(0);
        }
        if (a == "--version") {
            std::cout << "tarvo-run, Tarvo engine version " << TARVO_VERSION_TEXT << "\n";
            return printed(0);
        }
    }
    for (const std::string& a : args) {
        if (a == "--comma")
            comma = true;
        else if (input_arg.empty() && !a.empty() && a[0] != '-')
            input_arg = a;
        else
            return refuse(kUsage);
    }
    if (input_arg.empty()) return refuse(kUsage);

    std::error_code ec;
    const fs::path input = fs::absolute(input_arg, ec);
    if (ec) return refuse("the input file " + input_arg + " does not exist or is not a file");
    fs::path stem = input;
    stem.replace_extension();
    const std::vector<std::string> names = {input.string(), stem.string() + ".out",
                                            stem.string() + ".plt", stem.string() + ".log"};
    if (standard_stream_is_run_file(names)) return 2;
    if (!fs::is_regular_file(input, ec))
        return refuse("the input file " + input_arg + " does not exist or is not a file");
    {
        std::ifstream probe(input, std::ios::binary);
        if (!probe) return refuse("the input file " + input.string() + " cannot be read");
    }
    std::string tag;
    if (!first_item(input, tag)) return refuse("the input file " + input.string() + " is empty");
    if (tag != kTag)
        return refuse("the input file " + input.string() + " does not begin with the tag " + kTag +
                      " (its first item is \"" + tag + "\")");

    for (const std::string& name : names) {
        if (name.size() > kNameLength)
            return refuse("the path " + name + " is longer than the " +
                          std::to_string(kNameLength) + " characters a names-file line holds");
        if (name.back() == ' ') return refuse("the path \"" + name + "\" ends in a blank");
        // A line break would split the name over two lines of the names file.
        if (name.find_first_of("\r\n") != std::string::npos)
            return refuse("the path \"" + name + "\" holds a line break");
    }
    // An input named like one of its outputs would be overwritten by the report before the
    // engine reads it.
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (names[i] == names[0])
            return refuse("the input file " + names[0] +
                          " has the name of one of its outputs (.out, .plt, .log); rename it");
        // A link beside the input named like an output is the input under another name.
        if (same_file(names[i], names[0]))
            return refuse("the output file " + names[i] + " is the input file " + names[0] +
                          " (a link to it); remove or rename the link");
    }

    // From the folder's making to its removal a stop signal removes it: blocked while it is
    // made and named for the handler, handled while the engine runs. Its path is made absolute
    // (TMPDIR may be relative), since the engine runs with the folder as the current one.
    fs::path temporary = fs::temp_directory_path(ec);
    if (!ec) temporary = fs::absolute(temporary, ec);
    if (ec) return refuse("no temporary folder to work in: " + ec.message());
    std::string folder_template = (temporary / "tarvo-run-XXXXXX").string();
    if (folder_template.size() + std::strlen("/NAMES.DAT") >= sizeof g_names_path)
        return refuse("the temporary folder's path " + folder_template + " is too long");
    block_stop_signals();
    handle_stop_signals();
    if (mkdtemp(folder_template.data()) == nullptr) {
        restore_signal_mask();
        return refuse("cannot make a temporary working folder");
    }
    const fs::path work = folder_template;
    std::snprintf(g_folder_path, sizeof g_folder_path, "%s", folder_template.c_str());
    std::snprintf(g_names_path, sizeof g_names_path, "%s/NAMES.DAT", folder_template.c_str());
    g_folder_made = 1;
    const auto remove_work = [&work, &ec] {
        block_stop_signals();
        fs::remove_all(work, ec);
        g_folder_made = 0;
        restore_signal_mask();
    };
    {
        std::ofstream names_file(work / "NAMES.DAT", std::ios::binary);
        for (const std::string& name : names) names_file << name << "\n";
        if (!names_file) {
            remove_work();
            return refuse("cannot write the names file in " + work.string());
        }
    }
    restore_signal_mask();

    const fs::path here = fs::current_path(ec);
    fs::current_path(work, ec);
    if (ec) {
        remove_work();
        return refuse("cannot enter the temporary working folder");
    }
    const int32_t status = TGO(10003, comma ? 2 : 1);
    fs::current_path(here, ec);
    remove_work();

    std::cout << "Tarvo status " << status << ": " << meaning(status) << "\n"
              << "  output report:    " << names[1] << "\n"
              << "  plot output:      " << names[2] << "\n"
              << "  runtime messages: " << names[3] << "\n";
    const bool success = status == 0 || status == -300 || (status < 0 && status != -500);
    return printed(success ? 0 : 1);
}
