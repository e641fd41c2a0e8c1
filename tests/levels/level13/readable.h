#pragma once
// The layout check over the whole stage for level 13's own kinds; the picture goes to
// build/screenshots/level13 for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/clip.h"
#include "runtime/headless/layout_check.h"

namespace levels::level13 {

inline void expectReadable(const rt::Clip& stage, const std::string& place) {
  const auto folder = std::filesystem::path(ESCAPE_BINARY).parent_path() / "screenshots" / "level13";
  std::filesystem::create_directories(folder);
  for (const std::string& fault : rt::checkLayout(stage, place, (folder / (place + ".png")).string()))
    ADD_FAILURE() << fault;
}

}  // namespace levels::level13
