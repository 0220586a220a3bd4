#pragma once
// Owners that scripts give windows ("SetParent"): the owner is only the
// window's parent pointer, not a child list entry, so the link is dropped
// as soon as either window is destroyed and no window keeps a pointer to a
// destroyed owner. Links that would close a loop are refused.
namespace XUI {
class CXUI_Wnd;
}

namespace ScriptOwnerLinks {

// False, changing nothing, when the owner is the window or one of the
// windows below it.
bool Link(XUI::CXUI_Wnd* window, XUI::CXUI_Wnd* owner);
// Told as a window is destroyed.
void Forget(XUI::CXUI_Wnd* destroyed);

}  // namespace ScriptOwnerLinks
