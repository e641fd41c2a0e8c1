#pragma once
// The few calls that put bytes on disk for good: a whole write, and a folder's fsync (which makes
// a rename in it durable).
#include <filesystem>
#include <string_view>

namespace rt {

// Writes every byte (retrying short writes and interrupts); false with errno set.
bool writeAll(int fd, std::string_view bytes);
bool fsyncFolder(const std::filesystem::path& folder);

}  // namespace rt
