#pragma once
#include <cstdint>

namespace rt {

// Who a deferred step, listener or sound belongs to: the shell, or one loaded module.
// Unloading a module releases everything its owner id holds.
using OwnerId = std::uint32_t;
constexpr OwnerId kNoOwner = 0;
constexpr OwnerId kShellOwner = 1;

}  // namespace rt
