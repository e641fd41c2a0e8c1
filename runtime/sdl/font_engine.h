#pragma once
// The font library (SDL_ttf) as a table of its functions, opened at run time on the first text
// the game measures or draws rather than when the program starts: the first frame (a loading bar)
// has no text, so the window shows without loading the library and its shaping and codec
// libraries. Only the functions' types come from the header.
#include <SDL_ttf.h>

#include <string>

namespace rt {

struct FontEngine {
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_OpenFont) OpenFont = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_SetFontSize) SetFontSize = nullptr;
  decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;

  static constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";
  // The library, opened once for the whole run; nullptr (and why, in the loader's words) when it
  // is missing or lacks a function.
  static const FontEngine* get(std::string* why = nullptr);
};

}  // namespace rt
