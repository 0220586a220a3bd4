/*
 * Lists the NPCs of a map and shows the one that is clicked. An entry carries its NPC's GUID as
 * custom data; the click reads it back, fetches the placement again through FindNpc and writes the
 * details to the page above the list. Portraits are found by actor id through QdBookMonsters, both
 * for the list and for the page.
 */
#include "client/features/book/QdBookNpcs.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/book/QdBookActorPreview.h"
#include "client/features/book/QdBookMonsters.h"
#include "client/script/InterfaceText.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace QdBookNpcs {
namespace {

constexpr int32_t kUnchecked = 1;

void FillEntry(XUI::CXUI_Wnd& kEntry, const tagNpcPlacement& kNpc, const SBookMonsterEntry& kIcon) {
  const wchar_t* pwcName = nullptr;
  if (GetDefString(kNpc.iNameNo, pwcName) && pwcName != nullptr) {
    kEntry.VSetText(pwcName);
    kEntry.SetCustomData(&kNpc.kGuid, sizeof(kNpc.kGuid));
  } else {
    // A zero takes the place of the GUID, and the text is emptied as well, so the slot names no
    // NPC.
    const int32_t iNone = 0;
    kEntry.VSetText(L"");
    kEntry.SetCustomData(&iNone, sizeof(iNone));
  }
  if (XUI::CXUI_Wnd* pkIcon = kEntry.GetControl(L"ICN_ICON")) QdBookMonsters::SetBookActorIcon(*pkIcon, kNpc.iNameNo, kIcon);
  if (XUI::CXUI_Wnd* pkCheck = kEntry.GetControl(L"IMG_CHECK")) pkCheck->SetUVIndex(kUnchecked);
}

// Climbs from entry to row, list and page; null as soon as one of them is missing.
XUI::CXUI_Wnd* PageOf(XUI::CXUI_Wnd& kEntry) {
  XUI::CXUI_Wnd* const pkRow = kEntry.Parent();
  XUI::CXUI_Wnd* const pkList = pkRow != nullptr ? pkRow->Parent() : nullptr;
  return pkList != nullptr ? pkList->Parent() : nullptr;
}

}  // namespace

bool FindNpc(const Kt::GUID& kGuid, tagNpcPlacement& kOut) {
  // Refused up front, because a placement the lookup left unfilled could otherwise compare equal
  // to the null GUID.
  if (kGuid.IsNull()) return false;
  tagNpcPlacement kNpc;
  Kt::TSingleton<QdWorldNpcMgr>::Instance().FindNpc(kNpc, kGuid, 0);
  // The GUID in the placement tells whether the lookup succeeded; its own answer is not used. The
  // output is written only after this test.
  if (kNpc.kGuid != kGuid) return false;
  kOut = kNpc;
  return true;
}

void FillNpcList(XUI::CXUI_List& kList, int32_t iMapNo) {
  // Emptied before the lookup, so a map without NPCs does not keep the rows of the previous one.
  kList.ClearList();
  const QdWorldNpcMgr::CONT_NPC* pkNpcs = Kt::TSingleton<QdWorldNpcMgr>::Instance().FindMap(iMapNo);
  if (pkNpcs == nullptr) return;
  // Tells which half of the row is next. Three NPCs with portraits give the rows A, B and C alone;
  // one without a portrait is skipped before the switch and leaves no gap.
  bool bSecond = false;
  XUI::tagListItem* pkRow = nullptr;
  for (const auto& kEntry : *pkNpcs) {
    SBookMonsterEntry kIcon;
    if (!QdBookMonsters::ActorIDIcon(UNI(kEntry.second.kActorID), kIcon)) continue;
    // The row is kept for the second NPC. If it could not be added, both NPCs meant for it are
    // passed over.
    if (!bSecond) pkRow = kList.AddItem(L"", 0);
    XUI::CXUI_Wnd* const pkSlot = pkRow != nullptr && pkRow->pWnd != nullptr
                                      ? pkRow->pWnd->GetControl(bSecond ? L"FRM_NPC1" : L"FRM_NPC0")
                                      : nullptr;
    if (pkSlot != nullptr) FillEntry(*pkSlot, kEntry.second, kIcon);
    bSecond = !bSecond;
  }
}

void OnClickBookNPC(XUI::CXUI_Wnd* pkEntry) {
  if (pkEntry == nullptr) return;
  Kt::GUID kGuid;
  tagNpcPlacement kNpc;
  if (!pkEntry->CopyCustomDataTo(&kGuid, sizeof(kGuid)) || !FindNpc(kGuid, kNpc)) return;
  XUI::CXUI_Wnd* const pkPage = PageOf(*pkEntry);
  if (pkPage == nullptr) return;
  pkPage->VSetText(QdBookActorPreview::OneLine(pkEntry->Text()));
  if (XUI::CXUI_Wnd* pkComment = pkPage->GetControl(L"FRM_NPC_COMMENT")) {
    // A description number of 0 or less empties the field, so the text of the NPC shown before
    // does not remain.
    pkComment->VSetText(kNpc.iDescriptionNo > 0 ? TTW(kNpc.iDescriptionNo) : std::wstring());
  }
  if (XUI::CXUI_Wnd* pkPortrait = pkPage->GetControl(L"ICN_NPC0")) {
    SBookMonsterEntry kIcon;
    if (QdBookMonsters::ActorIDIcon(UNI(kNpc.kActorID), kIcon)) {
      QdBookMonsters::SetBookActorIcon(*pkPortrait, kNpc.iNameNo, kIcon);
    } else {
      pkPortrait->VVisible(false);
    }
  }
}

}  // namespace QdBookNpcs
