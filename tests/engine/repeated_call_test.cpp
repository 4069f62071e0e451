// A call of TGO after other calls in the same process writes the same files as the first call
// of a fresh process: the per-call resets restore everything a run depends on that its input
// does not set. A fresh process is a fresh copy of the library, loaded under its own name, so
// that its data areas start from their initial state.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/examples_list.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::testing;

class LibraryCopy {
  public:
    explicit LibraryCopy(const fs::path& copy) {
        fs::copy_file(TARVO_LIB_PATH, copy, fs::copy_options::overwrite_existing);
        handle_ = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr)
            tgo_ = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(dlsym(handle_, "TGO"));
    }
    ~LibraryCopy() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;
    bool loaded() const { return tgo_ != nullptr; }

    /// Runs `input` in `folder` (always the same folder for the same input, so that the echoed
    /// file names agree) and returns the status and the three output files.
    std::vector<std::string> run(const fs::path& folder, const std::string& input) {
        fs::create_directories(folder);
        const fs::path previous = fs::current_path();
        fs::current_path(folder);
        write_file("in.dat", input);
        write_names({"in.dat", "out.txt", "plot.txt", "run.txt"});
        const int32_t status = tgo_(10003, 1);
        std::vector<std::string> files = {std::to_string(status), without_clock_lines("out.txt"),
                                          read_file("plot.txt"), without_clock_lines("run.txt")};
        fs::current_path(previous);
        return files;
    }

  private:
    // The date and time of the analysis and the two runtime lines differ from run to run.
    static std::string without_clock_lines(const std::string& path) {
        std::string kept;
        for (const std::string& line : read_lines(path)) {
            if (line.find("Date:  ") != std::string::npos ||
                line.rfind("Runtime in moment-curvature computations", 0) == 0 ||
                line.rfind("Total runtime for analysis", 0) == 0)
                continue;
            kept += line + "\n";
        }
        return kept;
    }

    void* handle_ = nullptr;
    int32_t (*tgo_)(int32_t, int32_t) = nullptr;
};

// The first line where two files differ, for a readable failure.
std::string first_difference(const std::string& got, const std::string& fresh) {
    std::size_t line = 1, a = 0, b = 0;
    while (a < got.size() || b < fresh.size()) {
        const std::size_t ea = std::min(got.find('\n', a), got.size());
        const std::size_t eb = std::min(fresh.find('\n', b), fresh.size());
        if (got.compare(a, ea - a, fresh, b, eb - b) != 0)
            return "line " + std::to_string(line) +
                   ":\n  after other calls: " + got.substr(a, ea - a) +
                   "\n  fresh process:      " + fresh.substr(b, eb - b);
        a = ea + 1;
        b = eb + 1;
        ++line;
    }
    return "equal";
}

std::string example(const char* name) {
    return read_file((fs::path(TARVO_EXAMPLES) / name).string());
}

// Two inputs run in turn, with a run that ends with warnings between them: each writes what it
// writes in a fresh process.
TEST(RepeatedCalls, TwoInputsInTurnWriteWhatFreshProcessesWrite) {
    RunFolder root;
    // Different soils, loads, cases and node counts.
    const std::string a = example("elastic_pipe_pile_in_subgrade.dat");
    const std::string b = example("user_input_py_curves.dat");
    // A soft clay layer with values beyond any soil: its p-y curves warn at every node.
    std::string warned = example("soft_clay_prescribed_deflection_si.dat");
    const std::size_t soil = warned.find("\n8.0 15.0 0.02\n");
    ASSERT_NE(soil, std::string::npos);
    warned.replace(soil, 16, "\n1e300 1e300 1e300\n");

    std::vector<std::string> fresh_a, fresh_b;
    {
        LibraryCopy fresh(root.path() / "fresh_a.so");
        ASSERT_TRUE(fresh.loaded());
        fresh_a = fresh.run(root.path() / "a", a);
    }
    {
        LibraryCopy fresh(root.path() / "fresh_b.so");
        ASSERT_TRUE(fresh.loaded());
        fresh_b = fresh.run(root.path() / "b", b);
    }
    ASSERT_EQ(fresh_a[0], "0");
    ASSERT_EQ(fresh_b[0], "0");

    LibraryCopy host(root.path() / "host.so");
    ASSERT_TRUE(host.loaded());
    const std::vector<std::string> first_a = host.run(root.path() / "a", a);
    const std::vector<std::string> with_warnings = host.run(root.path() / "w", warned);
    ASSERT_LT(std::stoi(with_warnings[0]), 0);
    ASSERT_NE(with_warnings[0], "-500");
    const std::vector<std::string> then_b = host.run(root.path() / "b", b);
    const std::vector<std::string> again_a = host.run(root.path() / "a", a);
    const char* names[] = {"status", "report", "plot file", "runtime file"};
    for (std::size_t f = 0; f < fresh_a.size(); ++f) {
        SCOPED_TRACE(names[f]);
        EXPECT_EQ(first_a[f], fresh_a[f]);
        EXPECT_EQ(then_b[f], fresh_b[f]);
        EXPECT_EQ(again_a[f], fresh_a[f]);
    }
}

// Every example run in one process, in order and then in reverse order, writes what it writes
// in a fresh process: no option, table or solver state of one example reaches another.
TEST(RepeatedCalls, AllExamplesInOrderAndInReverseWriteWhatFreshProcessesWrite) {
    RunFolder root;
    std::vector<std::vector<std::string>> fresh;
    for (const Example& e : kExamples) {
        LibraryCopy copy(root.path() / "fresh.so");
        ASSERT_TRUE(copy.loaded());
        fresh.push_back(copy.run(root.path() / e.file, example(e.file)));
    }
    LibraryCopy host(root.path() / "host.so");
    ASSERT_TRUE(host.loaded());
    const std::size_t n = std::size(kExamples);
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < n; ++k) order.push_back(k);
    for (std::size_t k = n; k-- > 0;) order.push_back(k);
    const char* names[] = {"status", "report", "plot file", "runtime file"};
    for (std::size_t k : order) {
        SCOPED_TRACE(kExamples[k].file);
        const std::vector<std::string> files =
            host.run(root.path() / kExamples[k].file, example(kExamples[k].file));
        for (std::size_t f = 0; f < files.size(); ++f) {
            SCOPED_TRACE(names[f]);
            EXPECT_TRUE(files[f] == fresh[k][f]) << first_difference(files[f], fresh[k][f]);
        }
    }
}

// Inputs that name no unit system or no analysis type leave the section analysis's unit words
// and its tables to whatever earlier calls set: after the full examples they still write what
// they write in a fresh process (the section words blank, the LRFD checks without a section
// analysis).
TEST(RepeatedCalls, InputsWithoutUnitsOrAnalysisTypeAfterFullRuns) {
    RunFolder root;
    const auto without = [](const char* name, const std::string& line) {
        std::string text = example(name);
        const auto at = text.find(line + "\n");
        EXPECT_NE(at, std::string::npos) << name;
        if (at != std::string::npos) text.erase(at, line.size() + 1);
        return text;
    };
    const std::string inputs[] = {
        without("round_shaft_soft_clay.dat", "Units USCS"),
        without("cemented_silt_over_soft_clay.dat", "Units USCS"),
        without("lrfd_battered_pipe_pile.dat", "ComputeEIOnly NO"),
    };
    const char* earlier[] = {"round_shaft_soft_clay.dat", "cemented_silt_over_soft_clay.dat",
                             "lrfd_battered_pipe_pile.dat"};
    for (std::size_t k = 0; k < std::size(inputs); ++k) {
        SCOPED_TRACE(earlier[k]);
        std::vector<std::string> fresh;
        {
            LibraryCopy copy(root.path() / "fresh.so");
            ASSERT_TRUE(copy.loaded());
            fresh = copy.run(root.path() / "input", inputs[k]);
        }
        LibraryCopy host(root.path() / "host.so");
        ASSERT_TRUE(host.loaded());
        host.run(root.path() / "earlier", example(earlier[k]));
        const std::vector<std::string> after = host.run(root.path() / "input", inputs[k]);
        for (std::size_t f = 0; f < after.size(); ++f)
            EXPECT_TRUE(after[f] == fresh[f]) << first_difference(after[f], fresh[f]);
    }
}

} // namespace
