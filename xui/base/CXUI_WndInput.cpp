// How an input message travels through a window tree and which events it
// fires.
#include <string>

#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "platform/crt/Integer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/WndType.h"
#include "xui/manager/CXUI_HotKeyModifier.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/widgets/CXUI_Config.h"

namespace XUI {
bool CXUI_Wnd::VPeekEvent(int32_t message, POINT3INT movement, int32_t& code) {
  if (!visible_ || closed_ || !enabled_) {
    VSetMouseDown(false);
    return false;
  }
  int32_t key = code;
  // Without a translation hook the key stays as it is.
  if (translateKeys_ && message == MSG_KEY_UP && Globals().translateKeyHook != nullptr) {
    key = Globals().translateKeyHook(code);
  }
  if (VisitChildren([&](CXUI_Wnd* child) { return child->VPeekEvent(message, movement, key); })) return true;
  return HandleInput(message, movement, key);
}

bool CXUI_Wnd::HandleInput(int32_t message, POINT3INT movement, int32_t code) {
  if (!visible_) return false;
  CXUI_Globals& g = Globals();
  doubleClick_ = false;
  int32_t event = EVENT_NONE;
  bool handled = false;
  const bool inside = IsMouseOver();
  switch (message) {
    case MSG_BUTTON_DOWN:
      if (!inside) {
        VSetMouseDown(false);
        break;
      }
      if (!enabled_) {
        handled = true;
        break;
      }
      if (!VCheckInputTime(MSG_BUTTON_DOWN)) {
        VSetMouseDown(false);
        return false;
      }
      PlayButtonSound(code);
      if (code == BUTTON_LEFT) {
        VFocus(this);
        VSetMouseDown(true);
        const uint32_t now = Kt::TimeGetTime();
        if (g.IsDoubleClick(g.lastClickTime, pressPosition_, now)) {
          event = ON_L_BTN_DBL_DOWN;
          g.lastClickTime = 0;
          doubleClick_ = true;
          handled = true;
          break;
        }
        g.lastClickTime = now;
        event = ON_L_BTN_DOWN;
        pressPosition_ = g.mousePos;
        if (!clickedWhileTwinkling_ && VType() != 4) clickedWhileTwinkling_ = true;
      } else if (code == BUTTON_RIGHT) {
        event = ON_R_BTN_DOWN;
      }
      if (VClickTextLink(code, POINT2(g.mousePos.x, g.mousePos.y), doubleClick_)) return true;
      handled = true;
      break;
    case MSG_BUTTON_UP:
      if (!inside) {
        if (code == BUTTON_LEFT) VSetMouseDown(false);
        break;
      }
      if (!VCheckInputTime(MSG_BUTTON_UP)) return true;
      if (enabled_) {
        if (code == BUTTON_LEFT) {
          VSetMouseDown(false);
          event = ON_L_BTN_UP;
        } else if (code == BUTTON_RIGHT) {
          event = ON_R_BTN_UP;
        }
      }
      handled = true;
      break;
    case MSG_MOUSE_MOVE:
      if (!inside) {
        if (g.mouseOver == this) FireEvent(ON_MOUSE_OUT);
        VSetMouseDown(false);
        break;
      }
      if (!enabled_ || noFocus_) break;
      g.mouseClaimed = true;
      handled = true;
      if (g.mouseOver != this) {
        if (g.mouseOver != nullptr) {
          g.mouseOver->FireEvent(ON_MOUSE_OUT);
          g.mouseOver->VSetMouseDown(false);
        }
        g.mouseOver = this;
        PlayButtonSound(1);
        event = ON_MOUSE_OVER;
      }
      if (mouseDown_) DragMove(DragTarget(), movement);
      if (movement.z != 0) {
        event = movement.z > 0 ? ON_WHEEL_UP : ON_WHEEL_DOWN;
        handled = false;
      }
      wheel_ = movement.z;
      break;
    case MSG_KEY_UP:
      if (!enabled_) break;
      return RunKeyScript(std::to_wstring(static_cast<uint32_t>(code)));
    default:
      return true;
  }
  const bool fired = FireEvent(event);
  return !passEvent_ && (handled || fired);
}

void CXUI_Wnd::PlayButtonSound(int32_t code) {
  const CXUI_Globals& g = Globals();
  const int32_t type = VType();
  if (g.config == nullptr || (type != TYPE_BUTTON && type != TYPE_CHECK_BUTTON)) return;
  std::wstring path;
  if (g.config->GetSound(buttonType_, code, path) && g.mediaPlayer != nullptr) g.mediaPlayer->VPlayByPath(path);
}

CXUI_Wnd* CXUI_Wnd::DragTarget() {
  for (CXUI_Wnd* w = this; w != nullptr; w = w->parent_) {
    const int32_t type = w->VType();
    if (type == TYPE_ICON || type == TYPE_LIST) return nullptr;
    if (w->canDrag_) return w;
  }
  return nullptr;
}

void CXUI_Wnd::DragMove(CXUI_Wnd* target, POINT3INT movement) {
  if (target == nullptr) return;
  POINT3INT p = target->location_ + movement;
  if (target->parent_ == nullptr) {
    target->VSetLocation3(p, true);
    return;
  }
  const POINT2 own = target->VGetSize();
  const int32_t parentWidth = target->parent_->Width();
  const int32_t parentHeight = target->parent_->Height();
  if (p.x < 0) {
    p.x = 0;
  } else if (p.x + own.x > parentWidth) {
    p.x = parentWidth - own.x;
  }
  if (p.y < 0) {
    p.y = 0;
  } else if (p.y + own.y > parentHeight) {
    p.y = parentHeight - own.y;
  }
  target->VSetLocation3(p, true);
  target->SetInvalidate(true);
}

namespace {

// A key script's name: the key's, after the names of the modifiers held.
std::wstring KeyScriptName(const std::wstring& keyText) {
  const CXUI_Globals& g = Globals();
  if (g.hotKeyModifier != nullptr && g.hotKeyModifier->AnyModifierDown()) {
    return g.hotKeyModifier->GetModifierPrefix() + keyText;
  }
  return keyText;
}

}  // namespace

bool CXUI_Wnd::AnswersKey(const std::wstring& keyText) const {
  if (!visible_ || closed_ || !enabled_ || eventsEnded_) return false;
  if (namedScripts_.count(KeyScriptName(keyText)) != 0) return true;
  for (const CXUI_Wnd* child : children_) {
    if (child->parent_ == this && !child->disposed_ && child->AnswersKey(keyText)) return true;
  }
  return false;
}

bool CXUI_Wnd::RunKeyScript(const std::wstring& keyText) {
  CXUI_Globals& g = Globals();
  if (g.scriptHook == nullptr || eventsEnded_) return false;
  const auto found = namedScripts_.find(KeyScriptName(keyText));
  if (found == namedScripts_.end()) return false;
  if (!VCheckInputTime(crt::_wtoi(keyText.c_str()))) return true;
  WndDisposal::Busy busy;
  return g.scriptHook(MB(found->second), this);
}

bool CXUI_Wnd::VCheckInputTime(int32_t code) {
  if (!inputTimeCheck_ || inputInterval_ < 1 || code == 3 || code == 5) return true;
  const uint32_t now = Kt::TimeGetTime();
  const auto found = inputTimes_.find(code);
  if (found == inputTimes_.end()) {
    inputTimes_.emplace(code, now);
    return true;
  }
  const bool accepted = now - found->second > static_cast<uint32_t>(inputInterval_);
  if (accepted) found->second = now;
  return accepted;
}

bool CXUI_Wnd::VClickTextLink(int32_t button, POINT2 point, bool doubleClick) {
  const TextLinkHook hook = Globals().textLinkHook;
  if (hook == nullptr || textObject_ == nullptr) return false;
  const std::vector<StylePropertyList>& lists = textObject_->StyledText().PropertyLists();
  if (lists.empty()) return false;
  tagStyleChar hit;
  if (!textObject_->PickChar(point.x, point.y, hit)) return false;
  if (hit.iIndex < 0 || static_cast<size_t>(hit.iIndex) >= lists.size()) return false;
  WndDisposal::Busy busy;
  return hook(this, button, text_, lists[static_cast<size_t>(hit.iIndex)], doubleClick);
}

}  // namespace XUI
