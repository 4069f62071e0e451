// Test support: the engine as a host sees it, loaded from libtarvo.so and called through its one
// export. One instance serves a whole test program: the engine keeps its state between calls,
// as it does for a host that loads it once.
#pragma once

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvo::testing {

using TgoFn = int32_t (*)(int32_t, int32_t);

class Library {
  public:
    Library() {
        handle_ = dlopen(TARVO_LIB_PATH, RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) tgo_ = reinterpret_cast<TgoFn>(dlsym(handle_, "TGO"));
    }
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    TgoFn tgo() const { return tgo_; }

  private:
    void* handle_ = nullptr;
    TgoFn tgo_ = nullptr;
};

inline Library& lib() {
    static Library library;
    return library;
}

/// When TARVO_CAPTURE_INPUTS names a folder, the input data file of every call is copied there
/// in call order (NNNNN_dD.dat, D the decimal option), so that the output comparison of
/// scripts/compare_outputs.sh can replay every input the tests run.
inline void capture_input(int32_t decimal) {
    const char* dir = std::getenv("TARVO_CAPTURE_INPUTS");
    if (dir == nullptr) return;
    std::ifstream names("NAMES.DAT");
    std::string input;
    if (!std::getline(names, input)) return;
    if (!input.empty() && input.back() == '\r') input.pop_back();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(input, ec)) return;
    static std::atomic<int> serial{0};
    char name[64];
    std::snprintf(name, sizeof name, "%05d_d%d.dat", ++serial, static_cast<int>(decimal));
    std::filesystem::copy_file(input, std::filesystem::path(dir) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

/// Calls TGO; decimal 2 asks for decimal commas.
inline int32_t tgo(int32_t interface_number = 10003, int32_t decimal = 1) {
    if (interface_number == 10003) capture_input(decimal);
    return lib().tgo()(interface_number, decimal);
}

} // namespace tarvo::testing
