#pragma once
// A holder of pick-ups: one frame; it lifts the input lock and hides the pick-ups already taken.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {

class ItemHolder : public rt::Clip {
 public:
  ItemHolder(std::vector<rt::Placement> contents, std::string caption = {});
  void draw(rt::Canvas& canvas) const override;

 private:
  std::string caption_;
};

rt::Placement itemHolder(const std::string& name, rt::Rect box, std::vector<rt::Placement> contents,
                         const std::string& caption = {});

}  // namespace engine
