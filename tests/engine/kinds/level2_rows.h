#pragma once
// Level 2's instances of the kinds first met there, and a few of the later levels' forms of them,
// as parameters: the rows of the kinds' tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/caption_button.h"
#include "engine/kinds/gauge_lock.h"
#include "engine/kinds/multi_step_prop.h"
#include "engine/kinds/press_count_lock.h"
#include "engine/pickup.h"
#include "levels/level02/codes.h"

namespace engine::test {

// Symbol55_188 in zoom18: 4, 6, 3, 7 and 5 presses; frames 2 .. 6 are the opening.
inline PressCountLockParams level2PressCountLock() {
  PressCountLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved12";
  p.puzzle.solved.last = 7;
  p.puzzle.rewards = {{24, "Chess piece"}};
  p.targets = levels::level02::codes::pressTargets();
  return p;
}

// Symbol52_126: five buttons whose taps replay their displays' animations; it has no targets and
// never opens.
inline GaugeLockParams level2GaugeLock() {
  GaugeLockParams p;
  p.puzzle.solvedFlag = "puzzlesolved11";
  p.step = GaugeLockParams::PlayFromFrame2;
  for (int i = 0; i < 5; ++i) p.gauges.push_back({0, 8, {1}, {}});
  return p;
}

// The gate `zm5` of zoom29: Key, Wheel, then three turns; its open state leads to main6.
inline MultiStepParams level2Gate() {
  MultiStepParams p;
  p.name = "zm5";
  p.caption = "Gate";
  p.stages = {PropStage::drop(13, "obj_hit5", 23, "Key"), PropStage::drop(2, "obj_hit25", 29, "Wheel"),
              PropStage::tap("open6", 35), PropStage::tap("open7", 42), PropStage::tap("open8", 48)};
  p.contents = {captionButton("main6", {90, 60, 120, 50}, "Passage")};
  return p;
}

// `zm3` of zoom13: Liquid, then Cloth; nothing inside.
inline MultiStepParams level2Box() {
  MultiStepParams p;
  p.name = "zm3";
  p.caption = "Box";
  p.stages = {PropStage::drop(12, "obj_hit3", 14, "Liquid"), PropStage::drop(11, "obj_hit4", 30, "Cloth")};
  return p;
}

// Level 3's book: a tap opens it, a stamp (item 14) is pressed on the open page, a tap closes it.
inline MultiStepParams bookForm() {
  MultiStepParams p;
  p.name = "zm12";
  p.caption = "Book";
  p.stages = {PropStage::tap("open1", 2, "Open"), PropStage::drop(14, "obj_hit12", 20, "Stamp"),
              PropStage::tap("open10", 21, "Close")};
  return p;
}

// Level 4's wheel: the Wheel goes straight on, five turns, and the last turn leads to main4.
inline MultiStepParams wheelForm() {
  MultiStepParams p;
  p.name = "zm17";
  p.caption = "Wheel";
  p.stages = {PropStage::dropJump(12, "obj_hit17", 2, "Wheel"), PropStage::tap("open11", 7),
              PropStage::tap("open12", 14),  PropStage::tap("open13", 22),
              PropStage::tap("open14", 30),  PropStage::tap("open15", 40)};
  p.cues = {FrameCue::sceneJump(39, "main4")};
  return p;
}

// Level 15's three layers: frame 1 marks them seen and plays into the first layer; the tap on
// the last hands the Blade over at once.
inline MultiStepParams layerForm() {
  MultiStepParams p;
  p.name = "layerview";
  p.caption = "Layers";
  p.firstRest = 2;
  p.stages = {PropStage::tap("open22", 3), PropStage::tap("open23", 4), PropStage::tap("open21", 8)};
  p.gives = {29, "obj_taken41"};
  p.unlocksAtStops = false;
  p.marksSeen = "Clue12_saw";
  return p;
}

// A part of level 12's winch: the wheel goes on, then each turn plays the chain beside it.
inline MultiStepParams winchForm() {
  MultiStepParams p;
  p.name = "zm2";
  p.caption = "Winch";
  p.stages = {PropStage::dropJump(7, "obj_hit2", 2, "Wheel"), PropStage::tap("open6", 6),
              PropStage::tap("open7", 10)};
  p.cues = {FrameCue::playSibling(3, "chain", 2), FrameCue::playSibling(7, "chain", 6)};
  p.contents = {pickup(10, {20, 20, 70, 50}, "Diamond")};
  return p;
}

}  // namespace engine::test
