/*
 * Tries library names in order with dlopen and keeps the first handle, or else the first failure's
 * message.
 */
#include "runtime/shared_library.h"

#include <dlfcn.h>

namespace rt {

SharedLibrary SharedLibrary::open(std::initializer_list<const char*> names) {
  SharedLibrary library;
  for (const char* name : names) {
    library.handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library.handle_) {
      library.why_.clear();
      break;
    }
    // The text may be null and lasts only until the next dl call, hence the copy.
    const char* error = dlerror();
    if (library.why_.empty()) library.why_ = error ? error : std::string("cannot open ") + name;
  }
  return library;
}

void* SharedLibrary::address(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace rt
