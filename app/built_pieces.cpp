/*
 * Fills the given registry with the shell's factory and fifteen level declarations; none of them
 * is built as a clip until something boots it.
 */
#include <memory>

#include "app/boot_registry.h"
#include "levels/level01/level01.h"
#include "levels/level02/level02.h"
#include "levels/level03/level03.h"
#include "levels/level04/level04.h"
#include "levels/level05/level05.h"
#include "levels/level06/level06.h"
#include "levels/level07/level07.h"
#include "levels/level08/level08.h"
#include "levels/level09/level09.h"
#include "levels/level10/level10.h"
#include "levels/level11/level11.h"
#include "levels/level12/level12.h"
#include "levels/level13/level13.h"
#include "levels/level14/level14.h"
#include "levels/level15/level15.h"
#include "shell/main.h"

namespace app {

// The shell and each level module register here as they are built, for example
//   registry.registerLevel(levels::level01::level());
void registerBuiltPieces(BootRegistry& registry) {
  // Runs at boot, not here, and each call makes a new shell::Main.
  registry.registerShellBoot([] { return std::make_shared<shell::Main>(); });
  // Levels are keyed by their own number(), so the order of these lines has no effect, but of two
  // levels sharing a number only the later would remain. The registry keeps the address of what
  // level() returns, so that object must live as long as the registry.
  registry.registerLevel(levels::level01::level());
  registry.registerLevel(levels::level02::level());
  registry.registerLevel(levels::level03::level());
  registry.registerLevel(levels::level04::level());
  registry.registerLevel(levels::level05::level());
  registry.registerLevel(levels::level06::level());
  registry.registerLevel(levels::level07::level());
  registry.registerLevel(levels::level08::level());
  registry.registerLevel(levels::level09::level());
  registry.registerLevel(levels::level10::level());
  registry.registerLevel(levels::level11::level());
  registry.registerLevel(levels::level12::level());
  registry.registerLevel(levels::level13::level());
  registry.registerLevel(levels::level14::level());
  registry.registerLevel(levels::level15::level());
}

}  // namespace app
