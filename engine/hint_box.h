#pragma once
// The hint view (`hintbox`): one frame per place that has a hint, labelled with that place's
// label and showing its hint; the button `clo` closes it.
#include <map>
#include <string>

#include "runtime/clip.h"

namespace engine {

class HintBox : public rt::Clip {
 public:
  explicit HintBox(std::map<std::string, std::string> pages);
  bool hasPage(const std::string& label) const { return pages_.count(label) != 0; }
  void draw(rt::Canvas& canvas) const override;

 private:
  std::map<std::string, std::string> pages_;
};

}  // namespace engine
