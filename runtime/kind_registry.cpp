/*
 * Maps each kind name to the factory that builds its clip, in one table shared by the whole
 * process.
 */
#include "runtime/kind_registry.h"

#include "runtime/log.h"

namespace rt {

KindRegistry& KindRegistry::global() {
  static KindRegistry registry;
  return registry;
}

// Adding a kind again replaces its earlier maker.
void KindRegistry::add(const std::string& kind, ClipMaker maker) { makers_[kind] = std::move(maker); }
bool KindRegistry::has(const std::string& kind) const { return makers_.count(kind) != 0; }

ClipPtr KindRegistry::create(const std::string& kind) const {
  auto it = makers_.find(kind);
  if (it == makers_.end()) {
    Log::line("unknown clip kind: " + kind);
    return std::make_shared<Clip>(kind);
  }
  return it->second();
}

// Names come out sorted, as the map keeps its keys in order.
std::vector<std::string> KindRegistry::kinds() const {
  std::vector<std::string> out;
  for (const auto& [k, m] : makers_) out.push_back(k);
  return out;
}

}  // namespace rt
