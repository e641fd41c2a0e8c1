#pragma once
// Names of the settings that hold the outside pages a level's link kinds open; all empty by
// default, so a button opens nothing until a configuration names its page.
#include <string>

namespace engine::page {

inline constexpr const char* kSite = "site.page";                // the maker's web site
inline constexpr const char* kGames = "games.page";              // an outside games web site
inline constexpr const char* kDeveloper = "developer.page";      // the maker's other games
inline constexpr const char* kSocialPage1 = "social.page.1";  // the three social link buttons' pages
inline constexpr const char* kSocialPage2 = "social.page.2";
inline constexpr const char* kSocialPage3 = "social.page.3";

// The free walkthrough page of level n, opened by the level's own walkthrough button.
inline std::string walkthrough(int n) { return "level.walkthrough." + std::to_string(n); }

}  // namespace engine::page
