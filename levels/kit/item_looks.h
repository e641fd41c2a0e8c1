#pragma once
// What a level's item table declares its looks with: `s.itemLooks = {{6, {Shape::Box, written(codes::kDials)}},
// {8, {Shape::Key, "", kBlue}}}`. An item that shares its name with another must have a look
// that sets it apart; the conformance suite draws every item and finds any two alike.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/item_look.h"

namespace levels::kit {

// Light colours a thing may take, each far from the others, dark ink readable on all.
namespace colour {
inline constexpr std::uint32_t kRed = 0xF08080, kBlue = 0x9CCBEB, kGreen = 0xA8D99A, kPink = 0xF0A8C0,
                               kPurple = 0xC8B4E8, kOrange = 0xF2B27A, kTeal = 0x8FD6CC, kGrey = 0xD0D0D0,
                               kWhite = 0xFFFFFF, kBrass = 0xD9B44A, kSilver = 0xB8C4CC, kBrown = 0xC89A5A,
                               kYellow = 0xF5E67A;
}  // namespace colour

// A code as a thing carries it: single digits side by side, larger numbers a space apart,
// `perLine` numbers to a line (0: as many as six characters hold, what a slot's note holds).
std::string written(const std::vector<int>& code, std::size_t perLine = 0);

}  // namespace levels::kit
