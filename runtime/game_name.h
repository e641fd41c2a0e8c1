#pragma once
// The game's name, as the player meets it: the window title, the splash, the level start
// screens and the share title all say this one name.
namespace rt {

inline constexpr const char* kGameName = "Quindaris";

}  // namespace rt
