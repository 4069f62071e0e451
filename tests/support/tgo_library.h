// Test support: the engine as a host sees it, loaded from libtarvo.so and called through its one
// export. One instance serves a whole test program: the engine keeps its state between calls,
// as it does for a host that loads it once.
#pragma once

#include <dlfcn.h>

#include <cstdint>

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

/// Calls TGO; decimal 2 asks for decimal commas.
inline int32_t tgo(int32_t interface_number = 10003, int32_t decimal = 1) {
    return lib().tgo()(interface_number, decimal);
}

} // namespace tarvo::testing
