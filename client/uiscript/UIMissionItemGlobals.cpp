/*
 * Serves the mission and dungeon windows with item lookups, reward icons, tooltips and the use of
 * a hidden-portal scroll. The item shown travels in a control's custom data: the layout puts it
 * there, and the functions read it back as an item record, a number or a position. Player, bag and
 * item definitions come from UIScriptServices, and an item number of 0 stands for no item
 * throughout. The portal itself is opened by a script function, called after the level check has
 * passed.
 */
#include "client/uiscript/UIMissionItemGlobals.h"

#include <algorithm>

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr int32_t kDefenceItemKind = 128;

// The first bag item of the defence kind whose ability 5023 is the mark.
int32_t FirstDefenceItem(int32_t mark) {
  QdUIScriptServices& services = UIScriptServices();
  // Without a player unit there is no bag to search, and the scripts get 0 as they do for no
  // match.
  if (services.PlayerUnit() == nullptr) return 0;
  for (int32_t itemNo : services.BagItemNumbers()) {
    const CAbilObject* definition = services.ItemDef(itemNo);
    if (definition != nullptr && definition->GetAbil(5019) == kDefenceItemKind && definition->GetAbil(5023) == mark) {
      return itemNo;
    }
  }
  return 0;
}

// Needs a non-null window; one without a parent is its own top.
const XUI::CXUI_Wnd* TopWindow(const XUI::CXUI_Wnd* window) {
  while (window->Parent() != nullptr) window = window->Parent();
  return window;
}

template <typename T>
bool ReadCustom(const XUI::CXUI_Wnd* window, T& value) {
  // The size must match exactly before anything is copied, so on false the value keeps what the
  // caller put in it.
  return window != nullptr && window->GetCustomDataSize() == sizeof value && window->CopyCustomDataTo(&value, sizeof value);
}

}  // namespace

namespace UIMissionItemGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "GetDefence7RelayItem", &GetDefence7RelayItem);
  def(L, "GetDefence7PointCopyItem", &GetDefence7PointCopyItem);
  def(L, "GetMissionCashItemNo", &GetMissionCashItemNo);
  def(L, "DrawMissionRewardItem", &DrawMissionRewardItem);
  def(L, "OnCallMissionRewardItemToolTip", &OnCallMissionRewardItemToolTip);
  def(L, "UseHiddenItem", &UseHiddenItem);
}

int32_t GetDefence7RelayItem() { return FirstDefenceItem(210); }

int32_t GetDefence7PointCopyItem() { return FirstDefenceItem(216); }

int32_t GetMissionCashItemNo() {
  QdUIScriptServices& services = UIScriptServices();
  const int32_t stageNo = CallScriptInt("GetDefenceStageNo");
  // A player in no party counts as a party of one: a member count of 0 is passed as 1, a count of
  // 4 as 4.
  return services.DefenceStageCashItem(services.MissionNo(), std::max(services.PartyMemberCount(), 1), stageNo);
}

void DrawMissionRewardItem(lwUIWnd image) {
  auto* target = dynamic_cast<XUI::CXUI_Image*>(image.GetWnd());
  if (target == nullptr) return;
  QdBase_Item item;
  image.GetCustomDataAsSItem(item);
  // An empty record hides the image, yet the icon is still set so that the picture of an earlier
  // reward does not remain.
  target->VVisible(item.ItemNo() != 0);
  UIItemUseGlobals::SetItemIconImage(*target, item.ItemNo(), 1.0f);
  target->SetInvalidate(true);
}

void OnCallMissionRewardItemToolTip(lwUIWnd window, bool textToolTip) {
  const XUI::CXUI_Wnd* control = window.GetWnd();
  if (control == nullptr) {
    NiLogger(8, "kControl is NULL");
    return;
  }
  QdBase_Item item;
  window.GetCustomDataAsSItem(item);
  const POINT3INT location = control->TotalLocation();
  const POINT2 at(location.x, location.y);
  // An empty record can still have a tooltip, but only when the caller asks for the text kind; the
  // last argument tells the two kinds apart.
  if (item.ItemNo() == 0 || item.Count() == 0) {
    if (textToolTip) UIScriptServices().ShowItemRecordToolTip(item, at, true);
    return;
  }
  const SEnchantInfo& enchant = item.EnchantInfo();
  // In the coin changer the period stored in the enchant data is set on this local copy as its use
  // time, so that the tooltip can show it. The control's own data is unchanged.
  if (TopWindow(control)->ID() == L"SFRM_COIN_CHANGER" && enchant.GetUseTimePeriod() != 0) {
    item.SetUseTime(enchant.GetUseTimeUnit(), enchant.GetUseTimePeriod());
  }
  if (item.ItemNo() != kNoToolTipItemNo) UIScriptServices().ShowItemRecordToolTip(item, at, false);
}

void UseHiddenItem(lwUIWnd box) {
  XUI::CXUI_Wnd* window = box.GetWnd();
  int32_t itemNo = 0;
  SItemPos position;
  if (window == nullptr || !ReadCustom(window->GetControl(L"FRM_MESSAGE"), itemNo) || itemNo == 0) return;
  // The result is not tested: without a stored position the default-constructed one is passed on.
  ReadCustom(window->GetControl(L"BTN_OK"), position);
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (definition == nullptr || player == nullptr) return;
  const int32_t level = player->GetLevel();
  const int32_t lowest = definition->GetAbil(2025);
  const int32_t highest = definition->GetAbil(563);
  // A limit of 0 leaves that end open. With lowest 50 and highest 0, level 49 gets the warning and
  // level 50 or above goes on; both limits are inclusive.
  if ((lowest > 0 && lowest > level) || (highest > 0 && highest < level)) {
    UIScriptServices().AddWarnData(TTW(22027), 1, 0);
    return;
  }
  // Null unless the player's actor is available for an action; the scroll is then not used and no
  // message appears.
  if (IActionActor* actor = UIScriptServices().PlayerActorInAction()) {
    CallScript("World_ScrollPortal_Action", "Hidden", lwActor(actor), position.x, position.y);
  }
}

}  // namespace UIMissionItemGlobals
