#pragma once
// What an item's picture shows above its name, where the name alone does not tell it apart from
// another item of the level ("Object", "Clue"): a shape, what is written on it (a code, a word,
// a number) and its colour. A level declares the looks in its item table.
#include <cstdint>
#include <string>

namespace engine {

struct ItemLook {
  enum class Shape {
    Tag,     // the name on a tag of `colour` when one is given, `text` above it
    Note,    // a sheet with `text` written on it
    Box,     // a small closed box with `text` on its front
    Piece,   // a torn piece of a sheet, `text` on it
    Key,
    Button,  // a round button, `text` on its face
    Coin,    // a flat disc with a rim
    Wheel,   // a wheel with spokes
    Rope,    // a coil
    Doll,
    Pistol,
    Bottle,
    Lens,
    Statue,
    Stone,
    Block,   // a solid cube, `text` on its front
  };
  Shape shape = Shape::Tag;
  std::string text;          // a tag, sheet, box or piece takes lines broken with '\n'; the others one short line
  std::uint32_t colour = 0;  // 0xRRGGBB, light enough for dark ink; 0: the shape's own colour

  bool operator==(const ItemLook&) const = default;
};

}  // namespace engine
