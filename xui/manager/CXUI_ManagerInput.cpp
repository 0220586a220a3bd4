// Input routing: the mouse position, picking, the walk over the open
// windows, global hot keys and modifier keys.
#include <algorithm>
#include <string>

#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndType.h"
#include "xui/base/WndDisposal.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Config.h"
#include "xui/widgets/CXUI_Edit.h"

namespace XUI {
namespace {

enum InputKind : int32_t { KEY_UP = 4, KEY_REPEAT = 5, KEY_DOWN = 6 };

// Set in a key message for a key that was already down (a repeat).
constexpr uint32_t kPreviousStateBit = 1u << 30;

// Enter, Tab, Up and Down released in the input window fire the editing
// edit's key events. The edit takes the input window's text first: its own
// copy follows only at the frame's tick, and a character typed in the same
// frame as Enter would otherwise be left out of the line it sends.
int32_t ImeKeyCallback(uint32_t key, CS::CCSIME*, int32_t phase) {
  CXUI_Edit* edit = Globals().editingEdit;
  if (phase != 2 || edit == nullptr) return 0;
  edit->VSyncText();
  switch (key) {
    case ime::VK_TAB:
      edit->FireEvent(ON_KEY_TAB);
      return 1;
    case ime::VK_RETURN:
      edit->FireEvent(ON_KEY_ENTER);
      return 1;
    case ime::VK_UP:
      edit->FireEvent(ON_KEY_UP);
      return 1;
    case ime::VK_DOWN:
      edit->FireEvent(ON_KEY_DOWN);
      return 1;
    default:
      return 0;
  }
}

// A message box shown over the others, modal or not, holds the keyboard:
// the windows behind it, the hot keys and the game get none of the keys
// pressed while it stands.
bool HoldsKeys(const CXUI_Wnd& window) {
  return window.VType() == TYPE_MSG_BOX && window.VIsVisible() && !window.IsClosed();
}

}  // namespace

bool CXUI_Manager::VProcessInput(int32_t message, POINT3INT point, int32_t value, const int32_t* key) {
  const WndDisposal::SafePoint safePoint;
  CXUI_Globals& g = Globals();
  g.mouseClaimed = false;
  const POINT3INT old = g.mousePos;
  POINT3INT moved = old;
  if (message == MSG_MOUSE_MOVE) {
    const POINT2 extent = g.ScreenExtent();
    moved = old + point;
    moved.x = std::max(0, std::min(moved.x, extent.x - 1));
    moved.y = std::max(0, std::min(moved.y, extent.y - 1));
  }
  if (message == MSG_BUTTON_UP) g.captured = nullptr;
  const POINT3INT delta = moved - old;
  switch (message) {
    case MSG_BUTTON_DOWN:
    case MSG_BUTTON_UP:
    case MSG_MOUSE_MOVE:
      return ProcessMouse(message, delta, value);
    case KEY_UP:
      return ProcessKeyUp(message, value, key);
    case KEY_DOWN:
      if (g.editingEdit != nullptr) return true;
      if (key != nullptr && g.hotKeyModifier != nullptr && g.hotKeyModifier->IsModifierKey(*key)) {
        return g.hotKeyModifier->SetModifierState(*key, true);
      }
      return key != nullptr && HoldKeyPress(*key);
    case KEY_REPEAT:
      return key != nullptr && *key >= 0 && static_cast<size_t>(*key) < heldKeys_.size() && heldKeys_.test(*key);
    default:
      // Unbound keys (kind 0) and unknown kinds are not taken.
      return false;
  }
}

bool CXUI_Manager::ProcessMouse(int32_t message, POINT3INT delta, int32_t value) {
  CXUI_Globals& g = Globals();
  CXUI_Edit* keepEdit = g.editingEdit != nullptr && g.editingEdit->KeepFocus() ? g.editingEdit : nullptr;
  CXUI_Wnd* focusBefore = g.focused;
  if (message == MSG_BUTTON_DOWN) {
    CXUI_Wnd* hit = PickTopWnd(g.mousePos, true);
    if (hit != nullptr) hit->FireEvent(ON_PICK_UP);
    if (keepEdit != nullptr) {
      VFocus(keepEdit);
    } else if (g.focused != g.editingEdit) {
      CXUI_Edit::SetEditingEdit(nullptr);
    }
  }
  bool handled = false;
  // A copy: scripts run by the windows may open or close windows.
  const WndList windows = activeList_;
  for (CXUI_Wnd* window : windows) {
    int32_t code = value;
    if (window->VPeekEvent(message, delta, code)) {
      handled = true;
      break;
    }
    if (window->IsModal()) break;
  }
  if (focusBefore != nullptr && focusBefore != g.focused && !handled && g.focused != nullptr &&
      g.mouseOver == nullptr && message == MSG_BUTTON_DOWN) {
    g.focused->VLoseFocus(false);
  }
  if (!g.mouseClaimed) g.mouseOver = nullptr;
  g.mousePos = g.mousePos + delta;
  if (message == MSG_BUTTON_UP) {
    if (g.config != nullptr && value == BUTTON_LEFT) g.config->FireEvent(ON_AFTER_L_BTN_UP);
    if (g.config != nullptr && value == BUTTON_RIGHT) g.config->FireEvent(ON_AFTER_R_BTN_UP);
    g.pickedIcon = tagIconRecord();
  }
  if (message == MSG_BUTTON_DOWN && !handled && g.editingEdit == nullptr) {
    handled = RunKeyScript(std::to_wstring(-value));
  }
  return handled;
}

bool CXUI_Manager::HoldKeyPress(int32_t key) {
  if (key < 0 || static_cast<size_t>(key) >= heldKeys_.size()) return false;
  const bool held = std::any_of(activeList_.begin(), activeList_.end(), [](const CXUI_Wnd* window) {
    return HoldsKeys(*window);
  });
  heldKeys_.set(static_cast<size_t>(key), held);
  return held;
}

bool CXUI_Manager::ProcessKeyUp(int32_t message, int32_t value, const int32_t* key) {
  CXUI_Globals& g = Globals();
  // Its press was held by a box: the release is the box's too, even when
  // the box has gone since. A key pressed before the box came keeps its
  // release for the game.
  bool held = false;
  if (key != nullptr && *key >= 0 && static_cast<size_t>(*key) < heldKeys_.size()) {
    held = heldKeys_.test(static_cast<size_t>(*key));
    heldKeys_.reset(static_cast<size_t>(*key));
  }
  if (key != nullptr) {
    int32_t code = *key;
    if (g.editingEdit != nullptr && g.editingEdit->VPeekEvent(message, POINT3INT(), code)) return true;
    if (g.hotKeyModifier != nullptr && g.hotKeyModifier->IsModifierKey(*key)) {
      return g.hotKeyModifier->SetModifierState(*key, false);
    }
    const WndList windows = activeList_;
    for (CXUI_Wnd* window : windows) {
      code = *key;
      if (window->VPeekEvent(message, POINT3INT(), code)) return true;
      if (HoldsKeys(*window) || window->IsModal()) return held;
    }
    if (held) return true;
    if (g.focused != nullptr && g.editingEdit != nullptr) return true;
  }
  if (g.editingEdit == nullptr) RunGlobalHotKey(std::to_wstring(value));
  return false;
}

CXUI_Wnd* CXUI_Manager::PickTopWnd(POINT3INT point, bool bringToFront) {
  CXUI_Wnd* hit = nullptr;
  for (CXUI_Wnd* window : activeList_) {
    if (!window->PassEvent() && win32::PtInRect(window->HitRect(), win32::POINT{point.x, point.y})) {
      hit = window;
      break;
    }
    if (window->IsModal()) break;
  }
  if (hit != nullptr && bringToFront) {
    RemoveFromActive(hit);
    AddActive(hit);
  }
  return hit;
}

bool CXUI_Manager::RunGlobalHotKey(const std::wstring& name) {
  if (globalHotKeysBlocked_) return false;
  return RunKeyScript(name);
}

bool CXUI_Manager::CreateImeWindows(void* window, void* instance) {
  CS::CCSIME& single = CS::CCSIME::SingleLine();
  CS::CCSIME& multi = CS::CCSIME::MultiLine();
  const LogSink log = Globals().logSink;
  const bool singleMade = single.Create(static_cast<ime::HWND>(window), instance, 512, 0, log);
  if (singleMade) {
    for (const uint32_t key : {ime::VK_RETURN, ime::VK_TAB, ime::VK_UP, ime::VK_DOWN}) {
      single.RegisterKeyHandler(key, &ImeKeyCallback);
    }
  }
  const bool multiMade = multi.Create(static_cast<ime::HWND>(window), instance, 512, ime::WS_CHILD | ime::ES_WANTRETURN | ime::ES_MULTILINE, log);
  if (multiMade) {
    multi.RegisterKeyHandler(ime::VK_TAB, &ImeKeyCallback);
  }
  single.SetPassCompositionStart(false);
  multi.SetPassCompositionStart(false);
  return singleMade && multiMade;
}

CS::CCSIME& CXUI_Manager::ActiveIme() const {
  const CXUI_Wnd* edit = Globals().editingEdit;
  return edit == nullptr || edit->VType() == TYPE_EDIT ? CS::CCSIME::SingleLine() : CS::CCSIME::MultiLine();
}

bool CXUI_Manager::VProcessWindowMessage(void* window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam,
                                         bool& handled) {
  CXUI_Globals& g = Globals();
  CXUI_Wnd* edit = g.editingEdit;
  if (edit == nullptr) return false;
  CS::CCSIME* target = nullptr;
  if (edit->VType() == TYPE_EDIT) target = &CS::CCSIME::SingleLine();
  if (edit->VType() == TYPE_EDIT_MULTI) target = &CS::CCSIME::MultiLine();
  if (target == nullptr) return false;
  // A first press only: a key held since before the typing began (a walk)
  // repeats here, and its release must still reach the game.
  if (message == ime::WM_KEYDOWN && (static_cast<uint32_t>(lparam) & kPreviousStateBit) == 0) {
    editKeys_.set(wparam & 0xFF);
  }
  // The release of a key pressed before the typing began is not the edit's:
  // the Enter whose press opened a chat line sends nor ends the line.
  if (message == ime::WM_KEYUP && !editKeys_.test(wparam & 0xFF)) return false;
  if (!target->FilterMessage(static_cast<ime::HWND>(window), message, wparam, lparam, false, handled)) return false;
  if (g.editingEdit != nullptr && g.editingEdit != edit) {
    g.editingEdit->VSyncText();
    return true;
  }
  return false;
}

bool CXUI_Manager::TakeEditKey(uint32_t virtualKey, bool down) {
  if (virtualKey >= editKeys_.size() || !editKeys_.test(virtualKey)) return false;
  if (!down) editKeys_.reset(virtualKey);
  return true;
}

CXUI_Wnd* CXUI_Manager::FocusedEdit() const { return Globals().editingEdit; }

bool CXUI_Manager::WindowTakesKey(int32_t key) const {
  const std::wstring keyText = std::to_wstring(static_cast<uint32_t>(key));
  for (const CXUI_Wnd* window : activeList_) {
    if (window->AnswersKey(keyText)) return true;
    if (HoldsKeys(*window) || window->IsModal()) return false;
  }
  return false;
}

bool CXUI_Manager::ReleaseEditFocus() {
  CXUI_Globals& g = Globals();
  if (g.editingEdit != nullptr && g.editingEdit == g.focused) g.focused->VLoseFocus(false);
  CXUI_Edit::SetEditingEdit(nullptr);
  return true;
}

}  // namespace XUI
