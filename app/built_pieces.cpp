#include "app/boot_registry.h"

namespace app {

// The shell and each level module register here as they are built, for example
//   registry.registerShellBoot([] { return std::make_shared<shell::Main>(); });
//   registry.registerLevelModule(1, [] { return levels::level01::makeRoot(); });
void registerBuiltPieces(BootRegistry& registry) { (void)registry; }

}  // namespace app
