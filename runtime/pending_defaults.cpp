// Weak stand-ins for the store registry and the lifecycle while their files are being written;
// the real definitions replace these at link time. Removed when both have landed.
#include "runtime/lifecycle.h"
#include "runtime/store.h"

namespace rt {
__attribute__((weak)) StoreRegistry::StoreRegistry(std::filesystem::path d) : saveDir_(std::move(d)) {}
__attribute__((weak)) void StoreRegistry::flushDirty() {}
__attribute__((weak)) void StoreRegistry::flushAll() {}
__attribute__((weak)) void Lifecycle::noteInput(double) {}
__attribute__((weak)) void Lifecycle::checkIdle(double) {}
__attribute__((weak)) void Lifecycle::releaseOwner(OwnerId) {}
}  // namespace rt
