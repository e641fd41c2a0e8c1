#pragma once
// Data: the state store of one loaded level. Every load of a level module makes a fresh one, so
// nothing survives a reload; only the start screen's restore brings saved progress back.
//
// Members are addressed by name, also by a name composed at run time from a family prefix and a
// number. A name outside the level's families reads as false / empty, and a write to it is
// ignored with a log line. The names are also the keys of the level store.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data_variant.h"
#include "runtime/clip.h"
#include "runtime/value.h"

namespace engine {

class Data {
 public:
  explicit Data(DataVariant variant = DataVariant::standard());

  // "obj_taken" + 12 -> "obj_taken12"; "Clue" + 4 + "_saw" -> "Clue4_saw".
  static std::string compose(std::string_view prefix, int number, std::string_view suffix = {});

  bool has(std::string_view name) const;
  MemberType type(std::string_view name) const;  // Flag for a name that is no member
  // Reads: a flag's value, false for anything else.
  bool flag(std::string_view name) const;
  // The member's value; null for a name that is no member.
  const rt::Value& get(std::string_view name) const;
  const rt::Value& initial(std::string_view name) const;  // the member's default
  double number(std::string_view name) const;
  std::string text(std::string_view name) const;
  const rt::List& layout(std::string_view name) const;

  // Writes: false (and a log line) when the name is no member or the value has the wrong type.
  bool set(std::string_view name, const rt::Value& value);
  bool setFlag(std::string_view name, bool on = true) { return set(name, rt::Value(on)); }

  // The resume label.
  std::string currentlabel() const { return text("currentlabel"); }
  void setCurrentlabel(const std::string& label) { set("currentlabel", rt::Value(label)); }

  // The game clip the input lock acts on.
  void setStageIns(rt::Clip* gameClip);
  rt::Clip* stageIns() const;
  // Input lock on / off: one switch, not a counter.
  void enablefalse();
  void enabletrue();
  bool locked() const;

  // Every member except stageIns back to its default; each layout gets a list of its own.
  void resets();

  // Checks a value read back from the level store for this member: true when it may be taken.
  bool valid(std::string_view name, const rt::Value& value) const;

  const DataVariant& variant() const { return variant_; }
  // Every member name, families first in reset order, then the fields, then the added fields.
  const std::vector<std::string>& names() const { return order_; }

 private:
  struct Member {
    MemberType type;
    rt::Value initial;
    rt::Value value;
    double min = -1e15, max = 1e15;
  };
  Member* find(std::string_view name);
  const Member* find(std::string_view name) const;
  void addMember(const std::string& name, MemberType type, rt::Value initial, double min, double max);

  DataVariant variant_;
  std::unordered_map<std::string, Member> members_;
  std::vector<std::string> order_;
  rt::ClipWeak stageIns_;
};

}  // namespace engine
