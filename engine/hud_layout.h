#pragma once
// Where the engine's own clips stand on the 800 x 480 stage. A level's places use the area left
// of the inventory bar (x 0..700) below the top row of buttons.
#include "runtime/geometry.h"

namespace engine::hud {

inline constexpr rt::Rect kPause{10, 5, 70, 32};
inline constexpr rt::Rect kMute{86, 5, 70, 32};
inline constexpr rt::Rect kSound{162, 5, 70, 32};
inline constexpr rt::Rect kClock{300, 5, 120, 32};
inline constexpr rt::Rect kUp{712, 2, 82, 36};
inline constexpr rt::Rect kBar{712, 42, 82, 396};
inline constexpr rt::Rect kDown{712, 442, 82, 36};
inline constexpr rt::Rect kName{500, 444, 200, 32};
inline constexpr rt::Rect kHint{10, 436, 80, 40};
inline constexpr rt::Rect kBack{300, 442, 100, 36};  // clear of full-height puzzle panels (40..440)
inline constexpr rt::Rect kClose{600, 44, 100, 36};
inline constexpr rt::Rect kHintBox{140, 80, 420, 260};
inline constexpr rt::Rect kGreat{200, 80, 400, 300};
inline constexpr rt::Rect kStage{0, 0, 800, 480};
// The bands a level's places leave to the engine: the inventory column and the top bar.
inline constexpr rt::Rect kInventoryColumn{706, 0, 94, 480};
inline constexpr rt::Rect kTopBar{0, 0, 706, 40};

}  // namespace engine::hud
