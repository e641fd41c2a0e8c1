#pragma once
// A level's declaration: the one place a level says what it is. The kit builds the engine's
// LevelSpec from it once, names its module, and makes a fresh module root for every load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/level_tables.h"
#include "runtime/clip.h"

namespace levels::kit {

// Adds a part of the level's tables or places to its spec.
using SpecPart = std::function<void(engine::LevelSpec&)>;

// The files a level is made of (its sections.h), built in this order: first its tables, then its
// places, which may take captions from the item table (kit::pickup).
struct Sections {
  SpecPart tables;      // items, pick-ups, inner views, drops
  SpecPart rules;       // hide rules, view records, hint pages
  SpecPart scenes;      // main1, main2, ..
  SpecPart views;       // zoom views
  SpecPart innerViews;  // close-ups of carried clues
};

struct Declaration {
  int number = 0;      // "swf/level" + number
  std::string store;   // the level store ("escape011")
  engine::FrameLayout layout = engine::FrameLayout::A();
  engine::RestoreSpec restore = engine::RestoreSpec::full();
  engine::DataVariant data = engine::DataVariant::standard();
  Sections sections;
};

class Level {
 public:
  explicit Level(Declaration declaration);

  int number() const { return declaration_.number; }
  // The level's tables and places, built on first use; every load shares them.
  std::shared_ptr<const engine::LevelSpec> spec() const;
  // A fresh module root: what the loader builds for "swf/level" + number on every load.
  rt::ClipPtr makeRoot() const;

 private:
  Declaration declaration_;
  mutable std::shared_ptr<const engine::LevelSpec> spec_;
};

// The spec whose places are being built; a builder that takes captions from the item table reads
// it. Throws std::logic_error outside a declaration.
const engine::LevelSpec& declaring();

// While it lives, builders take their captions from `spec` (Level::spec() holds one around the
// places; a test that builds a place of its own holds one too).
class Declaring {
 public:
  explicit Declaring(const engine::LevelSpec& spec);
  ~Declaring();
  Declaring(const Declaring&) = delete;
  Declaring& operator=(const Declaring&) = delete;

 private:
  const engine::LevelSpec* outer_;
};

}  // namespace levels::kit
