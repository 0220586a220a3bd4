/*
 * Marks each item of the match list through the image cells of its IMG_SELECT control: 1 not
 * selected, 2 hovered, 3 selected. A click resets the whole list, sets the clicked item to 3 and
 * puts its owner GUID on the talk button, which the talk handler reads when it is pressed.
 * Selection state therefore lives in the windows, not here. The search fields are filled
 * separately, from the card held by QdCharacterCardMgr.
 */
#include "client/features/community/CharacterCardMatchList.h"

#include <string>

#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/CommunitySeams.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/items/SCharacterCard.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Null for a missing item or one without the control, so callers can pass over such items.
XUI::CXUI_Wnd* Mark(XUI::CXUI_Wnd* pkItem) { return pkItem != nullptr ? pkItem->GetControl(L"IMG_SELECT") : nullptr; }

template <typename F>
void ForEachMark(XUI::CXUI_List& kList, F fnEach) {
  for (XUI::tagListItem* pkItem = kList.FirstItem(); pkItem != nullptr; pkItem = kList.NextItem(pkItem)) {
    if (XUI::CXUI_Wnd* pkMark = Mark(pkItem->pWnd)) fnEach(*pkMark);
  }
}

}  // namespace

void CharacterCardMatchList::OnClickSelectMatchUser(XUI::CXUI_Wnd& kItem) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kItem.Parent());
  if (pkList == nullptr) return;
  // The whole list goes back to 1 first, so the earlier selection is gone before the new item gets
  // its 3.
  ForEachMark(*pkList, [](XUI::CXUI_Wnd& kMark) { kMark.SetUVIndex(kNormalCell); });
  if (XUI::CXUI_Wnd* pkMark = Mark(&kItem)) pkMark->SetUVIndex(kSelectedCell);
  XUI::CXUI_Wnd* pkTalk = pkList->Parent() != nullptr ? pkList->Parent()->GetControl(L"BTN_REQ_TALK") : nullptr;
  if (pkTalk == nullptr) return;
  pkTalk->SetEnable(true);
  // OnClickManToManTalk opens the chat with this GUID, so the button needs it anew with each
  // selection.
  pkTalk->SetOwnerGuid(kItem.OwnerGuid());
}

// A selected item keeps its mark.
void CharacterCardMatchList::OnOverSelectMatchUser(XUI::CXUI_Wnd& kItem) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(kItem.Parent());
  if (pkList == nullptr) return;
  ForEachMark(*pkList, [](XUI::CXUI_Wnd& kMark) {
    // Cells 1 and 2 become 1 while 3 is left alone, so the hover leaves the last item without
    // losing the selection.
    if (kMark.UVInfo().Index < kSelectedCell) kMark.SetUVIndex(kNormalCell);
  });
  XUI::CXUI_Wnd* pkMark = Mark(&kItem);
  if (pkMark != nullptr && pkMark->UVInfo().Index < kSelectedCell) pkMark->SetUVIndex(kHoverCell);
}

void CharacterCardMatchList::OnClickManToManTalk(XUI::CXUI_Wnd& kTalk) {
  XUI::CXUI_Wnd* pkParent = kTalk.Parent();
  auto* pkList = pkParent != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkParent->GetControl(L"LST_MATCH_INFO")) : nullptr;
  if (pkList == nullptr) return;
  ForEachMark(*pkList, [](XUI::CXUI_Wnd& kMark) { kMark.SetUVIndex(kNormalCell); });
  kTalk.SetEnable(false);
  if (const auto& fnOpen = CommunitySeams::Get().openPrivateChat) fnOpen(kTalk.OwnerGuid(), 0);
}

void CharacterCardMatchList::MatchDefaultInfo(XUI::CXUI_Wnd& kSearch) {
  XUI::CXUI_Wnd* pkSex = kSearch.GetControl(L"SFRM_SEX");
  XUI::CXUI_Wnd* pkAge = kSearch.GetControl(L"SFRM_AGE");
  XUI::CXUI_Wnd* pkRegion = kSearch.GetControl(L"SFRM_REGION");
  XUI::CXUI_Wnd* pkSexDrop = kSearch.GetControl(L"BTN_DROP_SEX");
  XUI::CXUI_Wnd* pkRegionDrop = kSearch.GetControl(L"BTN_DROP_REGION");
  auto* pkAgeEdit = pkAge != nullptr ? dynamic_cast<XUI::CXUI_Edit*>(pkAge->GetControl(L"EDT_AGE")) : nullptr;
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(IPilotRegistry::CurrentPlayerUnit());
  // pkAge is covered by pkAgeEdit, which is null without it. Nothing is written unless all targets
  // exist.
  if (pkSex == nullptr || pkRegion == nullptr || pkSexDrop == nullptr || pkRegionDrop == nullptr ||
      pkAgeEdit == nullptr || pkPlayer == nullptr) {
    return;
  }
  const bool bHasCard = pkPlayer->GetCharacterCardFlag() != 0;
  if (bHasCard) {
    const SCharacterCard& kCard = QdCharacterCardMgr::Instance().Card();
    // A card with Sex 1 searches for 2, one with any other value for 1.
    const int32_t iSex = kCard.Sex == 1 ? 2 : 1;
    pkSex->VSetText(GetCardSexText(iSex));
    // SendMatchUser reads the custom data, not the text, so both are set together.
    pkSex->SetCustomData(&iSex, sizeof(iSex));
    pkAgeEdit->SetEditText(std::to_wstring(kCard.Age), false);
    pkRegion->VSetText(GetCardRegionText(kCard.Region));
    pkRegion->SetCustomData(&kCard.Region, sizeof(kCard.Region));
  } else {
    pkSex->VSetText(std::wstring());
    pkAgeEdit->SetEditText(std::wstring(), false);
    pkRegion->VSetText(std::wstring());
  }
  pkSexDrop->VVisible(bHasCard);
  pkRegionDrop->VVisible(bHasCard);
  pkAgeEdit->VVisible(bHasCard);
}
