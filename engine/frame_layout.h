#pragma once
// The arrangement of a game clip's timeline. All fifteen levels use one of four layouts; scenes
// always sit at frame 2 + N and the set-up frame ("game") at frame 2.
#include <map>
#include <string>
#include <vector>

namespace engine {

struct FrameLayout {
  char name = 'A';
  int totalFrames = 77;
  int scenes = 10;              // "main"N at frame 2 + N
  int zoomViews = 45;           // "zoom"N at frame 15 + N
  int hideHintFrame = 61;       // a frame whose only script hides the hint button (0: none)
  int innerFirstFrame = 63;     // "iner"1 at this frame, "iner"K at innerFirstFrame + K - 1
  int innerViews = 11;
  // The resume label an inner view writes, by K (empty: it writes none).
  std::map<int, std::string> innerResumeLabels;
  // The back label an inner view sets, by K (empty: it sets none).
  std::map<int, std::string> innerBackstr;
  // Unlabelled frames that only write a resume label (layout C).
  std::map<int, std::string> resumeOnlyFrames;
  int endFrame = 77;

  static FrameLayout A();
  static FrameLayout B();
  static FrameLayout C();
  static FrameLayout D();
  FrameLayout withEnd(int frame) const;  // level 13's longer C timeline

  static int sceneFrame(int n) { return 2 + n; }
  static int zoomFrame(int n) { return 15 + n; }
  int innerFrame(int k) const { return innerFirstFrame + k - 1; }
};

}  // namespace engine
