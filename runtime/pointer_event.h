#pragma once
#include <functional>
#include <string>

namespace rt {

class Clip;

enum class PointerType { Press, Release, Click, Over, Out, Move, StageLeave };

const char* pointerTypeName(PointerType type);

struct PointerEvent {
  PointerType type = PointerType::Click;
  Clip* target = nullptr;         // the innermost clip that takes input under the pointer
  Clip* currentTarget = nullptr;  // the clip whose listener runs now (the target or an ancestor)
  double stageX = 0, stageY = 0;
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

using PointerHandler = std::function<void(PointerEvent&)>;

}  // namespace rt
