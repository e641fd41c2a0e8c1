/*
 * Turns a tap into an opened web page. The frame 1 script hooks the tap on the clip or its child;
 * the handler runs beforeOpen, then openAddress, and when that returns false asks the enclosing
 * Main for a notice. openAddress is static, so screens without a link button can use it too.
 */
#include "shell/link_button.h"

#include <memory>

#include "runtime/canvas.h"
#include "runtime/log.h"
#include "runtime/runtime.h"
#include "shell/art.h"
#include "shell/main.h"
#include "shell/shell_button.h"

namespace shell {

LinkButton::LinkButton(LinkSpec spec) : rt::Clip("LinkButton"), spec_(std::move(spec)) {
  if (spec_.tapChild) {
    auto face = std::make_shared<ShellButton>(spec_.caption, art::kGood);
    face->setName("mc");
    addChild(face);
  }
  setScript(1, [this] {
    if (spec_.stopAtFrame1) stop();
    Clip* tapped = spec_.tapChild ? child("mc") : this;
    if (!tapped) return;
    if (spec_.tapChild) tapped->setBox({0, 0, w, h});  // the face fills the link's box
    tapped->buttonMode = spec_.handCursor;
    tapped->on(spec_.event, "linkfun", [this](rt::PointerEvent&) {
      // This runs before the result is known, so also when no page opens.
      if (spec_.beforeOpen) spec_.beforeOpen();
      if (openAddress(spec_.address)) return;
      for (Clip* up = parent(); up; up = up->parent())  // the shell says why nothing opened
        if (auto* main = dynamic_cast<Main*>(up)) return main->showNotice(Main::kPageUnavailable);
    });
  });
}

void LinkButton::draw(rt::Canvas& c) const {
  if (spec_.tapChild) return;  // the face is the child
  art::button(c, localBox(), spec_.caption, art::kGood, 16);
}

bool LinkButton::openAddress(const std::string& address) {
  if (address.empty()) {
    rt::Log::line("no address configured for this link");
    return false;
  }
  // Without an opener the result is false, just as for an empty address.
  auto& urls = rt::Runtime::current().services().urls;
  return urls && urls->open(address);
}

}  // namespace shell
