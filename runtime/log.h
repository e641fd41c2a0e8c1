#pragma once
// The game's diagnostic log: plain lines, kept in memory for tests and the script runner,
// echoed to stderr when asked (the desktop build does).
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Log {
 public:
  static void line(std::string_view text);
  // Everything written since the last clear (bounded: the oldest lines drop off).
  static const std::vector<std::string>& lines();
  static bool contains(std::string_view text);
  static void clear();
  static void setEcho(bool echo);
};

// A name or key as it can go into one log line: control bytes, quotes, backslashes and bytes
// outside ASCII escaped as \xNN, cut after `maxLength` bytes with "...".
std::string printable(std::string_view text, std::size_t maxLength = 80);
// A whole message built around such names (its own quotes kept): control bytes and bytes outside
// ASCII escaped, cut after `maxLength` bytes.
std::string printableMessage(std::string_view text, std::size_t maxLength = 400);

}  // namespace rt
