// Weak stand-ins for the lifecycle while its file is being written;
// the real definitions replace these at link time. Removed when it has landed.
#include "runtime/lifecycle.h"

namespace rt {
__attribute__((weak)) void Lifecycle::noteInput(double) {}
__attribute__((weak)) void Lifecycle::checkIdle(double) {}
__attribute__((weak)) void Lifecycle::releaseOwner(OwnerId) {}
}  // namespace rt
