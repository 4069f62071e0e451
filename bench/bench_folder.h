// A whole run's folder for the benchmarks: a fresh temporary folder made current, holding the
// input text as in.dat and NAMES.DAT naming it and the three outputs; removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tarvo::bench {

class RunFolder {
  public:
    explicit RunFolder(const std::string& input) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tarvo-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
        std::ofstream("in.dat") << input;
        std::ofstream("NAMES.DAT") << "in.dat\nout.txt\nplot.txt\nrun.txt\n";
    }
    ~RunFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

} // namespace tarvo::bench
