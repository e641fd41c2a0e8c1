/*
 * Opens the font library on the first call to get() and keeps the outcome, success or failure, for
 * the rest of the run, so a failed open is not tried again.
 */
#include "runtime/sdl/font_engine.h"

#include "runtime/shared_library.h"

namespace rt {

const FontEngine* FontEngine::get(std::string* why) {
  static std::string failed;
  static const FontEngine* engine = [] () -> const FontEngine* {
    static FontEngine table;
    const SharedLibrary library = SharedLibrary::open({kLibrary});
    if (!library) {
      failed = library.why();
      return nullptr;
    }
    std::string missing;
    library.bind(table.Init, "TTF_Init", missing);
    library.bind(table.Quit, "TTF_Quit", missing);
    library.bind(table.OpenFont, "TTF_OpenFont", missing);
    library.bind(table.CloseFont, "TTF_CloseFont", missing);
    library.bind(table.SetFontSize, "TTF_SetFontSize", missing);
    library.bind(table.SizeUTF8, "TTF_SizeUTF8", missing);
    library.bind(table.SetFontWrappedAlign, "TTF_SetFontWrappedAlign", missing);
    library.bind(table.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped", missing);
    // One function that cannot be bound rejects the whole table, so callers need only test the
    // pointer from get().
    if (!missing.empty()) {
      failed = std::string(kLibrary) + " lacks " + missing;
      return nullptr;
    }
    return &table;
  }();
  // The reason is kept, so later callers get it too; on success why is left untouched.
  if (!engine && why) *why = failed;
  return engine;
}

}  // namespace rt
