/*
 * Builds the four timeline arrangements that GameClip turns into labels and frame scripts. Each
 * factory starts from the header's defaults, except D, which starts from A and empties its
 * inner-view tables, so a change to A's frame numbers also moves D.
 */
#include "engine/frame_layout.h"

namespace engine {
namespace {
std::string zoom(int n) { return "zoom" + std::to_string(n); }
}

FrameLayout FrameLayout::A() {
  FrameLayout l;
  l.name = 'A';
  // Inner view 4, for example, resumes at zoom49; views 10 and 11 both resume at zoom55.
  for (int k = 1; k <= 4; ++k) l.innerResumeLabels[k] = zoom(45 + k);  // zoom46..zoom49
  l.innerResumeLabels[5] = "zoom3";
  for (int k = 6; k <= 10; ++k) l.innerResumeLabels[k] = zoom(45 + k);  // zoom51..zoom55
  l.innerResumeLabels[11] = "zoom55";
  for (int k = 1; k <= 11; ++k) l.innerBackstr[k] = k == 4 ? "main2" : "main4";
  return l;
}

FrameLayout FrameLayout::D() {
  FrameLayout l = A();
  l.name = 'D';
  l.innerResumeLabels.clear();
  l.innerBackstr.clear();
  return l;
}

FrameLayout FrameLayout::B() {
  FrameLayout l;
  l.name = 'B';
  l.totalFrames = 75;
  l.zoomViews = 43;
  l.hideHintFrame = 59;
  l.innerFirstFrame = 60;
  l.innerViews = 8;  // level 6 has eight; frames 68..74 stay free
  l.endFrame = 75;
  return l;
}

FrameLayout FrameLayout::C() {
  FrameLayout l;
  l.name = 'C';
  l.totalFrames = 75;
  l.zoomViews = 39;
  l.hideHintFrame = 0;
  l.resumeOnlyFrames[55] = "zoom39";
  // Frame 56 gives zoom40 and frame 60 gives zoom44, continuing after the 39 real views.
  for (int f = 56; f <= 60; ++f) l.resumeOnlyFrames[f] = zoom(f - 16);  // zoom40..zoom44
  l.innerFirstFrame = 61;
  l.innerViews = 11;
  for (int k = 1; k <= 11; ++k) {
    l.innerResumeLabels[k] = zoom(44 + k);  // zoom45..zoom55
    l.innerBackstr[k] = k == 4 ? "main2" : "main4";
  }
  l.endFrame = 75;
  return l;
}

FrameLayout FrameLayout::withEnd(int frame) const {
  FrameLayout l = *this;
  l.endFrame = frame;
  // The timeline grows to hold the end frame but does not shrink for an earlier one.
  if (l.totalFrames < frame) l.totalFrames = frame;
  return l;
}

}  // namespace engine
