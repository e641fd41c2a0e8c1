/*
 * Fills a registry with factories for the shared kinds that can be built without parameters. Each
 * factory makes a new clip per call, so no two users share one clip's state.
 */
#include "engine/kinds/kind_catalogue.h"

#include "engine/kinds/animation_clip.h"
#include "engine/kinds/hotspot_highlight.h"
#include "engine/kinds/language_art.h"
#include "engine/kinds/plain_button.h"

namespace engine {

void registerSharedKinds(rt::KindRegistry& registry) {
  registry.add("HotspotHighlight", [] { return std::make_shared<HotspotHighlight>(); });
  registry.add("AnimationClip", [] { return std::make_shared<AnimationClip>(); });
  registry.add("PlainButton", [] { return std::make_shared<PlainButton>(); });
  registry.add("LanguageArt", [] { return std::make_shared<LanguageArt>(); });
}

}  // namespace engine
