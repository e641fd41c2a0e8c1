#pragma once
// The pixel spans of the shapes a canvas fills, kept by what made them (the kind of shape and its
// device box, radius, width or end points). Most of what is on the stage stands still from frame
// to frame, so its rounded boxes, rings, ellipses and lines are built once; a shape that moves or
// changes has other inputs, and so another entry, and the old one ages out. The cache holds at
// most kSpanLimit spans, the least recently drawn shapes going first.
#include <array>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include "runtime/spans.h"

namespace rt {

class ShapeCache {
 public:
  enum class Shape { RoundRect, Ellipse, RoundRing, EllipseRing, Line };
  struct Key {
    Shape shape = Shape::RoundRect;
    std::array<double, 6> inputs{};
    // Equal bits, not equal numbers: -0 and 0 are two keys, and a NaN finds itself.
    bool operator==(const Key& o) const;
  };

  static constexpr std::size_t kSpanLimit = 1u << 16;  // 1 MiB of spans

  // The spans of the shape `key` names; `build` makes them when they are not held.
  template <class Build>
  const std::vector<Span>& spans(const Key& key, Build&& build) {
    if (const std::vector<Span>* held = find(key)) return *held;
    build(scratch_);
    return keep(key);
  }

  std::size_t shapes() const { return byKey_.size(); }
  std::size_t heldSpans() const { return heldSpans_; }

 private:
  struct Entry {
    Key key;
    std::vector<Span> spans;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };

  const std::vector<Span>* find(const Key& key);
  // Holds what `scratch_` holds under `key` (a shape larger than the whole cache is not held).
  const std::vector<Span>& keep(const Key& key);

  std::list<Entry> lru_;  // most recently drawn first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> byKey_;
  std::size_t heldSpans_ = 0;
  std::vector<Span> scratch_;
};

}  // namespace rt
