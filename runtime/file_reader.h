#pragma once
// Reads a small file whole, safely: only a regular file is opened for reading (a FIFO or a device
// where a save or settings file should be would block or never end), and a file larger than the
// cap is refused rather than read into memory.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

enum class FileRead { Missing, Read, NotRegular, TooLarge, Failed };

// On Read, `out` holds the bytes; otherwise `why` says what went wrong (Missing: nothing).
FileRead readSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                       std::string& why);

}  // namespace rt
