/*
 * Keeps one replaceable draw function for the post attachment icon: whoever owns the drawing
 * installs it, scripts call it through DrawPostAttachmentIcon, and until then the draw call does
 * nothing.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

std::function<void(XUI::CXUI_Wnd*)>& PostAttachmentIconFn() {
  static std::function<void(XUI::CXUI_Wnd*)> s_fnDraw;
  return s_fnDraw;
}

}  // namespace

// Installing an empty function switches the drawing off again, since the slot is tested on each
// call.
void QdClientUIScriptServices::DrawPostAttachmentIcon(XUI::CXUI_Wnd* pkIcon) {
  if (PostAttachmentIconFn()) PostAttachmentIconFn()(pkIcon);
}

void QdClientUIScriptServices::InstallPostAttachmentIcon(std::function<void(XUI::CXUI_Wnd*)> fnDraw) {
  PostAttachmentIconFn() = std::move(fnDraw);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallPostAttachmentIcon,
             [] { return static_cast<bool>(PostAttachmentIconFn()); });
