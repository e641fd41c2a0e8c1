#pragma once
// The player's progress across levels: the fields of the shell that are mirrored, one key each,
// in the progress store "room1". Initial values are the defaults of a first start.
#include <array>
#include <limits>

namespace shell {

constexpr int kLevelCount = 15;   // levels the game has
constexpr int kFamilySize = 30;   // the per-level key families run to 30
constexpr double kUnsetDay = std::numeric_limits<double>::quiet_NaN();

struct Progress {
  double Index = 1;        // the furthest level reached
  double mycoinvar = 0;    // 1 once a level's price was charged
  double coinPoint = 0;    // the coin balance
  double giftDay = 1;      // day of the month of the last daily spin
  double lastFbShare = kUnsetDay;
  double lastFbInvite = kUnsetDay;
  double lastTwShare = kUnsetDay;
  double lastcommanShare = kUnsetDay;
  // Indexed by level number 1..30; entry 0 is unused.
  std::array<bool, kFamilySize + 1> Walkthrough_{};
  std::array<bool, kFamilySize + 1> levelCompletedPoints_{};
  std::array<bool, kFamilySize + 1> levelopen_ = firstLevelOpen();
  bool isFacebookAvaiable = true;
  bool isFacebookAvaiable1 = false;
  bool isTwitterAvaiable = false;
  bool commanShare = false;
  bool alllevelCompleted = false;

  static constexpr std::array<bool, kFamilySize + 1> firstLevelOpen() {
    std::array<bool, kFamilySize + 1> open{};
    open[1] = true;
    return open;
  }
};

}  // namespace shell
