#pragma once
// The desktop's own service forms (Services::desktop() assembles them). The address opener takes
// the launcher's program name so tests can stand in a recording program for the browser.
#include <memory>
#include <string>

#include "runtime/services.h"

namespace rt {

// Opens allowed addresses with `program URL`, started directly (posix_spawnp), never a shell.
std::unique_ptr<UrlOpener> makeSpawnUrlOpener(std::string program = "xdg-open");

}  // namespace rt
