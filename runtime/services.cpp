#include "runtime/services.h"

#include <cctype>
#include <cstring>

namespace rt {

const char* advertEventName(AdvertEvent e) {
  switch (e) {
    case AdvertEvent::FailedToReceive: return "advert-failed";
    case AdvertEvent::Received: return "advert-received";
    case AdvertEvent::ScreenPresented: return "advert-presented";
    case AdvertEvent::ScreenDismissed: return "advert-dismissed";
    case AdvertEvent::LeftApplication: return "advert-left-application";
    case AdvertEvent::VideoOpened: return "video-opened";
    case AdvertEvent::VideoStarted: return "video-started";
    case AdvertEvent::VideoClosed: return "video-closed";
    case AdvertEvent::VideoRewarded: return "video-rewarded";
  }
  return "advert-unknown";
}

namespace {
constexpr std::size_t kMaxUrlLength = 2048;

bool startsWithNoCase(const std::string& s, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The characters an address may hold: letters, digits, the unreserved and reserved marks, and
// '%' for escapes. Spaces, control characters, quotes, backslashes, angle brackets, braces, pipes
// and bytes beyond ASCII are refused, so the browser's launcher is never handed anything odd.
bool urlChar(unsigned char c) {
  if (std::isalnum(c)) return true;
  return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}
}  // namespace

bool UrlOpener::allowed(const std::string& url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  std::size_t rest = 0;
  if (startsWithNoCase(url, "http://")) rest = 7;
  else if (startsWithNoCase(url, "https://")) rest = 8;
  else return false;
  // A host must follow the scheme.
  if (rest >= url.size() || std::strchr("/?#", url[rest]) != nullptr) return false;
  for (unsigned char c : url)
    if (!urlChar(c)) return false;
  return true;
}

}  // namespace rt
