/*
 * Plays the optional sound, opens the page and falls back to a notice; without a level the sound
 * is skipped and the setting opened directly.
 */
#include "engine/kinds/link_opening.h"

#include "engine/level_access.h"
#include "engine/notice.h"

namespace engine {

void openLinkFrom(const rt::Clip& clip, const std::string& settingKey, bool playSound) {
  LevelAccess* ctx = findLevel(clip);
  if (ctx && playSound) ctx->playsound("but1");
  const bool opened = ctx ? ctx->openPage(settingKey) : openPageSetting(settingKey);
  if (!opened) Notice::show(clip, Notice::kPageUnavailable);  // never a silent button
}

}  // namespace engine
