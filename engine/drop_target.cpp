#include "engine/drop_target.h"

#include "engine/art.h"
#include "engine/data.h"
#include "engine/game_clip.h"
#include "engine/item_art.h"
#include "engine/level_access.h"
#include "engine/pickup.h"

namespace engine {

DropTarget::DropTarget(DropTargetParams p) : rt::Clip("DropTarget"), params_(std::move(p)) {
  autoPlay = false;
  int last = std::max(2, params_.frames);
  params_.frames = last;
  setFrames(last);
  if (params_.restore.empty()) params_.restore = {{params_.flag, last}};
  for (auto c : params_.contents) {
    c.from = c.to = last;
    place(std::move(c));
  }
  setScript(1, [this] { enter(); });
  for (int f : params_.restFrames)
    if (f > 1 && f < last) setScript(f, [this] { rest(false); });
  setScript(last, [this] { rest(true); });
  if (params_.jumpFrame > 1 && params_.jumpFrame < last && !params_.jumpLabel.empty())
    setScript(params_.jumpFrame, [this] {
      if (LevelAccess* level = findLevel(*this)) level->gotoLabel(params_.jumpLabel);
    });
}

void DropTarget::enter() {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  for (auto it = params_.restore.rbegin(); it != params_.restore.rend(); ++it)
    if (level->flag(it->first)) {
      gotoAndStop(it->second);
      return;
    }
}

void DropTarget::rest(bool last) {
  stop();
  LevelAccess* level = findLevel(*this);
  if (!level) return;
  level->enabletrue();
  hideTakenPickups(*this, *level);
  if (last && params_.onLast) params_.onLast(*level, *this);
}

std::vector<int> DropTarget::placedItems() const {
  std::vector<int> out;
  const auto* game = dynamic_cast<const GameClip*>(findLevel(*this));
  if (!game) return out;
  for (const DropEntry& entry : game->spec().drops)
    if (const auto* rule = std::get_if<DropRule>(&entry))
      if (rule->target == name() && !rule->flag.empty() && game->flag(rule->flag))
        out.push_back(rule->item);
  return out;
}

void DropTarget::draw(rt::Canvas& canvas) const {
  rt::Rect box = localBox();
  bool done = currentFrame() == totalFrames();
  canvas.fillRoundRect(box, 6, done ? rt::Colour::hex(0x2F4F2F) : rt::Colour::hex(0x6B6B8A));
  canvas.strokeRoundRect(box, 6, art::kInk, 2);
  // Once done, what it holds now (a joined note, a way on) says what it is: the old caption and
  // the tags of what was put on it would lie under it and tell of the state before.
  const bool showsContents = done && !params_.contents.empty();
  if (!showsContents) {
    // Once it opens it says what it is, not how it opens; once done, what it is now.
    const std::string caption = !done ? (currentFrame() > 1 ? withoutHint(params_.caption) : params_.caption)
                                : params_.doneCaption.empty() ? withoutHint(params_.caption)
                                                              : params_.doneCaption;
    const rt::Rect title{box.x + 2, box.y + 2, box.w - 4, 36};  // room for a second line
    const double size = art::captionSize(caption, title, 14);
    canvas.text(caption, art::captionBox(title, size), size, art::kButtonText, rt::Align::Centre, true);
  }
  // What was put on it stands there, one tag each along its foot.
  const std::vector<int> placed = showsContents ? std::vector<int>{} : placedItems();
  const auto* game = dynamic_cast<const GameClip*>(findLevel(*this));
  if (!placed.empty()) {
    const double tagH = std::min(44.0, box.h - 30), tagW = (box.w - 8) / static_cast<double>(placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
      art::item(canvas, {box.x + 4 + tagW * static_cast<double>(i), box.y + box.h - tagH - 4, tagW, tagH},
                game && placed[i] >= 0 && placed[i] < static_cast<int>(game->spec().str_name.size())
                    ? game->spec().str_name[static_cast<std::size_t>(placed[i])]
                    : "",
                0, itemLook(*this, placed[i]));
  } else if (done && !showsContents) {  // nothing to show but the opened state: a tick
    const double cx = box.x + box.w / 2, cy = box.y + box.h / 2 + 8, s = std::min(box.w, box.h) / 6;
    canvas.line({cx - s, cy}, {cx - s / 3, cy + s * 0.7}, art::kButtonText, 4);
    canvas.line({cx - s / 3, cy + s * 0.7}, {cx + s, cy - s * 0.8}, art::kButtonText, 4);
  }
}

std::string withoutHint(const std::string& caption) {
  std::string out;
  int depth = 0;
  for (char c : caption) {
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (depth == 0) out += c;
  }
  // Fold the spaces the hint stood between, and trim the ends.
  std::string folded;
  for (char c : out)
    if (c != ' ' || (!folded.empty() && folded.back() != ' ')) folded += c;
  while (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded.empty() ? caption : folded;
}

rt::Placement dropTarget(const std::string& name, rt::Rect box, DropTargetParams params) {
  return {name, [params] { return std::make_shared<DropTarget>(params); }, box, 1, 1, {}};
}

}  // namespace engine
