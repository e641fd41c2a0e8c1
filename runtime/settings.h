#pragma once
// Settings: outside addresses and service identifiers, empty by default. Read from a JSON file
// (--settings, or settings.json in the save folder); nothing is contacted when a value is empty.
//
// The file is one flat JSON object of strings, for example {"probe.address": "example.org:443"}.
// Keys the game reads:
//   "probe.address"          host:port the reachability monitor probes (empty: never probed)
//   "store.page"             the app's store page: the link of both shares and the store link
//   "developer.page"         the developer's page, opened from the play-again screen
//   "other.game.page"        the store page of another game, opened by level select's rate link
//   "share.image"            web address of the image of the social share
//   "walkthrough.N"          the shell's walkthrough page of level N, N = 1..15
//   "advert.banner"          banner advert unit identifier
//   "advert.video"           rewarded-video advert unit identifier
//   "push.app"               push application identifier
//   "push.sender"            push sender number
//   "social.app"             social application identifier
//   "level.walkthrough.N"    the walkthrough page a level's own walkthrough button opens
//   "social.page"            the social page a level's link button opens
//   "site.page"              the web site a level's link button opens
//   "asset.dir"              the folder holding swf/icon.png, the share image (empty: the working folder)
// Only http and https addresses are ever opened, whatever a setting holds.
#include <filesystem>
#include <map>
#include <string>

namespace rt {

class Settings {
 public:
  std::string get(const std::string& key) const;  // "" when unset
  void set(const std::string& key, std::string value);
  // Loads a flat JSON object of strings over the values held; a bad file (unreadable, not a regular
  // file, too large, not JSON, not an object, a value that is not a string) is reported in the log
  // and ignored whole, and *whyNot says why.
  bool loadFile(const std::filesystem::path& file, std::string* whyNot = nullptr);

  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace rt
