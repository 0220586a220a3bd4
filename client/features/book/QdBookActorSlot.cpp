/*
 * Handles a click on an actor entry of the book's world page. It climbs from the entry to the
 * page, moves the selection mark, then packs kind, name and number into the custom data of the
 * preview button, where QdBookActorPreview::CallActorInfo reads them later. The windows themselves
 * hold the selection, so no state is kept here.
 */
#include "client/features/book/QdBookActorSlot.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/features/book/SBookActorInfo.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookActorSlot {
namespace {

constexpr int32_t kUnchecked = 1;
constexpr int32_t kChecked = 3;

void SetCheck(XUI::CXUI_Wnd* pkEntry, int32_t iCell) {
  if (pkEntry == nullptr) return;
  if (XUI::CXUI_Wnd* pkCheck = pkEntry->GetControl(L"IMG_CHECK")) pkCheck->SetUVIndex(iCell);
}

// NPC and monster rows name their two entries differently, so the kind picks the prefix: an NPC
// row is searched for FRM_NPC0 and FRM_NPC1.
void UncheckAll(XUI::CXUI_List& kList, uint8_t byKind) {
  const wchar_t* const pcPrefix = byKind == kNpc ? L"FRM_NPC" : L"FRM_MON";
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    if (pkItem->pWnd == nullptr) continue;
    for (const wchar_t* pcSlot : {L"0", L"1"}) SetCheck(pkItem->pWnd->GetControl(pcPrefix + std::wstring(pcSlot)), kUnchecked);
  }
}

// Stops at null and returns it, so the caller can chain climbs and test the results once.
XUI::CXUI_Wnd* NthParent(XUI::CXUI_Wnd* pkWnd, int iCount) {
  for (int i = 0; i < iCount && pkWnd != nullptr; ++i) pkWnd = pkWnd->Parent();
  return pkWnd;
}

}  // namespace

void ClickActorSlot(XUI::CXUI_Wnd* pkEntry, uint8_t byKind) {
  if (pkEntry == nullptr) return;
  const bool bBoss = byKind == kBoss;
  XUI::CXUI_Wnd* const pkPage = NthParent(pkEntry, bBoss ? 1 : 3);
  XUI::CXUI_Wnd* const pkHolder = NthParent(pkPage, 1);
  // For a boss the name panel inside the entry carries the mark, the text and the number; for the
  // other kinds the entry does so itself.
  XUI::CXUI_Wnd* const pkSelected = bBoss ? pkEntry->GetControl(L"FRM_BOSS_NAME") : pkEntry;
  if (pkPage == nullptr || pkHolder == nullptr || pkSelected == nullptr) return;
  auto* const pkList = dynamic_cast<XUI::CXUI_List*>(pkPage->GetControl(byKind == kNpc ? L"LST_NPC" : L"LST_MONSTER"));
  if (pkList == nullptr) return;
  // Clearing has to come first, because the clicked entry may be in this list and would lose its
  // new mark.
  UncheckAll(*pkList, byKind);
  SetCheck(pkSelected, kChecked);

  SBookActorInfo kInfo;
  kInfo.byKind = byKind;
  kInfo.kName = pkSelected->Text();
  // Anything but four bytes leaves the number 0.
  pkSelected->CopyCustomDataTo(&kInfo.iNumber, sizeof(kInfo.iNumber));
  Kt::Stream kPacket;
  kInfo.WriteToPacket(kPacket);

  XUI::CXUI_Wnd* const pkButton = pkHolder->GetControl(L"BTN_PREVIEW");
  if (pkButton == nullptr) return;
  if (byKind == kNpc) {
    // An entry without a named NPC holds four bytes: the null GUID.
    Kt::GUID kNpcGuid;
    pkEntry->CopyCustomDataTo(&kNpcGuid, sizeof(kNpcGuid));
    // Set for NPCs alone. After a monster pick the button may still carry an older GUID, which the
    // preview ignores for that kind.
    pkButton->SetOwnerGuid(kNpcGuid);
  }
  pkButton->SetCustomDataAsPacket(kPacket);
}

}  // namespace QdBookActorSlot
