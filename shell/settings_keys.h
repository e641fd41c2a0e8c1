#pragma once
// Names of the settings the shell reads: outside addresses and service identifiers, all empty by
// default, so nothing is contacted until a configuration names it.
#include <string>

namespace shell::setting {

inline constexpr const char* kProbeAddress = "probe.address";     // host:port of the network probe
inline constexpr const char* kStorePage = "store.page";           // the app's own store page
inline constexpr const char* kDeveloperPage = "developer.page";   // the maker's developer page
inline constexpr const char* kOtherGamePage = "other.game.page";  // store page of another game
inline constexpr const char* kShareImage = "share.image";         // web image of the social share
inline constexpr const char* kBannerUnit = "advert.banner";
inline constexpr const char* kVideoUnit = "advert.video";
inline constexpr const char* kPushApp = "push.app";
inline constexpr const char* kPushSender = "push.sender";
inline constexpr const char* kSocialApp = "social.app";
inline constexpr const char* kAssetDir = "asset.dir";             // folder holding swf/icon.png

// The shell's paid walkthrough page of level n.
inline std::string walkthrough(int n) { return "walkthrough." + std::to_string(n); }

}  // namespace shell::setting
