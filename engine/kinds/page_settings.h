#pragma once
// Names of the settings that hold the outside pages a level's link kinds open; all empty by
// default, so a button opens nothing until a configuration names its page.
#include <string>

namespace engine::page {

inline constexpr const char* kSite = "site.page";                // the maker's web site
inline constexpr const char* kGames = "games.page";              // an outside games web site
inline constexpr const char* kDeveloper = "developer.page";      // the maker's other games
inline constexpr const char* kGoogle = "social.page.google";     // the maker's social pages
inline constexpr const char* kTwitter = "social.page.twitter";
inline constexpr const char* kFacebook = "social.page.facebook";

// The free walkthrough page of level n, opened by the level's own walkthrough button.
inline std::string walkthrough(int n) { return "level.walkthrough." + std::to_string(n); }

}  // namespace engine::page
