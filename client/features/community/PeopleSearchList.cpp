/*
 * Shows the characters a people search found and keeps them for a later redraw. An update replaces
 * the stored results and draws them; Redraw draws the same store again without a new search.
 */
#include "client/features/community/PeopleSearchList.h"

#include <string>
#include <vector>

#include "client/features/community/GuildWindows.h"
#include "client/net/records/SPeopleSearchInfo.h"
#include "client/uiscript/DefinitionTexts.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

std::vector<SPeopleSearchInfo>& LastResults() {
  // Created empty on first use, so a redraw before any search just clears the list.
  static std::vector<SPeopleSearchInfo> s_kPeople;
  return s_kPeople;
}

void DrawPeopleSearch(const std::vector<SPeopleSearchInfo>& kPeople) {
  XUI::CXUI_Wnd* pkWindow = GuildWindows::Active(L"SFRM_PROPLE_SEARCH");
  XUI::CXUI_Wnd* pkFrame = pkWindow != nullptr ? pkWindow->GetControl(L"FRM_ITEM") : nullptr;
  auto* pkList =
      pkFrame != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkFrame->GetControl(L"LST_SEARCH_PEOPLE_LIST")) : nullptr;
  // With the window closed nothing is drawn, but the stored results remain.
  if (pkList == nullptr) return;
  pkList->ClearList();
  // Stops after 30 rows: of 45 found characters the first 30 are listed, though all 45 are stored.
  for (size_t i = 0; i < kPeople.size() && i < PeopleSearchList::kMaxRows; ++i) {
    const SPeopleSearchInfo& kPerson = kPeople[i];
    XUI::tagListItem* pkItem = pkList->AddItem(kPerson.kName, 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    kRow.SetOwnerGuid(kPerson.kGuid);
    if (XUI::CXUI_Wnd* pkPlace = kRow.GetControl(L"FRM_LOCATION")) {
      // Map number 0 means no known place and leaves the location blank.
      pkPlace->VSetText(kPerson.iMapNo != 0 ? BuildValueText(kPerson.iMapNo) : std::wstring());
    }
    if (XUI::CXUI_Wnd* pkName = kRow.GetControl(L"FRM_NAME")) pkName->VSetText(kPerson.kName);
    if (XUI::CXUI_Wnd* pkLevel = kRow.GetControl(L"FRM_LEVEL")) pkLevel->VSetText(std::to_wstring(kPerson.iLevel));
  }
}

}  // namespace

void PeopleSearchList::SearchPeopleUpdate(const std::vector<SPeopleSearchInfo>& kPeople) {
  LastResults() = kPeople;
  DrawPeopleSearch(kPeople);
}

void PeopleSearchList::Redraw() { DrawPeopleSearch(LastResults()); }
