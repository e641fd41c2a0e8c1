#pragma once
// Proof that a held-arrow maze can be solved: a breadth-first search over the token's positions,
// one displayed frame of a held arrow at a time (a release and a new press cost nothing, so a
// position alone is the state), then the way found as holds (an arrow and its frames) and played
// on the real clip.
#include <map>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "engine/kinds/held_arrow_maze.h"
#include "tests/engine/kinds/kinds_fixture.h"

namespace engine::test {

struct MazeHold {
  int arrow;
  int frames;
};

// The shortest way from the start to the goal in frames, as holds; nothing when none exists.
// Every position the search reached is counted in `reached`.
inline std::optional<std::vector<MazeHold>> solveMaze(const HeldArrowMazeParams& p, std::size_t* reached = nullptr) {
  using Key = std::pair<double, double>;
  struct From {
    Key at;
    int arrow;
    bool stopped;  // the frame ended on a wall or trap: the hold ends there
  };
  const Key start{p.token.x, p.token.y};
  std::map<Key, std::optional<From>> seen{{start, std::nullopt}};
  std::queue<Key> open;
  open.push(start);
  std::optional<std::pair<Key, int>> win;
  while (!open.empty() && !win) {
    const Key at = open.front();
    open.pop();
    for (int arrow = 1; arrow <= 4 && !win; ++arrow) {
      const auto step = HeldArrowMaze::stepFrom(p, {at.first, at.second}, arrow);
      if (step.outcome == HeldArrowMaze::Outcome::Goal) {
        win = {at, arrow};
        break;
      }
      const Key next{step.at.x, step.at.y};
      if (seen.count(next)) continue;
      seen[next] = From{at, arrow, step.outcome != HeldArrowMaze::Outcome::Moved};
      open.push(next);
    }
  }
  if (reached) *reached = seen.size();
  if (!win) return std::nullopt;
  // Back from the goal: frames of one arrow join into one hold until a wall or trap ends it.
  std::vector<std::pair<int, bool>> frames{{win->second, true}};
  for (Key at = win->first; seen.at(at); at = seen.at(at)->at) frames.push_back({seen.at(at)->arrow, seen.at(at)->stopped});
  std::vector<MazeHold> holds;
  bool ended = true;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (!holds.empty() && holds.back().arrow == it->first && !ended) ++holds.back().frames;
    else holds.push_back({it->first, 1});
    ended = it->second;
  }
  return holds;
}

// Exactly `n` displayed frames on the runtime's clock.
inline void displayFrames(rt::Runtime& runtime, int n) {
  auto& s = runtime.scheduler();
  const auto target = s.ticks() + static_cast<std::uint64_t>(n);
  while (s.ticks() < target) s.step(1000);
}

// Presses the hold's arrow, lets its frames pass and lets go off the board.
inline void holdArrow(rt::Runtime& runtime, HeldArrowMaze& maze, const MazeHold& h) {
  const rt::Point p = maze.arrow(h.arrow)->stageBounds().centre();
  runtime.stage().pointerDown(p.x, p.y);
  displayFrames(runtime, h.frames);
  runtime.stage().pointerUp(790, 470);
}

}  // namespace engine::test
