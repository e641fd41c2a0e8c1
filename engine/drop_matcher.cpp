/*
 * Answers whether a released item fits a rule or socket and whether a completion check holds,
 * changing nothing itself. DragDrop asks here first and then acts on the answer.
 */
#include "engine/drop_matcher.h"

#include "engine/data.h"

namespace engine {

rt::Clip* ruleClip(rt::Clip* target, const std::string& path) {
  if (!target) return nullptr;
  return path.empty() ? target : target->find(path);
}

bool overlaps(const rt::Clip& clip, const rt::Clip& proxy) {
  return clip.shownOnStage() && clip.hitTestObject(proxy);
}

bool ruleHolds(const DropRule& rule, const Release& r) {
  if (r.item != rule.item || r.label != rule.label) return false;
  // The flag must be a known member that is still false, so a rule that sets its flag holds just
  // once and a rule without a flag never holds.
  if (rule.flag.empty() || !r.data.has(rule.flag) || r.data.flag(rule.flag)) return false;
  if (!rule.also.holds(r.data)) return false;
  rt::Clip* target = r.frame.find(rule.target);
  if (!target) return false;
  // Frame 0 or below means that the clip's frame does not matter.
  if (rule.frame > 0) {
    rt::Clip* fc = ruleClip(target, rule.frameClip);
    if (!fc || fc->currentFrame() != rule.frame) return false;
  }
  rt::Clip* oc = ruleClip(target, rule.overlapClip);
  return oc && overlaps(*oc, r.proxy);
}

int socketFor(const SocketGroup& g, const Release& r) {
  if (r.item != g.item || r.label != g.label) return 0;
  rt::Clip* target = r.frame.find(g.target);
  if (!target) return 0;
  for (int k = 1; k <= g.sockets; ++k) {
    // A filled socket is passed over: with firstFlag 20, socket 2 is filled once obj_hit21 is set.
    if (r.data.flag(Data::compose("obj_hit", g.firstFlag + k - 1))) continue;
    rt::Clip* s = target->child("s" + std::to_string(k));
    if (s && s->currentFrame() == 1 && overlaps(*s, r.proxy)) return k;
  }
  return 0;
}

bool checkvariables(const Data& data, int first, int last, const std::string& prefix) {
  if (first > last) return false;
  for (int i = first; i <= last; ++i)
    if (!data.flag(Data::compose(prefix, i))) return false;
  return true;
}

bool checkHolds(const CompletionCheck& check, const Data& data, rt::Clip& frame) {
  if (!check.flags.holds(data)) return false;
  for (const FrameTest& t : check.frames) {
    rt::Clip* c = frame.find(t.clip);
    if (!c || c->currentFrame() != t.frame) return false;
  }
  // Every clip to be acted on must be present, or runCheck would remove the items and then skip
  // the action.
  for (const ClipAction& a : check.actions)
    if (a.kind != ClipAction::GotoLabel && a.kind != ClipAction::None && !frame.find(a.clip)) return false;
  return true;
}

}  // namespace engine
