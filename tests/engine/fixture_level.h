#pragma once
// A small level for the engine's tests: two scenes, four views, two inner views, a container, a
// drop target with two stages, a socket target, an exit and a switch puzzle with a paid skip.
#include <memory>

#include "engine/level_tables.h"

namespace engine::test {

// Items: 1 Box (opens iner1), 2 Key, 3 Coin (stacks; objects 3 and 4), 4 Map (never found),
// 5 Note (opens iner2), 6 Gem, 7 Rod, 8 Oil, 9..40 Stone N (objects 9..40, in zoom4).
std::shared_ptr<LevelSpec> fixtureSpec();

}  // namespace engine::test
