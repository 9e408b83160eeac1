#pragma once
// A C library opened on its first use instead of with the app library: loading it there would
// cost every start its mapping and symbol binding (SQLite alone some 1.5 ms on one core). It is
// opened by its versioned file name from the system's library path, as the dynamic linker would
// have found it, and stays loaded.

#include <string>

namespace morvik {

class OnDemandLibrary {
 public:
  // Throws std::runtime_error naming the library when it cannot be opened.
  explicit OnDemandLibrary(const char* fileName);

  // The function named `name` (declared by the library's header as `Function`); throws
  // std::runtime_error naming both when the library has no such function.
  template <class Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(address(name));
  }

 private:
  void* address(const char* name) const;

  std::string fileName_;
  void* handle_ = nullptr;
};

}  // namespace morvik
