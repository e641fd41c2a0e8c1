/*
 * Looks up span lists by exact key and evicts the least recently used ones to stay within a span
 * budget. lru_ owns the entries and byKey_ points into it, so both must change together with
 * heldSpans_.
 */
#include "runtime/shape_cache.h"

#include <bit>
#include <cstdint>

namespace rt {

bool ShapeCache::Key::operator==(const Key& o) const {
  if (shape != o.shape) return false;
  for (std::size_t i = 0; i < inputs.size(); ++i)
    if (std::bit_cast<std::uint64_t>(inputs[i]) != std::bit_cast<std::uint64_t>(o.inputs[i])) return false;
  return true;
}

std::size_t ShapeCache::KeyHash::operator()(const Key& k) const {
  // FNV-1a over the inputs' bits, as the keys compare.
  std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(k.shape);
  for (double d : k.inputs) {
    h ^= std::bit_cast<std::uint64_t>(d);
    h *= 1099511628211ull;
    // Folds high bits down, since multiplication carries only upwards.
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

const std::vector<Span>* ShapeCache::find(const Key& key) {
  auto it = byKey_.find(key);
  if (it == byKey_.end()) return nullptr;
  // splice relinks the node without copying it, so the iterator in byKey_ stays valid.
  lru_.splice(lru_.begin(), lru_, it->second);
  return &it->second->spans;
}

const std::vector<Span>& ShapeCache::keep(const Key& key) {
  // The reference returned here holds only until the next build overwrites scratch_.
  if (scratch_.size() > kSpanLimit) return scratch_;
  while (!lru_.empty() && heldSpans_ + scratch_.size() > kSpanLimit) {
    heldSpans_ -= lru_.back().spans.size();
    byKey_.erase(lru_.back().key);
    lru_.pop_back();
  }
  lru_.push_front(Entry{key, scratch_});
  heldSpans_ += scratch_.size();
  byKey_.emplace(key, lru_.begin());
  return lru_.front().spans;
}

}  // namespace rt
