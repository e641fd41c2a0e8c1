#pragma once
// What the levels' own play-throughs share: "play" on a fresh load, a leave-and-continue that
// brings everything back, the end reached alone, and "play" over a save.
#include <cstddef>
#include <string>
#include <vector>

#include "conformance.h"

namespace levels::test {

// Loads afresh and taps "play": nothing to continue, play stands in main1 with no save and the
// clock at "00:00".
void playAlone(LevelSession& s);

// Leaves the level and continues it: everything comes back as it was, and play stands in `place`.
void leaveAndContinue(LevelSession& s, const std::string& place);

// The end panel on `endScene` with every end flag (as expectEnd checks), and the next load finds
// nothing to continue.
void expectEndAlone(LevelSession& s, const std::string& endScene, const std::vector<std::string>& endFlags);

// From a new game plays the road's first `steps`, waits `waitMs`, leaves and taps "play" over the
// save: play stands in main1.
void playOverASave(LevelSession& s, const Road& road, std::size_t steps, double waitMs = 0);

}  // namespace levels::test
