// The party options' area choices per continent and the area list window
// the option scripts fill from them.
#include "client/features/party/QdClientPartyMgr.h"

#include <limits>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// A choice of this text is never listed.
constexpr int32_t kWholeContinentText = 480801;
// Every continent's list starts with the whole continent.
constexpr int32_t kAnyAreaText = 401322;
// The party-area table: per continent its areas, each four 32-bit values of
// which the first is the area number and the third its text.
constexpr int kPartyAreaTable = 97;
constexpr int kAreaNumberValue = 0;
constexpr int kAreaTextValue = 2;

}  // namespace

void QdClientPartyMgr::BuildAreaList() {
  m_kAreaList.clear();
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<kPartyAreaTable>();
  for (int32_t iContinent = 1; iContinent < std::numeric_limits<int32_t>::max(); ++iContinent) {
    const auto kFound = kTable.find(iContinent);
    if (kFound == kTable.end()) break;
    AreaChoices& kChoices = m_kAreaList[iContinent];
    kChoices.emplace_back(0, kAnyAreaText);
    for (const auto& kArea : kFound->second) {
      kChoices.emplace_back(kArea.value[kAreaNumberValue], kArea.value[kAreaTextValue]);
    }
  }
}

QdClientPartyMgr::AreaChoices QdClientPartyMgr::GetContinentAreas(int32_t iContinent) const {
  const auto kFound = m_kAreaList.find(iContinent);
  return kFound != m_kAreaList.end() ? kFound->second : AreaChoices();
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
