// The party options' area choices per continent and the area list window
// the option scripts fill from them.
#include "client/features/party/QdClientPartyMgr.h"

#include <map>

#include "base/memory/TSingleton.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/Records066To117.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// A choice of this text is never listed.
constexpr int32_t kWholeContinentText = 480801;
// Every continent's list opens with the whole continent.
constexpr int32_t kAnyAreaText = 401322;

// The party-area table's continents 1, 2, 3 and on, up to the first number
// without a record: each an opening choice, then (selector, text number) of
// every area record in the record's order.
std::map<int32_t, QdClientPartyMgr::AreaChoices> BuildAreaList() {
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<97>();
  std::map<int32_t, QdClientPartyMgr::AreaChoices> lists;
  for (int32_t continent = 1;; ++continent) {
    const auto record = table.find(continent);
    if (record == table.end()) break;
    QdClientPartyMgr::AreaChoices& choices = lists[continent];
    choices.emplace_back(0, kAnyAreaText);
    for (const tagTblDefTable097& area : record->second) choices.emplace_back(area.value[0], area.value[2]);
  }
  return lists;
}

}  // namespace

// Read from the table at each use: the manager is made once for the run,
// the table dump may be read (and read again) after it.
QdClientPartyMgr::AreaChoices QdClientPartyMgr::GetContinentAreas(int32_t iContinent) const {
  const std::map<int32_t, AreaChoices> lists = BuildAreaList();
  const auto found = lists.find(iContinent);
  return found != lists.end() ? found->second : AreaChoices();
}

void QdClientPartyMgr::FillAreaList(bool bSelect, int32_t iArea, int32_t iContinent, XUI::CXUI_Wnd* pkWindow) const {
  FillAreaList(GetContinentAreas(iContinent), bSelect, iArea, pkWindow);
}

void QdClientPartyMgr::FillAreaList(const AreaChoices& kAreas, bool bSelect, int32_t iArea, XUI::CXUI_Wnd* pkWindow) {
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow);
  if (pkList == nullptr) return;
  for (const auto& kChoice : kAreas) {
    const int32_t iText = kChoice.second;
    if (iText == kWholeContinentText || kChoice.first != iArea) continue;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    pkItem->pWnd->VSetText(TTW(iText));
    pkItem->pWnd->SetCustomData(&iText, sizeof iText);
  }
  XUI::tagListItem* pkFirst = pkList->FirstItem();
  if (pkFirst == nullptr) return;
  if (!bSelect) {
    pkList->DeleteItem(pkFirst);
    return;
  }
  int32_t iChosen = 0;
  if (pkFirst->pWnd != nullptr) pkFirst->pWnd->CopyCustomDataTo(&iChosen, sizeof iChosen);
  CallScript("OnSelectParty_Area", iChosen);
}
