#pragma once
// Builders the levels share for their tables: a puzzle's common parameters, dial rows, socket
// rows and the way a code is written on a card.
#include <string>
#include <vector>

#include "engine/kinds/dial_lock.h"
#include "engine/kinds/puzzle_clip.h"
#include "engine/socket_target.h"
#include "runtime/clip.h"

namespace levels::kit {

// A code written out for a card: "3  6  4".
std::string spaced(const std::vector<int>& code, const char* gap = "  ");

// One dial a position: each dial's right position is its entry of `code`.
std::vector<engine::Dial> dials(const std::vector<int>& code);

// A puzzle's solved flag, prerequisites, consumed items, rewards and last frame.
engine::PuzzleParams puzzle(const std::string& flag, engine::Flags prerequisites, std::vector<int> consumes,
                            std::vector<engine::Reward> rewards, int last = 2);

// K sockets in a row across a target of width w, at height y.
std::vector<rt::Rect> socketRow(int k, double w, double y);

// A socket target: K sockets carrying obj_hit(first)..obj_hit(first+K-1), in a row below its caption,
// each captioned with the name of the item it takes (inside a level's declaration).
engine::SocketTargetParams sockets(int k, int first, int frames, double w, const std::string& caption, int item,
                                   std::vector<rt::Placement> contents);

}  // namespace levels::kit
