#pragma once
// Level 14: six rooms, the first of them dark until its light switch is used.
#include "levels/kit/level.h"

namespace levels::level14 {

const kit::Level& level();

}  // namespace levels::level14
