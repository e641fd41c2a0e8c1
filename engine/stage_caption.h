#pragma once
// What a thing that fills or opens in stages says of itself at the stage it rests on: a socket
// board with two of its five sockets filled, a gate unlocked but still without its wheel. One
// table of captions by stage serves every such kind: entry 0 before any stage, entry k once k
// stages are done (k parts in, for a thing that is filled).
#include <string>
#include <vector>

namespace engine {

// The caption of `stage`: its own entry, or the nearest entry before it that is not empty;
// `name` when there is none.
std::string stageCaption(const std::vector<std::string>& byStage, int stage, const std::string& name);

// The words of a thing filled part by part: one part and more ("slot", "slots"), and what it
// says once every part is in (empty: see fillStages).
struct FillWords {
  std::string part = "socket";
  std::string parts = "sockets";
  std::string full;
};

// The captions of `name`, which takes `total` parts one by one: `name` while empty, then
// "<name>: two of five sockets filled" and so on, then the words' `full` (empty: "<name>: every
// socket filled"). Without a name: "Two of five sockets filled", then "Every socket is filled".
std::vector<std::string> fillStages(const std::string& name, int total, const FillWords& words = {});

// A count in words ("two", or "Two" at the start of a line); digits above twelve.
std::string countWord(int n, bool capital = false);

}  // namespace engine
