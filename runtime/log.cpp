/*
 * Collects log lines in one in-memory list, with an optional copy to stderr, and offers escaping
 * for text that goes into them. Log::line stores its text as given, so escaping is up to the
 * caller.
 */
#include "runtime/log.h"

#include <cstdio>

namespace rt {
namespace {
constexpr std::size_t kKeptLines = 20000;
std::vector<std::string>& store() {
  static std::vector<std::string> lines;
  return lines;
}
bool& echo() {
  static bool on = false;
  return on;
}
}  // namespace

void Log::line(std::string_view text) {
  auto& lines = store();
  // At 20000 lines the oldest 10000 go in one erase, so the shift of the rest is paid once per
  // 10000 lines, not on each.
  if (lines.size() >= kKeptLines) lines.erase(lines.begin(), lines.begin() + kKeptLines / 2);
  lines.emplace_back(text);
  if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

const std::vector<std::string>& Log::lines() { return store(); }

bool Log::contains(std::string_view text) {
  for (const auto& l : store())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::clear() { store().clear(); }
void Log::setEcho(bool on) { echo() = on; }

namespace {

std::string escaped(std::string_view text, std::size_t maxLength, bool quotes) {
  std::string out;
  // The limit counts input bytes, and an escaped byte takes four characters, so the result can be
  // longer than maxLength. Unsigned char keeps bytes from 0x80 up positive for the range test.
  for (unsigned char c : text.substr(0, maxLength)) {
    if (c < 0x20 || c >= 0x7f || (quotes && (c == '"' || c == '\\'))) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > maxLength) out += "...";
  return out;
}

}  // namespace

std::string printable(std::string_view text, std::size_t maxLength) { return escaped(text, maxLength, true); }
std::string printableMessage(std::string_view text, std::size_t maxLength) {
  return escaped(text, maxLength, false);
}

}  // namespace rt
