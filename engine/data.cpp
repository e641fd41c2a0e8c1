/*
 * Keeps a level's state as typed members found by name. The constructor expands the variant's
 * families and fields into members_, and order_ remembers the order in which names first appeared.
 * Reads of an unknown name fall back to null or false, while set refuses an unknown name or a
 * wrong type. The input lock is no member: it lives in two mouse switches on the game clip, which
 * is held weakly.
 */
#include "engine/data.h"

#include <cmath>

#include "runtime/log.h"

namespace engine {
namespace {
// One shared object, so that get and initial can return a reference even for an unknown name.
const rt::Value kNull;

bool typeMatches(MemberType type, const rt::Value& v) {
  switch (type) {
    case MemberType::Flag: return v.isBool();
    case MemberType::Number: return v.isNumber();
    case MemberType::Text: return v.isText();
    case MemberType::Layout: return v.isList();
  }
  return false;
}

// Both ends are included: with 1 to 5, 5.0 passes, while 2.5 fails because its floor is 2.
bool wholeIn(double v, double lo, double hi) {
  return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi;
}
}  // namespace

Data::Data(DataVariant variant) : variant_(std::move(variant)) {
  for (const auto& f : variant_.families) {
    rt::Value initial = f.type == MemberType::Layout ? rt::Value(defaultLayout()) : rt::Value(false);
    for (int i = 1; i <= f.count; ++i)
      addMember(compose(f.prefix, i, f.suffix), f.type, initial, -1e15, 1e15);
  }
  for (const auto& f : variant_.fields) addMember(f.name, f.type, f.initial, f.min, f.max);
  for (const auto& f : variant_.added) addMember(f.name, f.type, f.initial, f.min, f.max);
}

void Data::addMember(const std::string& name, MemberType type, rt::Value initial, double min,
                     double max) {
  // A name given twice keeps its first place in order_ but takes the later type, default and
  // range, so a level's added field can redefine a standard one.
  auto [it, fresh] = members_.try_emplace(name, Member{type, initial, initial, min, max});
  if (fresh) order_.push_back(name);
  else it->second = Member{type, initial, initial, min, max};
}

std::string Data::compose(std::string_view prefix, int number, std::string_view suffix) {
  std::string s(prefix);
  s += std::to_string(number);
  s += suffix;
  return s;
}

Data::Member* Data::find(std::string_view name) {
  // The map is keyed by std::string, so the view is copied for the lookup. The pointer stays good
  // because members are added only in the constructor.
  auto it = members_.find(std::string(name));
  return it == members_.end() ? nullptr : &it->second;
}
const Data::Member* Data::find(std::string_view name) const {
  auto it = members_.find(std::string(name));
  return it == members_.end() ? nullptr : &it->second;
}

bool Data::has(std::string_view name) const { return find(name) != nullptr; }

MemberType Data::type(std::string_view name) const {
  const Member* m = find(name);
  return m ? m->type : MemberType::Flag;
}

bool Data::flag(std::string_view name) const {
  const Member* m = find(name);
  return m && m->value.asBool(false);
}

// The reference is to the stored value itself, so a later set or resets on that name shows through
// it.
const rt::Value& Data::get(std::string_view name) const {
  const Member* m = find(name);
  return m ? m->value : kNull;
}

const rt::Value& Data::initial(std::string_view name) const {
  const Member* m = find(name);
  return m ? m->initial : kNull;
}

double Data::number(std::string_view name) const { return get(name).asNumber(0); }
std::string Data::text(std::string_view name) const { return get(name).asText(); }
const rt::List& Data::layout(std::string_view name) const { return get(name).asList(); }

bool Data::set(std::string_view name, const rt::Value& value) {
  Member* m = find(name);
  if (!m) {
    rt::Log::line("Data: no member " + std::string(name) + ", write ignored");
    return false;
  }
  // Only the type is checked here; the member's min and max are applied by valid alone.
  if (!typeMatches(m->type, value)) {
    rt::Log::line("Data: wrong type for " + std::string(name) + ", write ignored");
    return false;
  }
  m->value = value;
  return true;
}

void Data::setStageIns(rt::Clip* gameClip) {
  stageIns_ = gameClip ? gameClip->weak_from_this() : rt::ClipWeak{};
}

// The temporary owner ends with this statement, so the pointer does not keep the clip alive.
rt::Clip* Data::stageIns() const { return stageIns_.lock().get(); }

void Data::enablefalse() {
  if (auto c = stageIns_.lock()) c->mouseEnabled = c->mouseChildren = false;
}

void Data::enabletrue() {
  if (auto c = stageIns_.lock()) c->mouseEnabled = c->mouseChildren = true;
}

bool Data::locked() const {
  auto c = stageIns_.lock();
  // With no clip there is nothing to lock, so the answer is false.
  return c && !c->mouseChildren;
}

void Data::resets() {
  for (auto& [name, m] : members_) m.value = m.initial;  // lists are copied: each its own
}

bool Data::valid(std::string_view name, const rt::Value& value) const {
  const Member* m = find(name);
  if (!m || !typeMatches(m->type, value)) return false;
  switch (m->type) {
    case MemberType::Flag:
    case MemberType::Text: return true;
    case MemberType::Number: return wholeIn(value.asNumber(), m->min, m->max);
    case MemberType::Layout: {
      const rt::List& l = value.asList();
      // Entry 0 is a placeholder and is not checked, so 2 to 65 entries mean 1 to 64 cells; the
      // default layout has 1 + 64 = 65.
      if (l.size() < 2 || l.size() > 65) return false;
      for (std::size_t i = 1; i < l.size(); ++i)
        if (!l[i].isNumber() || !wholeIn(l[i].asNumber(), 1, 9999)) return false;
      return true;
    }
  }
  return false;
}

}  // namespace engine
