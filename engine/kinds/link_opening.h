#pragma once
// What the link kinds share: a tap that may play "but1" through the level and then opens the
// page whose address is in a setting; when none can be opened here, a notice says so.
#include <string>

namespace rt {
class Clip;
}

namespace engine {

void openLinkFrom(const rt::Clip& clip, const std::string& settingKey, bool playSound);

}  // namespace engine
