// The effect-time list window "LST_EFFECT_TIME": its items, known by their
// running numbers, each with a "BAR_TIME" bar showing an effect's text, its
// duration and the time left and the owner's GUID in its custom data; the
// window's own custom data counts the red flashes still to show.
#include "client/app/QdClientWorldServices.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

constexpr const wchar_t* kListID = L"LST_EFFECT_TIME";

XUI::CXUI_List* ActiveList() {
  // Null when the window is not active or is no list; the functions below then do nothing or
  // return an empty result.
  return dynamic_cast<XUI::CXUI_List*>(XUI::CXUI_Manager::Instance().FindActive(kListID));
}

// Searches by running number, not by position, so a number stays usable after other items are
// removed.
XUI::tagListItem* ItemOf(const XUI::CXUI_List& kList, int32_t iItem) {
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    if (pkItem->iNo == iItem) return pkItem;
  }
  return nullptr;
}

// The bar of a listed item that has a window; null otherwise.
XUI::CXUI_AniBar* BarOf(int32_t iItem) {
  const XUI::CXUI_List* pkList = ActiveList();
  XUI::tagListItem* pkItem = pkList != nullptr ? ItemOf(*pkList, iItem) : nullptr;
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return nullptr;
  return dynamic_cast<XUI::CXUI_AniBar*>(pkItem->pWnd->GetControl(L"BAR_TIME"));
}

}  // namespace

bool QdClientWorldServices::CallEffectTimeList() {
  // Opens the window and reports true only if what came back really is a list.
  return dynamic_cast<XUI::CXUI_List*>(XUI::CXUI_Manager::Instance().Call(kListID, false, L"")) != nullptr;
}

void QdClientWorldServices::ClearEffectTimeList() {
  if (XUI::CXUI_List* pkList = ActiveList()) pkList->ClearList();
}

int32_t QdClientWorldServices::AddEffectTimeItem(const std::wstring& kName) {
  XUI::CXUI_List* pkList = ActiveList();
  XUI::tagListItem* pkItem = pkList != nullptr ? pkList->AddItem(kName, 0) : nullptr;
  // -1 tells the caller that there is no list, no item or no item window to work with.
  return pkItem != nullptr && pkItem->pWnd != nullptr ? pkItem->iNo : -1;
}

// Returns a snapshot of numbers instead of pointers, so the caller can remove items while going
// through it.
std::vector<int32_t> QdClientWorldServices::GetEffectTimeItems() {
  std::vector<int32_t> kItems;
  const XUI::CXUI_List* pkList = ActiveList();
  if (pkList == nullptr) return kItems;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    kItems.push_back(pkItem->iNo);
  }
  return kItems;
}

void QdClientWorldServices::PairEffectTimeItem(int32_t iItem, const std::wstring& kName, int32_t iDuration,
                                               const Kt::GUID& kOwner) {
  const XUI::CXUI_List* pkList = ActiveList();
  XUI::tagListItem* pkItem = pkList != nullptr ? ItemOf(*pkList, iItem) : nullptr;
  if (pkItem == nullptr) return;
  // The item's key becomes the effect's name, replacing the one it was added with.
  pkItem->kKey = kName;
  if (XUI::CXUI_AniBar* pkBar = BarOf(iItem)) pkBar->SetMax(iDuration);
  // These raw GUID bytes are what RemoveEffectTimeItemsOf later compares; an item never paired
  // with an owner is not found by it.
  if (pkItem->pWnd != nullptr) pkItem->pWnd->SetCustomData(&kOwner, sizeof(kOwner));
}

void QdClientWorldServices::ShowEffectTimeItem(int32_t iItem, const std::wstring& kText, int32_t iDuration,
                                               int64_t iRemaining) {
  XUI::CXUI_AniBar* pkBar = BarOf(iItem);
  if (pkBar == nullptr) return;
  pkBar->VSetText(kText);
  pkBar->SetMax(iDuration);
  // The bar takes 32 bits, so the remaining time must fit into an int32_t in the same unit as
  // iDuration.
  pkBar->SetNow(static_cast<int32_t>(iRemaining));
}

void QdClientWorldServices::RemoveEffectTimeItem(int32_t iItem) {
  XUI::CXUI_List* pkList = ActiveList();
  XUI::tagListItem* pkItem = pkList != nullptr ? ItemOf(*pkList, iItem) : nullptr;
  if (pkItem != nullptr) pkList->DeleteItem(pkItem);
}

// Every item whose custom data holds the owner's 16 bytes goes; the others
// keep their order.
std::vector<int32_t> QdClientWorldServices::RemoveEffectTimeItemsOf(const Kt::GUID& kOwner) {
  std::vector<int32_t> kGone;
  XUI::CXUI_List* pkList = ActiveList();
  if (pkList == nullptr) return kGone;
  // The loop head has no step of its own: the body moves on through NextItem for a kept item or
  // through DeleteItem's return value for a removed one.
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr;) {
    Kt::GUID kHeld;
    // The order of the tests matters: kHeld is compared only after a window was found and the
    // bytes were copied. Items failing either test are kept.
    if (pkItem->pWnd == nullptr || !pkItem->pWnd->CopyCustomDataTo(&kHeld, sizeof(kHeld)) || kHeld != kOwner) {
      pkItem = pkList->NextItem(pkItem);
      continue;
    }
    // The number is noted before the deletion, after which the item must not be read.
    kGone.push_back(pkItem->iNo);
    pkItem = pkList->DeleteItem(pkItem);
  }
  return kGone;
}

// The list is as high as its items: their count times an item's height.
void QdClientWorldServices::FitEffectTimeList() {
  XUI::CXUI_List* pkList = ActiveList();
  if (pkList == nullptr) return;
  // The first non-zero window height stands for all items. With three items of height 20 the list
  // becomes 60 high; with no items it becomes 0.
  int32_t iItemHeight = 0;
  for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr && iItemHeight == 0;
       pkItem = pkList->NextItem(pkItem)) {
    if (pkItem->pWnd != nullptr) iItemHeight = pkItem->pWnd->Height();
  }
  // The width is passed back unchanged.
  pkList->VSetSize(POINT2(pkList->Width(), iItemHeight * pkList->VGetItemCount()), true);
}

void QdClientWorldServices::CloseEffectTimeList() { XUI::CXUI_Manager::Instance().Close(kListID); }

int32_t QdClientWorldServices::GetEffectTimeFlashes() {
  const XUI::CXUI_List* pkList = ActiveList();
  int32_t iFlashes = 0;
  // A window without stored flashes counts as having 0, the same as no window at all.
  if (pkList == nullptr || !pkList->CopyCustomDataTo(&iFlashes, sizeof(iFlashes))) return 0;
  return iFlashes;
}

void QdClientWorldServices::SetEffectTimeFlashes(int32_t iFlashes) {
  if (XUI::CXUI_List* pkList = ActiveList()) pkList->SetCustomData(&iFlashes, sizeof(iFlashes));
}
