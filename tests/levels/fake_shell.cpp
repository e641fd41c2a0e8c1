/*
 * Sets up an 800 by 480 root clip with the child that LoaderAnim() looks up.
 */
#include "fake_shell.h"

#include <memory>

namespace levels::test {

FakeShell::FakeShell() : rt::Clip("Main") {
  setName("Main");
  w = 800;
  h = 480;
  auto loader = std::make_shared<rt::Clip>("LoaderAnim");
  loader->setName("LoaderAnim");
  addChild(loader);
}

}  // namespace levels::test
