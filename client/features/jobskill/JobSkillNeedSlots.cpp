/*
 * Tracks which bag pieces the player has registered for each material need, keeping an item number
 * and a count in the custom data of every source icon. FillNeedSlot resets the slots and seeds
 * them from the bags. Count changes, dropped stacks and arrived split stacks then read that
 * record, limit the new count by the need and write it back. Each of those later writes is
 * followed by UpdateSourceButtons and RefreshNeedSlots, so the display follows the stored counts.
 * A grade need lets the player spread the count over several materials, while any other need is
 * filled at once through slot 0.
 */
#include "client/features/jobskill/JobSkillNeedSlots.h"

#include <algorithm>
#include <vector>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/features/jobskill/JobSkillControls.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillSlots.h"
#include "client/features/jobskill/SJobSkillSourceItem.h"
#include "client/script/InterfaceText.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/DefString.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillRules.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"

namespace {


// A non-zero valueB means that the need accepts several materials, listed from valueA and valueB;
// with zero, valueA is itself the item number.
bool IsGradeNeed(const RecipeMaterial& kNeed) { return kNeed.valueB != 0; }

QdInventory* PlayerInventory() {
  CUnit* pkUnit = JobSkillPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
}

// The size is compared before copying, so a missing icon, cleared data or data of another size
// reads as a default record, not as a partly filled one.
SJobSkillSourceItem StoredSource(const XUI::CXUI_Wnd* pkIcon) {
  SJobSkillSourceItem kSource;
  if (pkIcon == nullptr || pkIcon->GetCustomDataSize() != sizeof kSource ||
      !pkIcon->CopyCustomDataTo(&kSource, sizeof kSource)) {
    return SJobSkillSourceItem();
  }
  return kSource;
}

// The icon must not be null; callers test it first.
void StoreSource(XUI::CXUI_Wnd* pkIcon, const SJobSkillSourceItem& kSource) {
  pkIcon->SetCustomData(&kSource, sizeof kSource);
}

void ShowSourceButtons(XUI::CXUI_Wnd* pkSlot, bool bRegister, bool bDeregister) {
  if (XUI::CXUI_Wnd* pkRegister = pkSlot->GetControl(L"BTN_REG")) pkRegister->VVisible(bRegister);
  if (XUI::CXUI_Wnd* pkDeregister = pkSlot->GetControl(L"BTN_DEREG")) pkDeregister->VVisible(bDeregister);
}

// The slot itself must not be null: SourceIcon accepts null, but ShowSourceButtons does not.
void EmptySourceSlot(XUI::CXUI_Wnd* pkSlot) {
  if (XUI::CXUI_Wnd* pkIcon = SourceIcon(pkSlot)) pkIcon->ClearCustomData();
  ShowSourceButtons(pkSlot, false, false);
}

// Pieces registered over the frame's source slots, in 64 bits: slot data is
// the window's and may hold anything.
int64_t SourceSum(XUI::CXUI_Wnd* pkFrame) {
  int64_t i64Sum = 0;
  for (int32_t j = 0; j < SourceSlotCount(pkFrame); ++j) {
    XUI::CXUI_Wnd* pkSlot = SourceSlot(pkFrame, j);
    if (pkSlot != nullptr) i64Sum += StoredSource(SourceIcon(pkSlot)).iCount;
  }
  return i64Sum;
}

// A grade need has no single item to name, so its name is a text with the grade put in. Otherwise
// it is the item's name, or empty when the lookup fails.
std::wstring NeedName(const RecipeMaterial& kNeed) {
  if (IsGradeNeed(kNeed)) return Kt::vstring(TTW(799821)).Replace(L"#GRADE#", static_cast<int>(kNeed.valueB)).str();
  const wchar_t* pwcName = nullptr;
  return GetItemName(kNeed.valueA, pwcName) && pwcName != nullptr ? std::wstring(pwcName) : std::wstring();
}

// The need the frame's build index selects, when it asks for a grade.
bool GradeNeedOfFrame(const XUI::CXUI_Wnd* pkFrame, RecipeMaterial& kNeed) {
  const int32_t iIndex = pkFrame->BuildIndex();
  // The index comes from window data, so it is bounded before it reaches the recipe array.
  if (iIndex < 0 || iIndex >= kJobSkillNeeds) return false;
  // The need is copied before it is tested, so the caller's kNeed is overwritten even when the
  // answer is false for an unused need or one without a grade.
  kNeed = g_kJS3Recipe.material[iIndex];
  return kNeed.valueA != 0 && kNeed.valueB != 0;
}

// A count change of the scripts: the new count from the slot's, the sum of
// the need and the pieces held.
template <typename NewCount>
void ChangeSourceCount(XUI::CXUI_Wnd* pkFrame, XUI::CXUI_Wnd* pkIcon, NewCount newCount) {
  QdInventory* pkInven = PlayerInventory();
  RecipeMaterial kNeed;
  // Counts stay fixed while the create animation plays, and a need without a grade is refused here
  // because its count is not the player's to choose.
  if (IsCreateAnimationPlaying() || pkInven == nullptr || pkFrame == nullptr || pkIcon == nullptr ||
      !GradeNeedOfFrame(pkFrame, kNeed)) {
    return;
  }
  SJobSkillSourceItem kSource = StoredSource(pkIcon);
  const int64_t i64Have = pkInven->GetTotalCount(kSource.iItemNo, true);
  const int64_t i64Count = newCount(int64_t{kSource.iCount}, SourceSum(pkFrame), i64Have, int64_t{kNeed.count});
  // An unchanged count ends here, which spares the write and the redraw when a limit has already
  // been reached.
  if (i64Count == kSource.iCount) return;
  kSource.iCount = static_cast<int32_t>(i64Count);
  StoreSource(pkIcon, kSource);
  UpdateSourceButtons(pkFrame, kNeed);
  RefreshNeedSlots();
}

// The pieces the slot may still hold: the need less what the frame's other
// slots hold.
int64_t SourceRoom(XUI::CXUI_Wnd* pkFrame, const SJobSkillSourceItem& kSource, const RecipeMaterial& kNeed) {
  // The slot's own count is taken out of the sum because a registration replaces it. With a need
  // of 10 and slots holding 3 and 4, the first slot has room for 10 - (7 - 3) = 6. The lower bound
  // of 0 covers other slots that already hold more than the need.
  return std::max<int64_t>(int64_t{kNeed.count} - (SourceSum(pkFrame) - kSource.iCount), 0);
}

// The count replaces the slot's former one and is not added to it, so callers must limit it with
// SourceRoom first. The record is stored before the buttons are updated, since they are worked out
// from the stored counts.
void RegisterSourceCount(XUI::CXUI_Wnd* pkFrame, XUI::CXUI_Wnd* pkIcon, SJobSkillSourceItem kSource, int32_t iCount,
                         const RecipeMaterial& kNeed) {
  kSource.iCount = iCount;
  StoreSource(pkIcon, kSource);
  UpdateSourceButtons(pkFrame, kNeed);
  RefreshNeedSlots();
}

}  // namespace

// A frame without the builder counts as having no slots, so loops over the count do nothing.
int32_t SourceSlotCount(XUI::CXUI_Wnd* pkFrame) {
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkFrame->GetControl(L"BLD_SRC_SLOT"));
  return pkBuilder != nullptr ? pkBuilder->CopiesAcross() : 0;
}

XUI::CXUI_Wnd* SourceSlot(XUI::CXUI_Wnd* pkFrame, int32_t j) {
  return pkFrame->GetControl(L"FRM_SRC_SLOT" + std::to_wstring(j));
}

XUI::CXUI_Wnd* SourceIcon(XUI::CXUI_Wnd* pkSlot) {
  return pkSlot != nullptr ? pkSlot->GetControl(L"ICON_SRC_SLOT") : nullptr;
}

void FillNeedSlot(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed) {
  QdInventory* pkInven = PlayerInventory();
  // An unused need, or a player without an inventory, leaves the slots as they were.
  if (pkInven == nullptr || kNeed.valueA == 0) return;
  const int32_t iSlots = SourceSlotCount(pkFrame);
  std::vector<int32_t> kCandidates;
  // For a need without a grade the list stays empty, and the loop below then does nothing but
  // empty the slots.
  if (IsGradeNeed(kNeed)) JobSkill_ListMaterials(kNeed.valueA, kNeed.valueB, kCandidates);
  for (int32_t j = 0; j < iSlots; ++j) {
    XUI::CXUI_Wnd* pkSlot = SourceSlot(pkFrame, j);
    XUI::CXUI_Wnd* pkIcon = SourceIcon(pkSlot);
    if (pkIcon == nullptr) continue;
    // Emptying comes before the candidate test, so slots beyond the last candidate lose the
    // material and buttons of an earlier recipe.
    EmptySourceSlot(pkSlot);
    if (static_cast<size_t>(j) >= kCandidates.size()) continue;
    const int32_t iHave = pkInven->GetTotalCount(kCandidates[static_cast<size_t>(j)], true);
    // A candidate starts with count 0: the slot shows which material it takes, and the player
    // registers the pieces.
    StoreSource(pkIcon, {kCandidates[static_cast<size_t>(j)], 0});
    pkIcon->SetGrayScale(iHave == 0);
    ShowSourceButtons(pkSlot, iHave != 0, false);
  }
  if (IsGradeNeed(kNeed)) return;
  XUI::CXUI_Wnd* pkIcon = SourceIcon(SourceSlot(pkFrame, 0));
  // Slot 0 is used only when the builder reports at least one copy.
  if (pkIcon == nullptr || iSlots == 0) return;
  // What the bags hold is registered up to the need: 3 held of 5 needed gives 3, and 8 held gives
  // 5. Only a count of 0 greys the icon.
  const int32_t iCount = std::min(pkInven->GetTotalCount(kNeed.valueA, true), kNeed.count);
  StoreSource(pkIcon, {kNeed.valueA, iCount});
  pkIcon->SetGrayScale(iCount == 0);
}

void SetNeedSlotText(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed) {
  if (kNeed.valueA == 0) {
    pkFrame->VSetText(std::wstring());
    return;
  }
  // The amount shown as held is the sum registered in the slots, not the total in the bags, so a
  // grade need starts at 0 even with full bags.
  const int64_t i64Have = SourceSum(pkFrame);
  Kt::vstring kCount(TTW(799820));
  kCount.Replace(L"#COLOR#", i64Have >= kNeed.count ? TTW(799552) : TTW(799553));
  kCount.Replace(L"#HAVE#", i64Have);
  kCount.Replace(L"#NEED#", static_cast<int>(kNeed.count));
  pkFrame->VSetText(NeedName(kNeed) + kCount.str());
}

void UpdateSourceButtons(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed) {
  QdInventory* pkInven = PlayerInventory();
  if (pkInven == nullptr || kNeed.valueA == 0 || pkFrame == nullptr) return;
  const int64_t i64Sum = SourceSum(pkFrame);
  for (int32_t j = 0; j < SourceSlotCount(pkFrame); ++j) {
    XUI::CXUI_Wnd* pkSlot = SourceSlot(pkFrame, j);
    if (pkSlot == nullptr) continue;
    if (!IsGradeNeed(kNeed)) {
      // The count of such a need is set by FillNeedSlot, so there is nothing to add or remove by
      // hand.
      ShowSourceButtons(pkSlot, false, false);
      continue;
    }
    const SJobSkillSourceItem kSource = StoredSource(SourceIcon(pkSlot));
    // The most this slot could hold on its own, whatever the other slots have taken; their share
    // is checked through i64Sum below.
    const int32_t iMax = std::min(pkInven->GetTotalCount(kSource.iItemNo, true), kNeed.count);
    // Adding needs both spare pieces in the bags and an open need. With a need of 10 and a slot
    // holding 4 of 6 owned pieces, the button shows at a sum of 9 and disappears at 10.
    ShowSourceButtons(pkSlot, kSource.iItemNo > 0 && kSource.iCount < iMax && i64Sum < kNeed.count,
                      kSource.iItemNo > 0 && kSource.iCount > 0);
    pkSlot->SetGrayScale(iMax == 0);
  }
}

void JobSkillItem3SetResItemSlot(XUI::CXUI_Wnd* pkSourceFrame, bool bUp) {
  if (pkSourceFrame == nullptr) return;
  // This function is given the slot, so the need frame is one parent up; the two functions below
  // are given the icon and go up two.
  ChangeSourceCount(pkSourceFrame->Parent(), SourceIcon(pkSourceFrame),
                    [bUp](int64_t i64Count, int64_t i64Sum, int64_t i64Have, int64_t i64Need) {
                      if (!bUp) return std::max<int64_t>(i64Count - 1, 0);
                      // One more piece must fit both the need and the bags; otherwise the same
                      // count comes back and ChangeSourceCount does nothing.
                      return i64Need >= i64Sum + 1 && i64Have >= i64Count + 1 ? i64Count + 1 : i64Count;
                    });
}

void JobSkillItem3FullResItemSlot(XUI::CXUI_Wnd* pkSourceIcon) {
  XUI::CXUI_Wnd* pkSlot = pkSourceIcon != nullptr ? pkSourceIcon->Parent() : nullptr;
  if (pkSlot == nullptr) return;
  ChangeSourceCount(pkSlot->Parent(), pkSourceIcon, [](int64_t i64Count, int64_t i64Sum, int64_t i64Have, int64_t i64Need) {
    // Adds the smaller of the open need and the unregistered pieces. With a need of 10, a sum of 6
    // and 2 of 5 owned pieces in this slot, it is 2 + min(4, 3) = 5. The bounds at 0 keep a sum
    // above the need from lowering the count.
    return i64Count + std::min(std::max<int64_t>(i64Need - i64Sum, 0), std::max<int64_t>(i64Have - i64Count, 0));
  });
}

void JobSkillItem3ClearResItemSlot(XUI::CXUI_Wnd* pkSourceIcon) {
  XUI::CXUI_Wnd* pkSlot = pkSourceIcon != nullptr ? pkSourceIcon->Parent() : nullptr;
  if (pkSlot == nullptr) return;
  ChangeSourceCount(pkSlot->Parent(), pkSourceIcon, [](int64_t, int64_t, int64_t, int64_t) { return int64_t{0}; });
}

bool JobSkillItem3DropSourceStack(XUI::CXUI_Wnd* pkSourceIcon, const SItemPos& kStack) {
  XUI::CXUI_Wnd* pkSlot = pkSourceIcon != nullptr ? pkSourceIcon->Parent() : nullptr;
  XUI::CXUI_Wnd* pkFrame = pkSlot != nullptr ? pkSlot->Parent() : nullptr;
  QdInventory* pkInven = PlayerInventory();
  RecipeMaterial kNeed;
  if (IsCreateAnimationPlaying() || pkInven == nullptr || pkFrame == nullptr || !GradeNeedOfFrame(pkFrame, kNeed)) {
    return false;
  }
  const SJobSkillSourceItem kSource = StoredSource(pkSourceIcon);
  QdBase_Item kItem;
  // The test for item number 0 keeps an empty stack from matching a slot that has no material.
  if (pkInven->GetItem(kStack, kItem) != 0 || kItem.ItemNo() == 0 || kItem.ItemNo() != kSource.iItemNo) return false;
  const int64_t i64Room = SourceRoom(pkFrame, kSource, kNeed);
  if (i64Room == 0) return false;
  // With a need of 10 and 4 pieces in other slots the room is 6: a stack of 5 is registered here
  // and now, while a stack of 20 goes on to the split with 14 pieces as the excess.
  if (kItem.Count() <= i64Room) {
    RegisterSourceCount(pkFrame, pkSourceIcon, kSource, kItem.Count(), kNeed);
    return true;
  }
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  auto* pkActor = dynamic_cast<QdActor*>(pkPilot != nullptr ? pkPilot->GetActor() : nullptr);
  if (pkActor == nullptr) return false;
  Kt::Stream kSlots;
  // Need frame first, then source slot, the same order in which ShowJobSkillCreatedStack takes
  // them.
  kSlots.Push(pkFrame->BuildIndex());
  kSlots.Push(pkSlot->BuildIndex());
  pkActor->RegisterItemCreate(QdActor::kItemCreateFromStack, kStack, static_cast<int32_t>(kItem.Count() - i64Room),
                              kSlots);
  // True here means that the split was requested; the slot's count has not changed yet.
  return true;
}

void ShowJobSkillCreatedStack(int32_t iNeedSlot, int32_t iSourceSlot, const SItemPos& kPos) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_JL3_ITEM_CREATE");
  XUI::CXUI_Wnd* pkFrame = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_NEED_SLOT" + std::to_wstring(iNeedSlot)) : nullptr;
  XUI::CXUI_Wnd* pkIcon = pkFrame != nullptr ? SourceIcon(SourceSlot(pkFrame, iSourceSlot)) : nullptr;
  QdInventory* pkInven = PlayerInventory();
  RecipeMaterial kNeed;
  // The split finishes later, so window, slot and need are looked up again; if the window has
  // closed or the need has changed to one without a grade, the arrival is ignored.
  if (pkIcon == nullptr || pkInven == nullptr || !GradeNeedOfFrame(pkFrame, kNeed)) return;
  const SJobSkillSourceItem kSource = StoredSource(pkIcon);
  QdBase_Item kItem;
  // By now the slot may stand for another material, in which case the stack must not be counted
  // there.
  if (pkInven->GetItem(kPos, kItem) != 0 || kItem.ItemNo() != kSource.iItemNo) return;
  // The room is measured anew, because other slots may have been filled since the split was
  // requested.
  const int64_t i64Count = std::min<int64_t>(kItem.Count(), SourceRoom(pkFrame, kSource, kNeed));
  RegisterSourceCount(pkFrame, pkIcon, kSource, static_cast<int32_t>(i64Count), kNeed);
}
