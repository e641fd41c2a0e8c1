#include "engine/kinds/link_opening.h"

#include "engine/level_access.h"

namespace engine {

void openLinkFrom(const rt::Clip& clip, const std::string& settingKey, bool playSound) {
  LevelAccess* ctx = findLevel(clip);
  if (ctx && playSound) ctx->playsound("but1");
  if (ctx) ctx->openPage(settingKey);
  else openPageSetting(settingKey);
}

}  // namespace engine
