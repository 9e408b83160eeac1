/*
 * Opens a shared library in the constructor and looks up its functions by name, turning each
 * failure into an exception.
 */
#include "on_demand_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace morvik {

// RTLD_NOW makes unresolved functions fail here rather than at a later call.
OnDemandLibrary::OnDemandLibrary(const char* fileName)
    : fileName_(fileName), handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(fileName_ + " can't be loaded: " + dlerror());
}

void* OnDemandLibrary::address(const char* name) const {
  void* found = dlsym(handle_, name);
  if (!found) throw std::runtime_error(fileName_ + " has no " + name);
  return found;
}

}  // namespace morvik
