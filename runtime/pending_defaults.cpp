// Weak stand-ins for the store registry while its file is being written;
// the real definitions replace these at link time. Removed when it has landed.
#include "runtime/store.h"

namespace rt {
__attribute__((weak)) StoreRegistry::StoreRegistry(std::filesystem::path d) : saveDir_(std::move(d)) {}
__attribute__((weak)) void StoreRegistry::flushDirty() {}
__attribute__((weak)) void StoreRegistry::flushAll() {}
}  // namespace rt
