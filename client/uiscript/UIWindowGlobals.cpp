/*
 * Lets Lua scripts work the client's windows: strings from the script become wide IDs, and each
 * call is forwarded to the single window manager, the UI scene or the script services. Register
 * has to run on a Lua state before its scripts can reach these functions. Windows travel back to
 * the script as lwUIWnd handles, which may be nil, so functions that take a handle test it before
 * use. The code keeps no data of its own; open windows, focus, key states and flags live in the
 * shared objects it calls.
 */
#include "client/uiscript/UIWindowGlobals.h"

#include <lua.hpp>

#include <cstring>
#include <string>

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UIWindowPoints.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/DebugOutput.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace UIWindowGlobals {
namespace {

XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }

// A null text becomes an empty string and never reaches UNI, which is what lets callers pass an
// optional newName straight through.
std::wstring Wide(const char* text) { return text != nullptr ? UNI(text) : std::wstring(); }

// A null window gives null back, so lookups can be nested and tested once at the end.
XUI::CXUI_Wnd* ChildOf(XUI::CXUI_Wnd* window, const wchar_t* id) {
  return window != nullptr ? window->GetControl(id) : nullptr;
}

}  // namespace

lwUIWnd ActivateUI(const char* id, bool priority, const char* newName) {
  // Tested before Wide, which would turn a nil ID into an empty one and send that to the manager.
  if (id == nullptr) return lwUIWnd();
  XUI::CXUI_Wnd* window = Manager().Call(Wide(id), priority, Wide(newName));
  if (window == nullptr) NiLogger(9, "[lwActivateUI] Can't find ID=%s\n", id);
  return lwUIWnd(window, false);
}

// The number is set on the window after Call, which itself runs with its priority flag off and no
// new name.
lwUIWnd ActivateUIPriority(const char* id, int32_t priority) {
  if (id == nullptr) return lwUIWnd();
  XUI::CXUI_Wnd* window = Manager().Call(Wide(id), false, std::wstring());
  if (window != nullptr) {
    window->SetPriority(priority);
  } else {
    NiLogger(9, "[lwActivateUIPriority] Can't find ID=%s\n", id);
  }
  return lwUIWnd(window, false);
}

// The open test looks at id alone; newName matters only when a window is opened. A call that
// closes a window returns no window, just like a call that finds no layout, so a script cannot
// tell the two apart by the handle.
lwUIWnd CallUI(const char* id, bool priority, const char* newName) {
  if (id == nullptr) return lwUIWnd();
  const std::wstring wideId = Wide(id);
  XUI::CXUI_Wnd* open = nullptr;
  // open is filled in by IsActivate and is used only when that answers true.
  if (Manager().IsActivate(wideId, open)) {
    open->SetInvalidate(true);
    open->VClose();
    NiLogger(9, "[lwCallUI] Can't find ID=%s\n", id);
    return lwUIWnd();
  }
  XUI::CXUI_Wnd* window = Manager().Activate(wideId, priority, Wide(newName));
  if (window != nullptr) {
    window->SetInvalidate(true);
  } else {
    NiLogger(8, "Can't find ID='%s'", id);
  }
  return lwUIWnd(window, window != nullptr);
}

// Counts up from 0 until a name is free: with "Box0" and "Box1" open, "Box" opens as "Box2". The
// length limit leaves room for the largest uint32_t, which has 10 digits: 500 + 10 = 510
// characters.
lwUIWnd CloneAutoCallUI(const char* id, bool priority) {
  // The numbered name must fit its 511 characters, or the candidates would
  // stop changing; the active list is finite, so some number is then free.
  if (id == nullptr || std::strlen(id) > 500) return lwUIWnd();
  std::string name;
  for (uint32_t n = 0;; ++n) {
    name = std::string(id) + std::to_string(n);
    const XUI::CXUI_Wnd* instance = Manager().FindActive(UNI(name));
    // An instance that is still listed but already closed counts as free, so its number is used
    // again.
    if (instance == nullptr || instance->IsClosed()) break;
  }
  return CallUI(id, priority, name.c_str());
}

lwUIWnd CreateControl(const char* id) {
  if (id == nullptr) return lwUIWnd();
  return lwUIWnd(Manager().Create(Wide(id), true, std::wstring()), true);
}

lwUIWnd AddChildUI(lwUIWnd parent, const char* templateId, const char* childId, bool removeOnClose) {
  if (parent.IsNil() || templateId == nullptr || childId == nullptr) return lwUIWnd();
  return lwUIWnd(Manager().AddChildUI(parent.GetWnd(), Wide(templateId), Wide(childId), removeOnClose), false);
}

bool CloseUI(const char* id) {
  if (id == nullptr) return false;
  const std::wstring wideId = Wide(id);
  const bool closed = Manager().Close(wideId);
  // Runs whether or not a window was closed; the result of Close is kept beforehand so that the
  // script still receives it.
  UIScriptServices().FinishDistanceAction(wideId);
  return closed;
}

void CloseAllUI(bool reopenCursor) {
  NiLogger(17, "[lwUI] CloseAllUI\n");
  // Comes before CloseAll, while the windows to be recorded are still open.
  UIScriptServices().RecordSnapGroup(1);
  Manager().CloseAll();
  TheUIScene().ClearPositionBoundWnds();
  // Comes last, so that the new cursor window is not among those being closed.
  if (reopenCursor) Manager().Activate(L"Cursor", false, std::wstring());
}

void ReleaseAllControl() {
  NiLogger(17, "[lwUI] ReleaseAllUI\n");
  // The services let go of their map windows before the manager releases the controls.
  UIScriptServices().ReleaseMapWindows();
  Manager().ReleaseAllControl();
}

// Only looks among the active windows and opens nothing. A miss is logged, so a script that merely
// wants to know whether a window is open should ask IsUIWnd, which stays silent.
lwUIWnd GetUIWnd(const char* id) {
  if (id == nullptr) return lwUIWnd(nullptr, true);
  XUI::CXUI_Wnd* window = Manager().FindActive(Wide(id));
  if (window == nullptr) {
    NiLogger(9, "[lwGetUIWnd] Can't find ID=%s\n", id);
    return lwUIWnd();
  }
  return lwUIWnd(window, true);
}

bool IsUIWnd(const char* id) {
  XUI::CXUI_Wnd* window = nullptr;
  return id != nullptr && Manager().IsActivate(Wide(id), window);
}

// A window that is not active answers false, the same as one that is active but hidden.
bool IsVisible(const char* id) {
  const XUI::CXUI_Wnd* window = id != nullptr ? Manager().FindActive(Wide(id)) : nullptr;
  return window != nullptr && window->VIsVisible();
}

bool PickWnd(const char* id) { return id != nullptr && Manager().PickWnd(Wide(id)) != nullptr; }

// This registers the type as well as answering, so it changes state; IsExistUniqueType asks
// without registering.
bool CheckCalledUniqueUIType(const char* type) {
  return type != nullptr && XUI::CXUI_Wnd::RegisterUniqueType(Wide(type));
}

bool IsExistUniqueType(const char* type) {
  return type != nullptr && XUI::CXUI_Wnd::IsUniqueTypeRegistered(Wide(type));
}

// UIOn is the counterpart that brings the hidden windows back.
void UIOff(bool keepHidden) {
  win32::DebugOutput::WriteWide(L"UIOff\n");
  Manager().HideOthers(keepHidden);
}

void UIOn() {
  Manager().RestoreHidden();
  XUI::CXUI_Wnd* text =
      ChildOf(ChildOf(ChildOf(Manager().FindActive(L"FormHero"), L"SFRM_HPMP_BG"), L"FRM_LV"), L"FRM_LV_TEXT");
  // A missing window at any step of the path leaves text null, and the level is then not redrawn.
  if (text != nullptr) DrawPlayerLv(lwUIWnd(text, true));
}

// Ability 8 takes precedence when it is not 0 and is drawn in red through the colour tag;
// otherwise ability 1 is shown plain. With ability 8 at 30 and ability 1 at 75 the text is a red
// 30.
void DrawPlayerLv(lwUIWnd window) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (window.IsNil() || player == nullptr) return;
  const int32_t marked = player->GetAbil(8);
  window.GetWnd()->VSetText(marked != 0 ? L"{C=0xFFFF0000/}" + std::to_wstring(marked)
                                        : std::to_wstring(player->GetAbil(1)));
}

// DrawLevel returns a reference, so this assigns the scene's shared level: 0 while hidden, 3
// otherwise. No window is closed.
void HideUI(bool hide) { QdUIScene::DrawLevel() = hide ? 0 : 3; }

void HidePartUI(const char* id, bool hide) {
  if (id == nullptr) return;
  const std::wstring wideId = Wide(id);
  if (hide) {
    // The ID names the part and is also the only entry of its list, so ShowPart needs the same ID
    // to undo it.
    Manager().HidePart(wideId, {wideId});
  } else {
    Manager().ShowPart(wideId);
  }
}

bool SetEditFocus(const char* form, const char* control) {
  return form != nullptr && control != nullptr && Manager().SetEditFocus(Wide(form), Wide(control));
}

bool ClearEditFocus() {
  Manager().ReleaseEditFocus();
  return true;
}

lwUIWnd GetFocusedEdit() { return lwUIWnd(Manager().FocusedEdit(), true); }

void SendScriptEvent(const char* form, const char* control, const char* name) {
  if (form == nullptr || control == nullptr || name == nullptr) return;
  Manager().SendScriptEvent(Wide(form), Wide(control), Wide(name));
}

void RegistUIAction(lwUIWnd window, const char* script) {
  if (window.IsNil() || script == nullptr) return;
  // The scene receives the window's ID, not its pointer. CloseAllUI clears these bindings.
  TheUIScene().RegistPositionBoundWnd(window.GetWnd()->ID(), Wide(script));
}

// With raw the key is used as the key code itself, otherwise BoundKey translates it first. The
// answer is false while an edit has the focus, for raw keys too, and also when the keyboard state
// cannot be read.
bool KeyIsDown(int32_t key, bool raw) {
  bool down = false;
  bool wasDown = false;
  QdUIScriptServices& services = UIScriptServices();
  // Typing never triggers key bindings.
  if (Manager().FocusedEdit() != nullptr) return false;
  const int32_t code = raw ? key : services.BoundKey(key);
  return services.KeyboardState(code, down, wasDown) && down;
}

// True only on the change from down to up, not for a key that simply is not pressed. The key is
// taken as a code without BoundKey, and a focused edit does not suppress it.
bool KeyWasReleased(int32_t key) {
  bool down = false;
  bool wasDown = false;
  return key != 0 && UIScriptServices().KeyboardState(key, down, wasDown) && !down && wasDown;
}

void ReleaseAllKey() { UIScriptServices().ReleaseAllKeys(); }

void BlockGlobalHotKey(bool block) { Manager().SetGlobalHotKeyBlocked(block); }

void GlobalLBtnUp() {}

lwPoint2 GetScreenSize() { return lwPoint2(XUI::Globals().screenSize); }

// Takes a point of the 1024 x 768 layout and keeps its distance from the screen centre; on a
// screen of exactly that size the point comes back unchanged.
lwPoint2 GetDefaultLocation(int32_t x, int32_t y) {
  POINT2 at;
  CenterRelativePoint(at, POINT2(x, y));
  return lwPoint2(at.x, at.y);
}

lwPoint2 GetCursorPos() {
  const POINT3INT mouse = XUI::Globals().mousePos;
  return lwPoint2(mouse.x, mouse.y);
}

bool lwIsWideResolution(uint32_t width, uint32_t height) { return IsWideScreenRatio(width, height); }

void EnableUIOffscreenRendering(bool enable) { TheUIScene().SetUseOffscreen(enable); }

bool RegUIColor(int32_t number, uint32_t argb) { return Manager().RegUIColor(number, argb); }

uint32_t GetUIColor(int32_t number) { return Manager().GetUIColor(number); }

void ChangeUIColorSet() { Manager().VRefreshColor(); }

// Getter and setter in one: with set false, value is ignored and the current flag is returned.
bool IgnoreChannelUI(bool set, bool value) {
  bool& flag = UIScriptLayer().ignoreChannelUI;
  if (set) flag = value;
  return flag;
}

// Centres the text of moved on the width of base and leaves its y alone. With a base 200 wide, a
// text 80 wide and offset 0, a is 100, b is 40 and the new x is 60.
void MoveVCenterUI_TextBase(lwUIWnd base, lwUIWnd moved, int32_t offset) {
  if (base.IsNil() || moved.IsNil()) return;
  const int32_t a = base.GetSize().GetX() / 2;
  const int32_t b = (moved.GetTextSize().GetX() - offset) / 2;
  // A text as wide as the base or wider would start at 0 or left of it, so the window stays where
  // it is.
  if (a - b <= 0) return;
  XUI::CXUI_Wnd* window = moved.GetWnd();
  window->VSetLocation(POINT2(a - b, window->Location().y), true);
  window->SetInvalidate(true);
}

// Fits the height to the measured text and keeps the current width.
void SetUISizeForTextY(lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  const POINT2 text = Qd2DString::CalcTextSize(target->StyleText(), -1, false);
  target->VSetSize(POINT2(target->VGetSize().x, text.y), true);
  target->SetInvalidate(true);
}

// Returns how many buttons really changed: in a list of five rows with two already in the wanted
// state, the result is 3.
int32_t ChangeAllListChkBtn(const char* form, const char* list, const char* check, bool state) {
  if (form == nullptr || list == nullptr || check == nullptr) return 0;
  auto* items = dynamic_cast<XUI::CXUI_List*>(ChildOf(Manager().FindActive(Wide(form)), Wide(list).c_str()));
  // dynamic_cast turns null into null, so this one test covers a missing form, a missing list and
  // a control that is not a list.
  if (items == nullptr) return 0;
  const std::wstring checkId = Wide(check);
  int32_t changed = 0;
  for (XUI::tagListItem* item = items->FirstItem(); item != nullptr; item = items->NextItem(item)) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(ChildOf(item->pWnd, checkId.c_str()));
    // Rows without such a check button are skipped, and SetCheckState is not called on buttons
    // that already match.
    if (button == nullptr || button->GetCheckState() == state) continue;
    button->SetCheckState(state);
    ++changed;
  }
  return changed;
}

// Scripts find a function by the string given here, not by its C++ name, so changing a string
// breaks the scripts that call it. A new function needs its own line to become visible to them.
void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "ActivateUI", &ActivateUI);
  def(L, "ActivateUIPriority", &ActivateUIPriority);
  def(L, "CallUI", &CallUI);
  def(L, "CloneAutoCallUI", &CloneAutoCallUI);
  def(L, "CreateControl", &CreateControl);
  def(L, "AddChildUI", &AddChildUI);
  def(L, "CloseUI", &CloseUI);
  def(L, "CloseAllUI", &CloseAllUI);
  def(L, "ReleaseAllControl", &ReleaseAllControl);
  def(L, "GetUIWnd", &GetUIWnd);
  def(L, "IsUIWnd", &IsUIWnd);
  def(L, "IsVisible", &IsVisible);
  def(L, "PickWnd", &PickWnd);
  def(L, "CheckCalledUniqueUIType", &CheckCalledUniqueUIType);
  def(L, "IsExistUniqueType", &IsExistUniqueType);
  def(L, "UIOff", &UIOff);
  def(L, "UIOn", &UIOn);
  def(L, "DrawPlayerLv", &DrawPlayerLv);
  def(L, "HideUI", &HideUI);
  def(L, "HidePartUI", &HidePartUI);
  def(L, "SetEditFocus", &SetEditFocus);
  def(L, "ClearEditFocus", &ClearEditFocus);
  def(L, "GetFocusedEdit", &GetFocusedEdit);
  def(L, "SendScriptEvent", &SendScriptEvent);
  def(L, "RegistUIAction", &RegistUIAction);
  def(L, "KeyIsDown", &KeyIsDown);
  def(L, "KeyWasReleased", &KeyWasReleased);
  def(L, "ReleaseAllKey", &ReleaseAllKey);
  def(L, "BlockGlobalHotKey", &BlockGlobalHotKey);
  def(L, "GlobalLBtnUp", &GlobalLBtnUp);
  def(L, "GetScreenSize", &GetScreenSize);
  def(L, "GetDefaultLocation", &GetDefaultLocation);
  def(L, "GetCursorPos", &GetCursorPos);
  def(L, "lwIsWideResolution", &lwIsWideResolution);
  def(L, "EnableUIOffscreenRendering", &EnableUIOffscreenRendering);
  def(L, "RegUIColor", &RegUIColor);
  def(L, "GetUIColor", &GetUIColor);
  def(L, "ChangeUIColorSet", &ChangeUIColorSet);
  def(L, "IgnoreChannelUI", &IgnoreChannelUI);
  def(L, "MoveVCenterUI_TextBase", &MoveVCenterUI_TextBase);
  def(L, "SetUISizeForTextY", &SetUISizeForTextY);
  def(L, "ChangeAllListChkBtn", &ChangeAllListChkBtn);
}

}  // namespace UIWindowGlobals
