#include "levels/kit/level.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/level_root.h"
#include "runtime/game_name.h"

namespace levels::kit {
namespace {
const engine::LevelSpec* current = nullptr;

// Items that would look alike (the same name and look, like several "Clue"s) each get a variant
// of their own, "|1", "|2", ..., which the picture shows as a colour and a mark.
void markAlikeItems(engine::LevelSpec& s) {
  const int items = s.itemCount();
  if (items <= 0) return;
  s.itemLooks.resize(s.str_name.size());
  std::map<std::string, std::vector<int>> alike;
  for (int item = 1; item <= items; ++item)
    alike[s.str_name[static_cast<std::size_t>(item)] + "\n" + s.itemLooks[static_cast<std::size_t>(item)]].push_back(item);
  for (const auto& [key, group] : alike) {
    if (group.size() < 2) continue;
    for (std::size_t k = 0; k < group.size(); ++k)
      s.itemLooks[static_cast<std::size_t>(group[k])] += "|" + std::to_string(k + 1);
  }
}
}

Level::Level(Declaration declaration) : declaration_(std::move(declaration)) {}

std::shared_ptr<const engine::LevelSpec> Level::spec() const {
  if (spec_) return spec_;
  auto s = std::make_shared<engine::LevelSpec>();
  const Declaration& d = declaration_;
  s->number = d.number;
  s->title = std::string(rt::kGameName) + ": level " + std::to_string(d.number);
  s->storeName = d.store;
  s->layout = d.layout;
  s->restore = d.restore;
  s->data = d.data;
  d.sections.tables(*s);
  d.sections.rules(*s);
  markAlikeItems(*s);
  {
    Declaring places(*s);
    d.sections.scenes(*s);
    d.sections.views(*s);
    d.sections.innerViews(*s);
  }
  spec_ = std::move(s);
  return spec_;
}

rt::ClipPtr Level::makeRoot() const { return engine::makeLevelModule(spec()); }

Declaring::Declaring(const engine::LevelSpec& spec) : outer_(current) { current = &spec; }
Declaring::~Declaring() { current = outer_; }

const engine::LevelSpec& declaring() {
  if (!current) throw std::logic_error("an item caption was asked for outside a level's declaration");
  return *current;
}

}  // namespace levels::kit
