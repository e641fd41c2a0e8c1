#pragma once
// The few calls that put bytes on disk for good: a whole write, a folder's fsync (which makes a
// rename in it durable), and a file replaced whole through the spare beside it.
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Writes every byte (retrying short writes and interrupts); false with errno set.
bool writeAll(int fd, std::string_view bytes);
bool fsyncFolder(const std::filesystem::path& folder);

// Puts `bytes` in place as `file`, so that a killed process leaves the old file or the new one,
// never a mix: they are written over the spare beside it ("<file>.tmp"), synced first when `sync`,
// and one rename swaps the two, so the spare then holds the version before. Reusing the spare
// spares the kernel making and freeing a file each time. Where `file` is missing or no plain file,
// or the file system cannot swap (`canSwap` is then cleared for next time), the spare is renamed
// over it instead. Only a plain file of its own is reused as the spare: a link, a FIFO or a second
// name of another file is removed (never followed or written through) and a fresh one made.
// Returns "" or why it failed, with errno set; the old file is then as it was.
std::string replaceBySpare(const std::filesystem::path& file, std::string_view bytes, bool sync, bool& canSwap);

}  // namespace rt
