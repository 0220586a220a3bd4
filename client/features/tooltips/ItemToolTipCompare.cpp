#include "client/features/tooltips/ItemToolTipCompare.h"

#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

bool CompareWithEquipped = false;

namespace {

constexpr int32_t kNoCompareType = 64;
constexpr int32_t kNoCompareKind = 75;

bool IsJobSkillTool(int32_t itemNo) {
  const CItemDef* def = FindItemDef(itemNo);
  return def != nullptr && def->GetAbil(12000) != 0;
}

// The worn item to compare with; false when the player may not wear the
// item, wears nothing there, or either item is of a kind never compared.
bool FindComparedItem(const QdBase_Item& item, const CItemDef& def, QdBase_Item& worn) {
  CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr || (def.GetAbil(5005) & player->GetAbil(3)) == 0) return false;
  if (!FindWornInSameSlot(player, def, worn)) return false;
  if (IsJobSkillTool(worn.ItemNo()) || IsJobSkillTool(item.ItemNo())) return false;
  return !def.IsType(kNoCompareType) && def.GetAbil(5019) != kNoCompareKind;
}

// Beside the first tooltip when the cursor and that tooltip are shown. The
// cursor window is drawn where the mouse is and its own location never
// moves, so the mouse gives its place.
POINT2 WornToolTipPosition(POINT2 position) {
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* cursor = windows.FindActive(L"Cursor");
  XUI::CXUI_Wnd* first = windows.FindActive(L"ToolTip2");
  if (cursor == nullptr || first == nullptr) return position;
  const POINT3INT at = XUI::Globals().mousePos;
  return POINT2(at.x + cursor->Width() + first->Width(), at.y + cursor->Height());
}

// The player's gender shares a bit with the item's gender limit and the
// player's class bit is in its class limit (a class of 0 has no bit).
bool PlayerMayWear(const CItemDef& def, const CUnit& player) {
  if ((def.GetAbil(5005) & player.GetAbil(3)) == 0) return false;
  const int32_t classNo = player.GetAbil(2);
  const uint64_t classBit = classNo > 0 && classNo < 64 ? uint64_t{1} << classNo : 0;
  return (static_cast<uint64_t>(def.GetAbil64(2024)) & classBit) != 0;
}

}  // namespace

void ShowItemToolTipCompare(const QdBase_Item* item, POINT2 position, const IntKey& options) {
  const ToolTipSource& source = EmptyToolTipSource();
  if (item == nullptr) return;
  const CItemDef* def = FindItemDef(item->ItemNo());
  if (def == nullptr) return;
  CompareWithEquipped = false;
  if (def->IsType(32)) {
    CallItemToolTip(item, position, source, nullptr, nullptr, 0, options, 0);
    return;
  }
  QdBase_Item worn;
  CompareWithEquipped = FindComparedItem(*item, *def, worn);
  CallItemToolTip(item, position, source, nullptr, nullptr, 0, options, CompareWithEquipped ? 0 : 1);
  if (CompareWithEquipped) {
    CallItemToolTip(&worn, WornToolTipPosition(position), EmptyToolTipSource(), "ToolTip_Equip",
                    TTW(40060).c_str(), 0, options, 0);
  }
  CompareWithEquipped = false;
}

void ShowItemToolTipBesideWorn(const QdBase_Item& item, POINT2 position, uint8_t setFlag) {
  ShowItemToolTipBesideWorn(item, position, setFlag, EmptyToolTipSource());
}

void ShowItemToolTipBesideWorn(const QdBase_Item& item, POINT2 position, uint8_t setFlag,
                               const ToolTipSource& source) {
  CompareWithEquipped = true;
  CallItemToolTip(&item, position, source, nullptr, nullptr, setFlag, IntKey(0), 1);
  CompareWithEquipped = false;
  ShowWornCompareToolTip(item.ItemNo());
}

void ShowWornCompareToolTip(int32_t itemNo) {
  const CItemDef* def = FindItemDef(itemNo);
  CUnit* player = UIScriptServices().PlayerUnit();
  if (def == nullptr || player == nullptr || !PlayerMayWear(*def, *player)) return;
  QdBase_Item worn;
  if (!FindWornInSameSlot(player, *def, worn)) return;
  CallItemToolTip(&worn, WornToolTipPosition(POINT2(0, 0)), EmptyToolTipSource(), "ToolTip_Equip",
                  TTW(40060).c_str(), 0, IntKey(0), 1);
}

bool MakeItemExtendText(const QdBase_Item& /*item*/, std::wstring& /*body*/, const ToolTipSource& /*source*/,
                        std::wstring& /*title*/, bool /*hideGrade*/, uint8_t /*setFlag*/,
                        const IntKey& /*options*/) {
  return false;
}
