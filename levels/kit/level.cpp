/*
 * Builds a level's spec from its declaration on first use and keeps it for later loads, while a
 * file-wide pointer shows place builders the spec being filled.
 */
#include "levels/kit/level.h"

#include <stdexcept>
#include <string>

#include "engine/level_root.h"
#include "runtime/game_name.h"

namespace levels::kit {
namespace {
const engine::LevelSpec* current = nullptr;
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
  {
    // The tables must be filled by now, as the builders read item names through declaring();
    // leaving the block resets the pointer, even on a throw.
    Declaring places(*s);
    d.sections.scenes(*s);
    d.sections.views(*s);
    d.sections.innerViews(*s);
  }
  spec_ = std::move(s);
  return spec_;
}

rt::ClipPtr Level::makeRoot() const { return engine::makeLevelModule(spec()); }

// Keeps the pointer it replaces, so nested scopes unwind to the outer spec.
Declaring::Declaring(const engine::LevelSpec& spec) : outer_(current) { current = &spec; }
Declaring::~Declaring() { current = outer_; }

const engine::LevelSpec& declaring() {
  if (!current) throw std::logic_error("an item caption was asked for outside a level's declaration");
  return *current;
}

}  // namespace levels::kit
