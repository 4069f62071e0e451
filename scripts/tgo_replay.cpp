// tgo_replay: runs input data files through TGO of a given libtarvo.so, one after the other in
// this one process, and keeps each run's report, plot and runtime files and its status.
//
//   tgo_replay LIBRARY WORKDIR ARCHIVE INPUT...
//
// Every input is copied to WORKDIR/in.dat and run there (NAMES.DAT names in.dat, out.txt,
// plot.txt, run.txt), so that the file names the report echoes do not depend on where an input
// came from. The outputs are moved to ARCHIVE/<input stem>.out, .plt, .log and the status is
// written to ARCHIVE/<input stem>.status. An input whose name holds "_d2" is run with decimal
// commas. Used by scripts/compare_outputs.sh, once per input (fresh processes) and once for all
// inputs in turn (state carried from call to call).
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: tgo_replay LIBRARY WORKDIR ARCHIVE INPUT...\n");
        return 2;
    }
    void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "tgo_replay: %s\n", dlerror());
        return 2;
    }
    using TgoFn = int32_t (*)(int32_t, int32_t);
    auto tgo = reinterpret_cast<TgoFn>(dlsym(handle, "TGO"));
    if (tgo == nullptr) return 2;

    const fs::path work = fs::absolute(argv[2]);
    const fs::path archive = fs::absolute(argv[3]);
    fs::create_directories(work);
    fs::create_directories(archive);
    std::vector<fs::path> inputs; // made absolute before the first run changes the folder
    for (int a = 4; a < argc; ++a) inputs.push_back(fs::absolute(argv[a]));
    for (const fs::path& input : inputs) {
        for (const char* name : {"in.dat", "out.txt", "plot.txt", "run.txt", "NAMES.DAT"})
            fs::remove(work / name);
        fs::copy_file(input, work / "in.dat");
        std::ofstream(work / "NAMES.DAT") << "in.dat\nout.txt\nplot.txt\nrun.txt\n";
        fs::current_path(work);
        const int32_t decimal = input.filename().string().find("_d2") != std::string::npos ? 2 : 1;
        const int32_t status = tgo(10003, decimal);
        const std::string stem = input.stem().string();
        const std::pair<const char*, const char*> outputs[] = {
            {"out.txt", ".out"}, {"plot.txt", ".plt"}, {"run.txt", ".log"}};
        for (const auto& [from, suffix] : outputs)
            if (fs::exists(work / from)) fs::rename(work / from, archive / (stem + suffix));
        std::ofstream(archive / (stem + ".status")) << status << "\n";
    }
    return 0;
}
