// The cash shop's goods pictures: the icon in the player's look, the gold
// and part marks, the goods marks and the greyed icon of goods the player's
// character cannot wear.
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/trade/ClassBit.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/ResourceVariants.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Draws a goods cell's pictures from the definitions of the items in the goods. The icon's image
// cell is shifted for items whose look depends on class or gender, and the gold, part and goods
// marks are child windows switched on when they apply. EquipTest compares the goods with the local
// player and greys icon and part mark if the character is refused. Cells are reused, so most
// drawing starts by hiding what the last goods left; SetGoodsMark does not and needs a cleared
// cell.
constexpr uint16_t kAbilEquipPos = 5002;
constexpr uint16_t kAbilEquipSlot = 5004;
constexpr uint16_t kGoodsAbilGender = 5005;
constexpr uint16_t kAbilGrade = 5019;
constexpr uint16_t kAbilLookByClass = 59000;
constexpr uint16_t kAbilLookByGender = 59001;
constexpr uint16_t kGoodsAbilClassMask = 2024;
constexpr int32_t kGoldGrade = 34;
// Goods of this kind are not worn: no part mark.
constexpr uint8_t kUnwornKind = 3;
// Classes from this number on are of the second class group.
constexpr int32_t kSecondGroupClass = 51;
// An item with this value suits both genders. RefusesPlayer lets a greater value through at once,
// without looking at the class.
constexpr int32_t kGoodsAnyGender = 3;

// The part image's cell of an equip position bit.
int32_t PartCell(int32_t iEquipPos) {
  // The whole value must equal one of the bits: 8, which is bit 3, gives cell 5, while 24, bits 3
  // and 4 together, gives 0 and so no part mark.
  switch (static_cast<uint32_t>(iEquipPos)) {
    case 1u << 6: return 1;
    case 1u << 20: return 2;
    case 1u << 21: return 3;
    case 1u << 22: return 4;
    case 1u << 3: return 5;
    case 1u << 24: return 6;
    case 1u << 23: return 7;
    case 1u << 4: return 8;
    default: return 0;
  }
}

// Whether the first defined item refuses the player's gender or class; none
// when its row is missing from the item table.
bool RefusesPlayer(const tagCashShopGoods& kGoods, const CUnit& kPlayer, bool& bDecided) {
  const auto& kItems = Kt::TSingleton<CTableDataManager>::Instance().Table<11>();
  const int32_t iGender = kPlayer.GetAbil(3);
  const int32_t iClass = kPlayer.GetAbil(2);
  bDecided = true;
  // The first item with a definition settles the answer, since each path after the null check
  // returns; later items are not looked at.
  for (const auto& [iItemNo, iCount] : kGoods.kItems) {
    const CItemDef* pkDef = ItemDefOf(iItemNo);
    if (pkDef == nullptr) continue;
    const auto kRow = kItems.find(tagTBL_KEY<int>(iItemNo));
    if (kRow == kItems.end()) {
      // Tells the caller that the returned false is no verdict, so that EquipTest stops before it
      // sets any grey by it.
      bDecided = false;
      return false;
    }
    const int32_t iItemGender = pkDef->GetAbil(kGoodsAbilGender);
    if (iItemGender > kGoodsAnyGender) return false;
    if (iItemGender != kGoodsAnyGender && iItemGender != iGender) return true;
    // The item's mask has a bit for each class allowed; a player whose bit is not in it is
    // refused.
    if ((static_cast<uint64_t>(pkDef->GetAbil64(kGoodsAbilClassMask)) & ClassBit(iClass)) == 0) return true;
    const bool bFirstGroup = kRow->second.m45[0] > 0;
    const bool bSecondGroup = kRow->second.m45[1] > 0;
    if (bFirstGroup && bSecondGroup) return false;
    // Here at most one group is set. With only the first set, class 60 is refused and class 10 is
    // not; with only the second it is the other way round. With neither set nobody is refused.
    return iClass >= kSecondGroupClass ? bFirstGroup : bSecondGroup;
  }
  // A goods without any defined item counts as decided and not refused.
  return false;
}

}  // namespace

void lwCashShop::DrawGoodsIcon(XUI::CXUI_Wnd* pkIcon, const tagCashShopGoods& kGoods, float fScale, int32_t iSize) {
  if (pkIcon == nullptr) return;
  // Without an image path the icon is put back to a single cell, its goods number is removed and
  // it is hidden, so nothing of the former goods stays on it.
  if (kGoods.kIconPath.empty()) {
    pkIcon->SetUVInfo(XUI::SUVInfo(1, 1, 1));
    pkIcon->SetImgSize(POINT2(iSize, iSize));
    pkIcon->SetDefaultImgName(std::wstring());
    pkIcon->SetScale(fScale);
    pkIcon->VSetLocation3(pkIcon->Location(), true);
    pkIcon->SetInvalidate(true);
    pkIcon->ClearCustomData();
    pkIcon->VVisible(false);
    return;
  }
  const int32_t iColumns = kGoods.abyLayout[0];
  const int32_t iRows = kGoods.abyLayout[1];
  // The size is that of the whole image, of which one cell is shown: 4 columns and 2 rows at size
  // 32 make 128 by 64.
  pkIcon->SetImgSize(POINT2(iColumns * iSize, iRows * iSize));
  pkIcon->SetDefaultImgName(kGoods.kIconPath);
  bool bByClass = false;
  bool bByGender = false;
  int32_t iGender = 0;
  // One item with a class or gender look is enough for the whole goods. The gender comes from the
  // last item bound to 1 or 2 and stays 0 if there is none.
  for (const auto& [iItemNo, iCount] : kGoods.kItems) {
    const CItemDef* pkDef = ItemDefOf(iItemNo);
    if (pkDef == nullptr) continue;
    bByClass = bByClass || pkDef->GetAbil(kAbilLookByClass) != 0;
    bByGender = bByGender || pkDef->GetAbil(kAbilLookByGender) != 0;
    const int32_t iItemGender = pkDef->GetAbil(kGoodsAbilGender);
    if (iItemGender == 1 || iItemGender == 2) iGender = iItemGender;
  }
  int32_t iIndex = kGoods.abyLayout[2];
  // The two shifts add up when the goods depends on both class and gender.
  if (bByClass) iIndex += FirstResourceVariant(iGender);
  if (bByGender) iIndex += SecondResourceVariant(iGender);
  pkIcon->SetUVInfo(XUI::SUVInfo(iColumns, iRows, iIndex));
  pkIcon->SetScale(fScale);
  pkIcon->VSetLocation3(pkIcon->Location(), true);
  pkIcon->SetInvalidate(true);
  pkIcon->ClearCustomData();
  // The icon carries the goods number itself, apart from the one on its cell.
  pkIcon->SetCustomData(&kGoods.iGoodsNo, sizeof kGoods.iGoodsNo);
  pkIcon->VVisible(true);
}

void lwCashShop::DrawGoodsIconAndGold(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods, float fScale,
                                      int32_t iSize) {
  DrawGoodsIcon(FindChild(pkCell, L"IMG_ICON"), kGoods, fScale, iSize);
  XUI::CXUI_Wnd* pkGold = FindChild(pkCell, L"IMG_GOLD");
  if (pkGold == nullptr) return;
  // Hidden first, so a cell that showed a gold goods before loses the mark; a single item of the
  // gold grade brings it back.
  pkGold->VVisible(false);
  for (const auto& [iItemNo, iCount] : kGoods.kItems) {
    const CItemDef* pkDef = ItemDefOf(iItemNo);
    if (pkDef != nullptr && pkDef->GetAbil(kAbilGrade) == kGoldGrade) {
      pkGold->VVisible(true);
      return;
    }
  }
}

void lwCashShop::DrawPartsImage(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods) {
  XUI::CXUI_Wnd* pkParts = FindChild(pkCell, L"IMG_PARTS");
  if (pkParts == nullptr) return;
  pkParts->VVisible(false);
  if (kGoods.kItems.empty()) return;
  // The first item alone decides the part mark, even in a goods of several items.
  const CItemDef* pkDef = ItemDefOf(kGoods.kItems.front().first);
  if (pkDef == nullptr || kGoods.byKind == kUnwornKind) return;
  const int32_t iEquipPos = pkDef->GetAbil(kAbilEquipPos);
  // The mark is given only if the item's two equip abilities hold the same value.
  if (iEquipPos != pkDef->GetAbil(kAbilEquipSlot)) return;
  const int32_t iCell = PartCell(iEquipPos);
  if (iCell == 0) return;
  pkParts->SetUVIndex(iCell);
  pkParts->VVisible(true);
}

// Greys goods the player's character cannot wear. The overlay is hidden before the other windows
// are checked, so it does not stay on when one of them or the player is missing.
void lwCashShop::EquipTest(XUI::CXUI_Wnd* pkCell, int32_t /*iValue*/, const tagCashShopGoods& kGoods,
                           bool bHideOverlay) {
  XUI::CXUI_Wnd* pkOverlay = FindChild(pkCell, L"SFRM_EQUIP_TEST");
  if (pkOverlay == nullptr) return;
  pkOverlay->VVisible(false);
  XUI::CXUI_Wnd* pkParts = FindChild(pkCell, L"IMG_PARTS");
  const CUnit* pkPlayer = LocalPlayerUnit();
  XUI::CXUI_Wnd* pkIcon = FindChild(pkCell, L"IMG_ICON");
  if (pkParts == nullptr || pkPlayer == nullptr || pkIcon == nullptr) return;
  // The icon loses its grey before the test, so an undecided goods is drawn in normal colours.
  pkIcon->SetGrayScale(false);
  bool bDecided = false;
  const bool bRefused = RefusesPlayer(kGoods, *pkPlayer, bDecided);
  if (!bDecided) return;
  // The flag holds back just the overlay; the grey below is set either way. The goods list uses it
  // like this.
  pkOverlay->VVisible(bRefused && !bHideOverlay);
  pkIcon->SetGrayScale(bRefused);
  pkParts->SetGrayScale(bRefused);
}

// This only switches marks on, so the cell's marks must have been hidden before, as
// ClearGoodsElement does. A mark of 0 or above 7 shows nothing.
void lwCashShop::SetGoodsMark(XUI::CXUI_Wnd* pkCell, const tagCashShopGoods& kGoods) {
  const uint8_t byMark = kGoods.byMark;
  if (byMark == 1) ShowChild(pkCell, L"IMG_NEW", true);
  if (byMark == 2) ShowChild(pkCell, L"IMG_COOL", true);
  if (byMark >= 3 && byMark <= 6) {
    if (XUI::CXUI_Wnd* pkMark = FindChild(pkCell, L"IMG_MARK")) {
      // Marks 3 to 6 become the image's cells 1 to 4.
      pkMark->SetUVIndex(byMark - 2);
      pkMark->VVisible(true);
    }
  }
  if (byMark == 7) {
    if (XUI::CXUI_Wnd* pkMark = FindChild(pkCell, L"IMG_MARK2")) {
      // This mark has no fixed image: a script gives the file name for the mark's number.
      pkMark->SetDefaultImgName(UNI(CallScriptString("CashShopItemMarkFileName", int32_t{byMark})));
      pkMark->VVisible(true);
    }
  }
}
