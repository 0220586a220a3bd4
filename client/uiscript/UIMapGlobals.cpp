/*
 * Opens, fills and places the map windows for scripts, and answers their questions about map
 * numbers. OnCallCenterMiniMap first asks BigMapRefusal, then closes the big map or has FillBigMap
 * set it up; the battle square has its own path without that check. The big map's owner GUID and
 * g_bBigMapTargetMode are the state that ties these steps together: opening sets both, and
 * SendBigMapTeleport later finds the item through the GUID. The lookups at the end answer an
 * unknown map number with 0 or an empty text.
 */
#include "client/uiscript/UIMapGlobals.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/tables/DefString.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

bool g_bBigMapTargetMode = false;

void SetBigMapTargetMode(bool on) { g_bBigMapTargetMode = on; }

// The owner GUID was put on the map by FillBigMap and names the item. The item is looked up again
// here, so its present position is sent even if it was moved while the map was open. The early
// returns send nothing and leave the map open.
int32_t SendBigMapTeleport(const NiPoint3& target) {
  constexpr uint16_t kItemTeleport = 17721;
  CUnit* player = UIScriptServices().PlayerUnit();
  const QdInventory* inventory = player != nullptr ? player->GetInven() : nullptr;
  XUI::CXUI_Wnd* bigMap = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_BIG_MAP");
  if (inventory == nullptr || bigMap == nullptr || bigMap->OwnerGuid().IsNull()) return 0;
  QdBase_Item item;
  SItemPos position;
  // A result of 0 means the item was found.
  if (inventory->GetItemByGuid(bigMap->OwnerGuid(), item, position, false) != 0) return 0;
  Kt::Stream packet(kItemTeleport);
  // The push order is the packet's layout: item position, time stamp, then x, y and z.
  packet.Push(position);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  packet.Push(target.x);
  packet.Push(target.y);
  packet.Push(target.z);
  UIScriptServices().SendPacket(packet);
  bigMap->VClose();
  return 0;
}

namespace {

constexpr int32_t kNoMinimapMap = 9010801;
constexpr int32_t kAlwaysOpenMap = 9018200;

// The open window, activated when it is not.
XUI::CXUI_Wnd* ActivateMapWindow(const char* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindOpen(UNI(id));
  return window != nullptr ? window : UIWindowGlobals::ActivateUI(id, false, nullptr).GetWnd();
}

void MapWarning(int32_t number) { UIScriptServices().AddWarnData(TTW(number), 1, 0); }

// A missing control is skipped, so callers can pass GetControl's result unchecked.
void ShowControl(XUI::CXUI_Wnd* control, bool show) {
  if (control != nullptr) control->VVisible(show);
}

// The description's text sits on the big map's bottom edge.
void SetBottomText(XUI::CXUI_Wnd* bigMap, XUI::CXUI_Wnd* description, const std::wstring& text) {
  // The text is set before it is measured, because the height comes from the control's own text.
  // On a map 600 high, a text 20 high is placed at y 580. Both windows must be non-null.
  description->VSetText(text);
  const int32_t height = Qd2DString::CalcTextSize(description->StyleText(), -1, false).y;
  description->VSetLocation(description->Location().x, bigMap->Height() - height, true);
}

// Why the big map may not open here: a text number, 0 when it may, -1 for
// a silent stop.
int32_t BigMapRefusal() {
  // The first reason that applies decides, so the order of the tests matters. A positive result is
  // a text number that the caller shows as a warning.
  QdUIScriptServices& services = UIScriptServices();
  const int32_t mapNo = services.WorldMapNo();
  float worldTime = 0.0f;
  // Only whether the world time can be had counts here; its value plays no part.
  if (!services.WorldTime(worldTime)) return -1;
  const int32_t attr = services.GroundAttr();
  // The script function is called only when the ground has bit 0x4.
  if ((attr & 0x4) != 0 && CallLuaFuncBool("IsDefenceMode")) return 98;
  if (services.ShowProgressMap()) return -1;
  // Any one of the bits 0x1, 0x8 and 0x200000 is enough to need a minimap image. The next test
  // compares the whole value: 9 is refused even with an image, while 1 with an image goes on.
  if ((attr & 0x200009) != 0 && !services.WorldHasMiniMapImage()) return 665;
  if (attr == 9 || attr == 0x48009) return 665;
  if (mapNo == 0) return -1;
  return mapNo == kNoMinimapMap ? 665 : 0;
}

// The caller must have checked that there is a player unit, as it is used here without a test.
// Outside game type 256 the text is empty.
std::wstring EmporiaClickText() {
  if (UIScriptServices().ContentGameType() != 256) return std::wstring();
  CUnit* player = UIScriptServices().PlayerUnit();
  // Any value other than 1 counts as red.
  const bool blue = player->GetAbil(505) == 1;
  std::wstring text = TTW(blue ? 76020 : 76021);
  const std::wstring emoticon = UIScriptServices().SystemEmoticon(blue ? "EMPORIA_CORE_BLUE" : "EMPORIA_CORE_RED");
  const std::wstring key = L"#SYSEMOTICON#";
  const size_t at = text.find(key);
  // Only the first place-holder is replaced; a text without one is shown unchanged.
  if (at != std::wstring::npos) text.replace(at, key.size(), emoticon);
  return text;
}

// Emporia ground outweighs the PvP mode. On emporia ground the click text shows without the close
// button and tab text; in PvP mode 2 or 128 elsewhere all three are hidden; otherwise all three
// show.
void FillBigMap(XUI::CXUI_Wnd* bigMap, const Kt::GUID& target, int32_t eventParam) {
  const bool emporia = (UIScriptServices().GroundAttr() & 32) != 0;
  const int32_t pvpMode = UIScriptServices().PvPGameMode();
  const bool pvpView = pvpMode == 2 || pvpMode == 128;
  UIScriptServices().MarkBigMapOpened(*bigMap);
  bigMap->SetEventParam(eventParam);
  SetBigMapTargetMode(target.IsNotNull());
  // Written even when null, so that a map opened without a target drops the item of an earlier
  // opening and SendBigMapTeleport stops at its null check.
  bigMap->SetOwnerGuid(target);
  XUI::CXUI_Wnd* tab = bigMap->GetControl(L"FRM_TAB_DESCRIPTION");
  XUI::CXUI_Wnd* click = bigMap->GetControl(L"FRM_CLICK_DESCRIPTION");
  ShowControl(click, emporia || !pvpView);
  ShowControl(bigMap->GetControl(L"BTN_CLOSE"), !emporia && !pvpView);
  ShowControl(tab, !emporia && !pvpView);
  if (click == nullptr) return;
  if (!emporia) {
    SetBottomText(bigMap, click, TTW(target.IsNotNull() ? 1940 : 650));
  } else if (UIScriptServices().PlayerUnit() != nullptr) {
    SetBottomText(bigMap, click, EmporiaClickText());
  }
}

}  // namespace

namespace UIMapGlobals {

// The strings are the names that scripts call, so changing one breaks those scripts, while the C++
// functions can be renamed freely.
void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "OnCallCenterMiniMap", &OnCallCenterMiniMap);
  def(L, "OnCallBattleSquareMiniMap", &OnCallBattleSquareMiniMap);
  def(L, "OnCloseCenterMiniMap", &OnCloseCenterMiniMap);
  def(L, "ShowMiniMap", &ShowMiniMap);
  def(L, "CallMapInfo", &CallMapInfo);
  def(L, "ChangeMapInfo", &ChangeMapInfo);
  def(L, "GetMapNameW", &GetMapNameW);
  def(L, "GetMapKey", &GetMapKey);
  def(L, "GetMapAttrByNo", &GetMapAttrByNo);
  def(L, "GetMiniMapPath", &GetMiniMapPath);
  def(L, "GetMapNoFromNpcName", &GetMapNoFromNpcName);
  def(L, "IsOpenGroundByNo", &IsOpenGroundByNo);
}

void OnCallCenterMiniMap(lwGUID target, int32_t eventParam) {
  // The refusal is tested before the toggle, so where the map may not open, this call does not
  // close an open one either.
  const int32_t refusal = BigMapRefusal();
  if (refusal != 0) {
    if (refusal > 0) MapWarning(refusal);
    return;
  }
  XUI::CXUI_Wnd* bigMap = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_BIG_MAP");
  // Without a target the call works as a toggle. With one, an open map stays and is filled again
  // for the new target.
  if (bigMap != nullptr && target.IsNil()) {
    bigMap->VClose();
    return;
  }
  if (bigMap == nullptr) bigMap = UIWindowGlobals::ActivateUI("SFRM_BIG_MAP", false, nullptr).GetWnd();
  if (bigMap != nullptr) FillBigMap(bigMap, target.GetGUID(), eventParam);
}

void OnCallBattleSquareMiniMap() {
  XUI::CXUI_Wnd* bigMap = ActivateMapWindow("SFRM_BIG_MAP");
  if (bigMap == nullptr) return;
  bigMap->VSetLocation(bigMap->Location().x, 0, true);
  UIScriptServices().MarkBigMapOpened(*bigMap);
  bigMap->SetEventParam(0);
  // The null owner and the cleared mode belong together: they remove the target of an earlier
  // opening.
  bigMap->SetOwnerGuid(Kt::GUID());
  SetBigMapTargetMode(false);
  ShowControl(bigMap->GetControl(L"FRM_TAB_DESCRIPTION"), false);
  if (XUI::CXUI_Wnd* click = bigMap->GetControl(L"FRM_CLICK_DESCRIPTION")) SetBottomText(bigMap, click, TTW(799230));
  XUI::CXUI_Wnd* info = ActivateMapWindow("FRM_BS_INFO");
  if (info == nullptr) return;
  // The windows are stacked downwards from the map at y 0. With a map 600 high and an info window
  // 50 high, the info window sits at 601 and the point window at 650, overlapping it by one pixel.
  info->VSetLocation(info->Location().x, bigMap->Location().y + bigMap->Height() + 1, true);
  if (XUI::CXUI_Wnd* point = ActivateMapWindow("FRM_BS_MY_POINT")) {
    point->VSetLocation(point->Location().x, info->Location().y + info->Height() - 1, true);
  }
}

void OnCloseCenterMiniMap(lwUIWnd window) {
  if (XUI::CXUI_Wnd* target = window.GetWnd()) {
    target->ClearCustomData();
    // Puts the window back to y 48, since the battle square moves the big map to 0. The target
    // mode is cleared below even without a window.
    target->VSetLocation(target->Location().x, 48, true);
  }
  SetBigMapTargetMode(false);
}

void ShowMiniMap(lwUIWnd window) {
  XUI::CXUI_Wnd* target = window.GetWnd();
  if (target == nullptr) return;
  // One active window of the three is enough to leave the given window as it is; it is hidden only
  // when none is active.
  for (const wchar_t* id : {L"FRM_MINIMAP", L"MiniMapMini", L"FRM_GAMING_RANDOM"}) {
    if (XUI::CXUI_Manager::Instance().FindActive(id) != nullptr) return;
  }
  target->VVisible(false);
}

void CallMapInfo(int32_t mapNo) {
  if (mapNo <= 0) return;
  // Stored before the window is activated, so that whatever runs on activation already finds the
  // new number.
  UIScriptServices().SetInfoMapNo(mapNo);
  UIWindowGlobals::ActivateUI("FRM_WORLDMAP_INFORMATION", false, nullptr);
}

// The name takes two lookups, map number to name number and that to text. If either fails, the
// window keeps its old text.
void ChangeMapInfo(int32_t mapNo) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindOpen(L"MapInfo");
  int32_t nameNo = 0;
  const wchar_t* name = nullptr;
  if (window == nullptr || !UIScriptServices().MapNameNo(mapNo, nameNo)) return;
  if (::GetDefString(nameNo, name) && name != nullptr) window->VSetText(name);
}

lwWString GetMapNameW(int32_t mapNo) { return lwWString(BuildValueText(mapNo)); }

int32_t GetMapKey(int32_t mapNo) {
  UIMapInfo info;
  return UIScriptServices().MapInfo(mapNo, info) ? info.openGroundKey : 0;
}

int32_t GetMapAttrByNo(int32_t mapNo) {
  UIMapInfo info;
  return UIScriptServices().MapInfo(mapNo, info) ? info.attr : 0;
}

lwWString GetMiniMapPath(int32_t mapNo) {
  UIMapInfo info;
  // Either bit, 0x1 or 0x400, gives the same empty path as an unknown map.
  if (!UIScriptServices().MapInfo(mapNo, info) || (info.attr & 0x401) != 0) return lwWString(L"");
  return lwWString(UIScriptServices().MiniMapPath(info.keyName));
}

int32_t GetMapNoFromNpcName(lwWString name) { return UIScriptServices().MapNoFromNpcName(name.GetWString()); }

bool IsOpenGroundByNo(int32_t mapNo) {
  // Without a player even the always-open map counts as closed.
  if (UIScriptServices().PlayerUnit() == nullptr) return false;
  return mapNo == kAlwaysOpenMap || UIScriptServices().IsOpenGround(mapNo);
}

}  // namespace UIMapGlobals
