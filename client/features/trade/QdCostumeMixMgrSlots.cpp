// The costume mix's five slots and their displays.
#include <string>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/features/trade/GachaConstants.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCostumeMixMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwPoint2F.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIWarnLines.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// Item ability whose value InsertSlotForMix requires to equal kCostumeInvType before an item may
// enter the mix.
constexpr uint16_t kAbilPrimaryInvType = 5015;
constexpr int32_t kCostumeInvType = 4;
constexpr int32_t kMixableTypes = 32 | 2;

XUI::CXUI_Wnd* SlotFrame(XUI::CXUI_Wnd* pkMix, int32_t iSlot) {
  return FindChild(pkMix, L"SFRM_RESOURCE_SLOT" + std::to_wstring(iSlot));
}

// A child the layout lacks is skipped silently, so one missing decoration does not stop the rest
// of a slot from being drawn.
void Show(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId, bool bShow) {
  if (XUI::CXUI_Wnd* pkChild = FindChild(pkParent, pcId)) pkChild->VVisible(bShow);
}

// A costume of a grade, fit for mixing; else the warning's text.
int32_t RefusalOf(const QdBase_Item& kItem, const CItemDef* pkDef) {
  // The null test has to stay first, because the other tests read the definition. A grade of 0 or
  // less refuses the item even when its type fits.
  if (pkDef == nullptr || pkDef->GetAbil(kAbilCostumeGrade) <= 0 ||
      pkDef->GetAbil(kAbilPrimaryInvType) != kCostumeInvType || !pkDef->IsType(kMixableTypes)) {
    return 790740;
  }
  // Expired use time refuses an item only in service region 1; in other regions the same item gets
  // 0 and may be mixed.
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == 1 && kItem.IsUseTimeOver()) return 790743;
  return 0;
}

}  // namespace

bool QdCostumeMixMgr::CallSlotItemToolTip(int32_t iSlot) const {
  CUnit* pkPlayer = LocalPlayerUnit();
  // The range test must come before Slot(iSlot), which indexes the array unchecked: -1 cast to
  // size_t would become a huge index.
  if (iSlot < 0 || iSlot >= kSlotCount || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return false;
  QdBase_Item kItem;
  if (pkPlayer->GetInven()->GetItem(Slot(iSlot).pos, kItem) != 0) return false;
  const POINT3INT kMouse = XUI::Globals().mousePos;
  const SEnchantInfo& kEnchant = kItem.EnchantInfo();
  UIScriptServices().ShowTimedItemNoToolTip(kItem.ItemNo(), POINT2(kMouse.x, kMouse.y),
                                            static_cast<int32_t>(kEnchant.GetUseTimeUnit()),
                                            static_cast<int32_t>(kEnchant.GetUseTimePeriod()));
  return true;
}

// Every check up to the search for an empty slot runs before anything is stored, so a refusal
// there leaves slots and points as they were.
bool QdCostumeMixMgr::InsertSlotForMix(XUI::CXUI_Wnd* pkIcon) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkIcon == nullptr || pkPlayer == nullptr) return false;
  // Mix groups are kept by class group: a class value of 50 asks for group 1, 51 for group 2.
  if (!Kt::TSingleton<QdGambleMachine>::Instance().HasMixGroups(pkPlayer->GetAbil(2) <= 50 ? 1 : 2)) {
    MessageBox(66);
    return false;
  }
  SItemPos kPos;
  QdBase_Item kItem;
  if (pkPlayer->GetInven() == nullptr || !pkIcon->CopyCustomDataTo(&kPos, sizeof kPos) ||
      pkPlayer->GetInven()->GetItem(kPos, kItem) != 0) {
    return false;
  }
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  if (const int32_t iRefusal = RefusalOf(kItem, pkDef); iRefusal != 0) {
    AddWarnDataTT(iRefusal, 0);
    return false;
  }
  // RefusalOf gives 0 only for a non-null definition, so pkDef can be read from here on.
  const int32_t iPoint = GradePoint(pkDef->GetAbil(kAbilCostumeGrade));
  for (const SCostumeMixSlot& kSlot : m_kSlots) {
    // The inventory position identifies the item, not its number: two items of the same number at
    // different positions may both be mixed.
    if (kSlot.pos == kPos) {
      MessageBox(790720);
      return false;
    }
  }
  // Takes the lowest empty slot. With slots 0 and 1 filled the search stops at 2; reaching 5 means
  // that none is free.
  int32_t iSlot = 0;
  while (iSlot < kSlotCount && m_kSlots[static_cast<size_t>(iSlot)].filled != 0) ++iSlot;
  if (iSlot == kSlotCount) {
    MessageBox(790721);
    return false;
  }
  // Stored before drawing, because DrawSlot takes the item number and the points from m_kSlots.
  m_kSlots[static_cast<size_t>(iSlot)] = SCostumeMixSlot{kItem, kPos, 1, iPoint};
  if (!DrawSlot(iSlot)) {
    MessageBox(790723);
    return false;
  }
  if (!AddMixPoint(iPoint)) return false;
  // Going over the maximum only warns: the item stays in its slot and the call still succeeds.
  if (m_iMaxMixPoint < m_iCurMixPoint) AddWarnDataTT(790725, 1);
  return true;
}

// The remaining items close up to the front, in their order.
bool QdCostumeMixMgr::RemoveSlot(XUI::CXUI_Wnd* pkIcon) {
  if (pkIcon == nullptr) return false;
  // An icon without a parent counts as slot 0. A build index outside 0 to 4 is refused before it
  // can index the array.
  const int32_t iSlot = pkIcon->Parent() != nullptr ? pkIcon->Parent()->BuildIndex() : 0;
  if (iSlot < 0 || iSlot >= kSlotCount) return false;
  SCostumeMixSlot& kSlot = m_kSlots[static_cast<size_t>(iSlot)];
  const CItemDef* pkDef = ItemDefOf(kSlot.item.ItemNo());
  if (pkDef == nullptr) return false;
  // Clearing the flag is what makes the packing loop below drop this slot; the item data itself is
  // left in place until then.
  kSlot.filled = 0;
  kSlot.mixPoint = 0;
  pkIcon->VVisible(false);
  // The points are looked up again from the grade, since the slot's own mixPoint was zeroed just
  // above.
  if (!AddMixPoint(-GradePoint(pkDef->GetAbil(kAbilCostumeGrade)))) return false;
  std::array<SCostumeMixSlot, kSlotCount> kPacked{};
  size_t uiNext = 0;
  // With slots 0, 1 and 2 filled and 1 removed, the old slot 2 moves to 1, uiNext ends at 2 and
  // slots 2 to 4 stay empty.
  for (const SCostumeMixSlot& kOld : m_kSlots) {
    if (kOld.filled != 0) kPacked[uiNext++] = kOld;
  }
  m_kSlots = kPacked;
  // All frames are emptied first because the loop below draws filled slots only; otherwise the
  // frame vacated by the shift would keep its old icon.
  ClearAllSlotUI();
  for (size_t i = 0; i < uiNext; ++i) {
    if (DrawSlot(static_cast<int32_t>(i))) continue;
    MessageBox(790723);
    return false;
  }
  return true;
}

bool QdCostumeMixMgr::IsInSlot(XUI::CXUI_Wnd* pkIcon) const {
  SItemPos kPos;
  if (pkIcon == nullptr || !pkIcon->CopyCustomDataTo(&kPos, sizeof kPos)) return false;
  for (const SCostumeMixSlot& kSlot : m_kSlots) {
    // The flag is tested too, since an empty slot still holds a position value that could happen
    // to match.
    if (kSlot.filled != 0 && kSlot.pos == kPos) return true;
  }
  return false;
}

// Fails only when the slot's icon is missing. The frame's other children are optional.
bool QdCostumeMixMgr::DrawSlot(int32_t iSlot) const {
  XUI::CXUI_Wnd* pkFrame = SlotFrame(MixWindow(), iSlot);
  XUI::CXUI_Wnd* pkIcon = FindChild(pkFrame, L"ICN_SLOT");
  if (pkIcon == nullptr) return false;
  const SCostumeMixSlot& kSlot = m_kSlots[static_cast<size_t>(iSlot)];
  pkIcon->VVisible(true);
  UIItemUseGlobals::DrawIconToItemNo(lwUIWnd(pkIcon), kSlot.item.ItemNo(), 1.0f, lwPoint2F(0.5f, 0.5f));
  SetChildText(pkFrame, L"FRM_POINT", std::to_wstring(kSlot.mixPoint));
  Show(pkFrame, L"IMG_EMPTY_ANI", false);
  Show(pkFrame, L"IMG_STROKE", true);
  return true;
}

// Changes windows only and leaves m_kSlots alone, which lets RemoveSlot call it between packing
// and redrawing.
bool QdCostumeMixMgr::ClearAllSlotUI() const {
  XUI::CXUI_Wnd* pkMix = MixWindow();
  if (pkMix == nullptr) return false;
  for (int32_t i = 0; i < kSlotCount; ++i) {
    XUI::CXUI_Wnd* pkFrame = SlotFrame(pkMix, i);
    Show(pkFrame, L"ICN_SLOT", false);
    SetChildText(pkFrame, L"FRM_POINT", L"0");
    Show(pkFrame, L"IMG_EMPTY_ANI", true);
    Show(pkFrame, L"IMG_STROKE", false);
  }
  return true;
}
