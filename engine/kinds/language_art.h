#pragma once
// LanguageArt: a clip with one frame per language. Inside the shell it shows the frame the
// shell's `langvar` names, at once or on the next turn of the event loop; without the shell it
// stays on frame 1.
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace engine {

struct LanguageArtParams {
  bool nextTurn = false;              // read the language from a zero-delay step
  std::vector<std::string> texts = {"Escape"};  // what each language's frame says
  double width = 200, height = 60;
};

class LanguageArt : public rt::Clip {
 public:
  explicit LanguageArt(LanguageArtParams params = {});
  const LanguageArtParams& params() const { return params_; }
  void draw(rt::Canvas& canvas) const override;

 private:
  void fun();

  LanguageArtParams params_;
};

}  // namespace engine
