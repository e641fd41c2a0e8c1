#pragma once
// The members a level's state store holds: flag families addressed by a prefix and a number,
// layout lists, and single fields. Every level starts from the standard set; a level whose
// content needs more widens a family or adds fields (all as data, not code).
#include <string>
#include <vector>

#include "runtime/value.h"

namespace engine {

enum class MemberType { Flag, Number, Text, Layout };

// prefix + 1 .. prefix + count (+ suffix): "obj_taken1".."obj_taken65", "Clue1_saw".."Clue25_saw".
struct Family {
  std::string prefix;
  int count = 0;
  MemberType type = MemberType::Flag;
  std::string suffix;
};

// One named member outside the families ("currentlabel", "charVar", "hitauto1").
struct Field {
  std::string name;
  MemberType type = MemberType::Number;
  rt::Value initial;
  // Numbers only: the valid range of a restored value (whole numbers).
  double min = -1e15, max = 1e15;
};

struct DataVariant {
  std::vector<Family> families;
  std::vector<Field> fields;       // the standard single fields
  std::vector<Field> added;        // the level's own added fields, restored last

  // The families and fields every level has.
  static DataVariant standard();
  // Raise a family's last number (a level whose seen flags run to 30).
  DataVariant& widen(const std::string& prefix, int count);
  // A level's own field (level 4's stand slots "hitauto1".."hitauto4", default 5, 1..5).
  DataVariant& add(Field field);
  DataVariant& addNumbers(const std::string& prefix, int first, int last, double initial, double min,
                          double max);

  const Family* family(const std::string& prefix) const;
};

// The default layout list: "" then `cells` times the number 1.
rt::List defaultLayout(int cells = 64);

}  // namespace engine
