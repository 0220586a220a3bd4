/*
 * Records which owner a script gave each window, in two maps that mirror each other: one finds the
 * windows of an owner, the other the owner of a window. Both must change together, so linking
 * first removes the old pair, and a destroyed window is taken out in both of its roles.
 */
#include "client/uiscript/ScriptOwnerLinks.h"

#include <map>

#include "xui/base/CXUI_Wnd.h"

namespace ScriptOwnerLinks {
namespace {

struct OwnerLinkTables {
  std::multimap<XUI::CXUI_Wnd*, XUI::CXUI_Wnd*> windowsByOwner;
  std::map<XUI::CXUI_Wnd*, XUI::CXUI_Wnd*> ownerByWindow;
};

OwnerLinkTables& Links() {
  static OwnerLinkTables links;
  return links;
}

void Unlink(XUI::CXUI_Wnd* window) {
  OwnerLinkTables& links = Links();
  const auto found = links.ownerByWindow.find(window);
  if (found == links.ownerByWindow.end()) return;
  const auto range = links.windowsByOwner.equal_range(found->second);
  for (auto it = range.first; it != range.second; ++it) {
    // Several windows can share an owner, so only this window's entry goes. The loop must stop
    // here, as the erased iterator cannot be advanced.
    if (it->second == window) {
      links.windowsByOwner.erase(it);
      break;
    }
  }
  links.ownerByWindow.erase(found);
}

}  // namespace

bool Link(XUI::CXUI_Wnd* window, XUI::CXUI_Wnd* owner) {
  // The walk starts at the owner itself, so a window can't own itself either. With A above B,
  // linking A to B meets A on the way up and is refused.
  for (const XUI::CXUI_Wnd* up = owner; up != nullptr; up = up->Parent()) {
    if (up == window) return false;
  }
  // Without this a window given a second owner would stay listed under the first as well.
  Unlink(window);
  window->SetParent(owner);
  Links().windowsByOwner.emplace(owner, window);
  Links().ownerByWindow[window] = owner;
  return true;
}

void Forget(XUI::CXUI_Wnd* destroyed) {
  Unlink(destroyed);
  OwnerLinkTables& links = Links();
  const auto range = links.windowsByOwner.equal_range(destroyed);
  for (auto it = range.first; it != range.second; ++it) {
    // The window may have been given another parent since it was linked; that one is left alone.
    if (it->second->Parent() == destroyed) it->second->SetParent(nullptr);
    links.ownerByWindow.erase(it->second);
  }
  // Erased only after the loop, which still walks this range.
  links.windowsByOwner.erase(range.first, range.second);
}

}  // namespace ScriptOwnerLinks
