// Weak stand-ins for runtime pieces that are still being written on other branches (the store,
// text fields, the canvas, settings). The real definitions replace these at link time; this file
// goes once they have all landed on main.
#include <map>

#include "runtime/canvas.h"
#include "runtime/settings.h"
#include "runtime/store.h"
#include "runtime/text_field.h"

#define WEAK __attribute__((weak))

namespace rt {
WEAK Store::Store(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}
WEAK bool Store::has(const std::string& key) const { return values_.count(key) != 0; }
WEAK std::optional<Value> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}
WEAK bool Store::getBool(const std::string& key, bool fallback) const {
  auto v = get(key);
  return v ? v->asBool(fallback) : fallback;
}
WEAK double Store::getNumber(const std::string& key, double fallback) const {
  auto v = get(key);
  return v ? v->asNumber(fallback) : fallback;
}
WEAK std::string Store::getText(const std::string& key, const std::string& fallback) const {
  auto v = get(key);
  return v ? v->asText(fallback) : fallback;
}
WEAK void Store::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  dirty_ = true;
}
WEAK void Store::remove(const std::string& key) { dirty_ |= values_.erase(key) != 0; }
WEAK void Store::clear() {
  values_.clear();
  dirty_ = true;
}
WEAK bool Store::flush() {
  dirty_ = false;
  return true;
}
WEAK void Store::reload() { dirty_ = false; }
WEAK void Store::load() {}
WEAK bool StoreRegistry::validName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}
WEAK Store* StoreRegistry::open(const std::string& name) {
  if (!validName(name)) return nullptr;
  auto& s = stores_[name];
  if (!s) s = std::make_unique<Store>(name, saveDir_ / (name + ".json"));
  return s.get();
}

WEAK TextField::TextField(std::string t) : Clip("TextField"), text(std::move(t)) {}
WEAK void TextField::draw(Canvas&) const {}

WEAK void Canvas::push() {}
WEAK void Canvas::pop() {}
WEAK void Canvas::translate(double, double) {}
WEAK void Canvas::scale(double, double) {}
WEAK void Canvas::multiplyAlpha(double) {}
WEAK void Canvas::fillRect(const Rect&, Colour) {}
WEAK void Canvas::strokeRect(const Rect&, Colour, double) {}
WEAK void Canvas::fillRoundRect(const Rect&, double, Colour) {}
WEAK void Canvas::strokeRoundRect(const Rect&, double, Colour, double) {}
WEAK void Canvas::fillEllipse(const Rect&, Colour) {}
WEAK void Canvas::strokeEllipse(const Rect&, Colour, double) {}
WEAK void Canvas::line(Point, Point, Colour, double) {}
WEAK void Canvas::text(const std::string&, const Rect&, double, Colour, Align, bool) {}
WEAK void Canvas::glow(const Rect&, Colour, double) {}

WEAK std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}
}  // namespace rt
