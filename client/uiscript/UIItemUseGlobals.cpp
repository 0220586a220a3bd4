/*
 * Runs the windows in which one item is used on another, and draws item icons for scripts. A drop
 * stores the target's position on the icon and is checked at once; a refused one empties the icon.
 * The use button later reads that stored position, looks up the item to be used by its number,
 * sends both positions and closes the window. Positions and numbers live in the windows' custom
 * data, so nothing is kept here between calls.
 */
#include "client/uiscript/UIItemUseGlobals.h"

#include <string>

#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/units/CAbilObject.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr int32_t kEnchantItemKind = 75;
constexpr int32_t kRepairMaterialKind = 77;
constexpr int32_t kNoTarget = 403076;

// Said when the position a dropped icon holds yields no item.
constexpr int32_t kNoItemThere = 2851;
// In this region a failed upgrade check on a drop gives a warning line instead of a message box.
constexpr int32_t kNoPlusUpgradeRegion = 7;

void CommonBox(int32_t textNo) { CallScript("CommonMsgBoxByTextTable", textNo, 1); }

void Refuse(XUI::CXUI_Wnd* icon, int32_t textNo) {
  // Emptied so that a later click on the use button finds no target.
  icon->ClearCustomData();
  CommonBox(textNo);
}

// The position an icon keeps; the null position without one.
SItemPos StoredPosition(const XUI::CXUI_Wnd* icon) {
  SItemPos position;
  // The size must match exactly, so data of another size reads as no position.
  if (icon->GetCustomDataSize() == sizeof position) icon->CopyCustomDataTo(&position, sizeof position);
  return position;
}

int32_t StoredNumber(const XUI::CXUI_Wnd* window) {
  int32_t number = 0;
  // Data of another size reads as 0, which callers take as no item.
  if (window->GetCustomDataSize() == sizeof number) window->CopyCustomDataTo(&number, sizeof number);
  return number;
}

// Where the first item of the number lies, when it is of the kind; else
// the text number telling why not (missing, wrong kind).
int32_t FindUsableItem(int32_t itemNo, int32_t kind, int32_t missingNo, SItemPos& position) {
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  if (!UIScriptServices().FindInventoryItem(itemNo, position) || definition == nullptr) return missingNo;
  // The wrong-kind text directly follows the missing one: 1290 and 1291 for enchant items, 1288
  // and 1289 for repair materials. 0 means usable.
  return definition->GetAbil(5019) == kind ? 0 : missingNo + 1;
}

// The item dropped on the icon; false when nothing was dropped, and with
// the icon emptied and the refusal said when no item lies where it points.
bool DroppedItem(XUI::CXUI_Wnd* icon, QdBase_Item& item) {
  // The position is read only after the drop has succeeded, because it is taken from the icon's
  // data.
  if (icon == nullptr || !UIScriptServices().DropCursorIcon(icon)) return false;
  const SItemPos position = StoredPosition(icon);
  if (position == SItemPos()) return false;
  if (UIScriptServices().HasInventory() && UIScriptServices().InventoryItemAt(position, item)) return true;
  Refuse(icon, kNoItemThere);
  return false;
}

// The item level of the target within the range the window's packet holds
// (its type, then the lowest and the highest level); a window without the
// range limits nothing.
bool WithinLevelRange(const XUI::CXUI_Wnd* window, int32_t level) {
  Kt::Stream range;
  window->GetCustomDataAsPacket(range);
  uint16_t type = 0;
  int32_t lowest = 0;
  int32_t highest = 0;
  // Values are popped in the order they were written; the type is read only to reach the levels
  // behind it. Both ends count as inside: 10 to 20 accepts 10 and 20.
  if (!range.Pop(type) || !range.Pop(lowest) || !range.Pop(highest)) return true;
  return level >= lowest && level <= highest;
}

void SendUse(uint16_t type, const SItemPos& used, const SItemPos& target, XUI::CXUI_Wnd* window) {
  Kt::Stream packet(type);
  // The used item goes before the target; both positions have the same type, so swapping them
  // would still compile.
  packet.Push(used);
  packet.Push(target);
  UIScriptServices().SendPacket(packet);
  lwUIWnd(window).CloseParent();
}

}  // namespace

namespace UIItemUseGlobals {

void Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "ClickEnchantItemUseButton", &ClickEnchantItemUseButton);
  def(L, "ClickRepairItemUseButton", &ClickRepairItemUseButton);
  def(L, "OnMouseUpEnchantItemUseIcon", &OnMouseUpEnchantItemUseIcon);
  def(L, "OnMouseUpRepairItemUseIcon", &OnMouseUpRepairItemUseIcon);
  def(L, "DrawIconToItemNo", &DrawIconToItemNo);
  def(L, "ItemSelfProcessIconToolTip", &ItemSelfProcessIconToolTip);
  def(L, "GetDropRes", &GetDropRes);
  def(L, "GetItemResData", &GetItemResData);
}

void ClickEnchantItemUseButton(lwUIWnd button) {
  XUI::CXUI_Wnd* parent = button.GetWnd() != nullptr ? button.GetWnd()->Parent() : nullptr;
  // The window holding the button keeps the enchant item's number, and its target icon keeps a
  // position. A missing window or number ends the click without a message, an empty target with
  // one.
  const int32_t itemNo = parent != nullptr ? StoredNumber(parent) : 0;
  XUI::CXUI_Wnd* target = itemNo != 0 ? parent->GetControl(L"ICN_TARGET") : nullptr;
  if (target == nullptr) return;
  const SItemPos targetPosition = StoredPosition(target);
  if (targetPosition == SItemPos()) {
    CommonBox(kNoTarget);
    return;
  }
  if (!UIScriptServices().HasInventory()) return;
  SItemPos used;
  // A nonzero result is the refusal's text number, so the body runs only when the item cannot be
  // used.
  if (const int32_t refusal = FindUsableItem(itemNo, kEnchantItemKind, 1290, used)) {
    CommonBox(refusal);
    return;
  }
  SendUse(kEnchantItemUsePacket, used, targetPosition, button.GetWnd());
}

void ClickRepairItemUseButton(lwUIWnd button) {
  XUI::CXUI_Wnd* parent = button.GetWnd() != nullptr ? button.GetWnd()->Parent() : nullptr;
  XUI::CXUI_Wnd* target = parent != nullptr ? parent->GetControl(L"ICN_TARGET") : nullptr;
  XUI::CXUI_Wnd* material = parent != nullptr ? parent->GetControl(L"ICN_MATERIAL") : nullptr;
  if (target == nullptr || material == nullptr) return;
  const SItemPos targetPosition = StoredPosition(target);
  // The material icon keeps an item number, unlike the target icon, which keeps a position. The
  // inventory is searched for that number below, so the position sent is the one found at the
  // click.
  const int32_t materialNo = StoredNumber(material);
  if (targetPosition == SItemPos() || materialNo == 0) {
    CommonBox(kNoTarget);
    return;
  }
  if (!UIScriptServices().HasInventory()) return;
  SItemPos used;
  if (const int32_t refusal = FindUsableItem(materialNo, kRepairMaterialKind, 1288, used)) {
    CommonBox(refusal);
    return;
  }
  SendUse(kRepairItemUsePacket, used, targetPosition, button.GetWnd());
}

void OnMouseUpEnchantItemUseIcon(lwUIWnd icon) {
  XUI::CXUI_Wnd* window = icon.GetWnd();
  QdBase_Item item;
  if (!DroppedItem(window, item)) return;
  // Comes before the general check so that this region's own text is the one shown; the return
  // keeps a second refusal from following.
  if (Kt::TextServiceRegion() == kNoPlusUpgradeRegion && !UIScriptServices().CanPlusUpgrade(item)) {
    window->ClearCustomData();
    UIScriptServices().AddWarnData(TTW(59002), 1, 0);
    return;
  }
  const int32_t itemNo = window->Parent() != nullptr ? StoredNumber(window->Parent()) : 0;
  // 0 accepts the drop, and the icon keeps its position for the button. Without a parent window
  // the check receives item number 0.
  if (const int32_t refusal = UIScriptServices().CanUseEnchantItem(itemNo, item)) Refuse(window, refusal);
}

void OnMouseUpRepairItemUseIcon(lwUIWnd icon) {
  XUI::CXUI_Wnd* window = icon.GetWnd();
  QdBase_Item item;
  if (!DroppedItem(window, item)) return;
  const CAbilObject* definition = UIScriptServices().ItemDef(item.ItemNo());
  // The first reason that applies is the only one said, and the definition is tested first because
  // the later branches read it. A target that passes them all stays on the icon for the repair
  // button.
  if (definition == nullptr) {
    Refuse(window, 460034);
  } else if ((definition->GetAbil(5009) & 0x2000) != 0) {
    Refuse(window, 1219);
  } else if (item.Count() == definition->GetAbil(5014)) {
    Refuse(window, 1220);
  } else if (window->Parent() != nullptr && !WithinLevelRange(window->Parent(), definition->GetAbil(2025))) {
    Refuse(window, 22027);
  }
}

void DrawIconToItemNo(lwUIWnd image, int32_t itemNo, float scale, lwPoint2F centre) {
  auto* target = dynamic_cast<XUI::CXUI_Image*>(image.GetWnd());
  if (target == nullptr) return;
  // Set before SetItemIconImage, which does the scaling.
  target->SetScaleCenter(centre.GetX(), centre.GetY());
  SetItemIconImage(*target, itemNo, scale);
}

void ItemSelfProcessIconToolTip(lwUIWnd icon) {
  const XUI::CXUI_Wnd* window = icon.GetWnd();
  if (window == nullptr) return;
  const POINT3INT at = window->TotalLocation();
  // An icon that holds no position passes the null position on.
  UIScriptServices().ShowItemToolTip(StoredPosition(window), POINT2(at.x, at.y));
}

bool SetItemIconImage(XUI::CXUI_Wnd& window, int32_t itemNo, float scale) {
  XUI::ResourceHandle texture = 0;
  XUI::SUVInfo cells;
  if (itemNo == 0 || !UIScriptServices().ItemIconImage(itemNo, texture, cells)) {
    // On failure the old picture is removed, so the window does not go on showing the previous
    // item.
    window.SetDefaultImgName(std::wstring());
    window.SetInvalidate(true);
    return false;
  }
  window.SetDefaultImg(texture);
  window.SetUVInfo(cells);
  // The picture's size too: an image laid out without one draws nothing.
  window.VSetSize(POINT2(40 * cells.U, 40 * cells.V), false);
  // The size is worked out anew from 40 units per cell, so scales of repeated calls do not
  // multiply: U 2 and V 1 give 80 by 40 before scaling.
  window.SetImgSize(POINT2(40 * cells.U, 40 * cells.V));
  // Scaled in place: the scaling moves the window, which goes back.
  if (scale != 1.0f) {
    const POINT3INT at = window.Location();
    window.VScale(scale);
    window.VSetLocation3(at, true);
  }
  window.SetInvalidate(true);
  return true;
}

lwWString GetDropRes(int32_t itemNo) {
  if (itemNo < 0 || itemNo > kLastResourceItemNo) return lwWString();
  const CAbilObject* definition = UIScriptServices().ItemDef(itemNo);
  std::wstring path;
  // The path is found through the resource number in ability 2071; each failed step gives an empty
  // string.
  if (definition == nullptr || !UIScriptServices().ResourcePath(definition->GetAbil(2071), path)) return lwWString();
  return lwWString(path);
}

bool ResourceRowOf(int32_t itemNo, tagTblDefRes& row) {
  // Here the item number itself is the row number, not the one from ability 2071. The bounds are
  // tested before the table is asked.
  return itemNo >= 0 && itemNo <= kLastResourceItemNo && UIScriptServices().ResourceRow(itemNo, row);
}

bool GetItemResData(int32_t itemNo, lwItemResData data) {
  tagTblDefRes row;
  // The item needs a definition as well as a row, though only the row is handed over. On failure
  // data is not set.
  if (UIScriptServices().ItemDef(itemNo) == nullptr || !ResourceRowOf(itemNo, row)) return false;
  data.Set(row);
  return true;
}

}  // namespace UIItemUseGlobals
