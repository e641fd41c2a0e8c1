#pragma once
// The desktop driver: one SDL window showing the stage (its proportions kept at any size, bars
// beside or above, taps mapped back through the same transform), mouse and touch as pointer
// input, Esc / the device back key as the back key, focus changes as activate / deactivate, and
// the runtime's clock following real time. A frame is drawn only when the picture changed; in
// between the driver sleeps until an event arrives or the clock has something due. This header
// needs no SDL include.
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/game_name.h"
#include "runtime/runtime.h"

namespace rt {

struct WindowOptions {
  std::string title = kGameName;
  int width = 800;
  int height = 480;
  int maxFps = 60;
  std::filesystem::path font;   // empty: DejaVu Sans
  std::filesystem::path boldFont;
  // Stops after this many real milliseconds (0: until quit); for smoke runs.
  double runForMs = 0;
  // Stops once this many frames are shown (0: until quit); for measuring start-up.
  int stopAfterFrames = 0;
  // When set, counts every frame drawn and shown (for tests and benchmarks).
  int* framesShown = nullptr;
  // Runs on a second thread while this one opens the window (SDL's video, the window, its
  // renderer), so the game boots meanwhile; the window waits for it before its first frame.
  // Nothing else touches the runtime, the log or the stage until it returns. false: the game
  // cannot run (it has said why), and runWindow returns 2 without showing a frame.
  std::function<bool()> alongsideOpening;
  // Runs once, right after the first frame is shown: what the first frame does not need is
  // loaded here, so the window appears sooner.
  std::function<void()> afterFirstFrame;
};

// Runs until the window closes or the game asks to exit. Returns 0, or 2 when no window can be
// opened (no display), after saying so on stderr and in the log, or when alongsideOpening failed.
int runWindow(Runtime& runtime, const WindowOptions& options = {});

// What the driver shows when there is no display.
extern const char* const kNoDisplayHint;

}  // namespace rt
