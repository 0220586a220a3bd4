// The public parties going to a constellation dungeon: the list request,
// the lists the server answers with, their items and tool-tips.
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/constellation/ConstellationUI.h"
#include "client/features/constellation/QdConstellationEnterUIMgr.h"
#include "client/features/party/PartyChecks.h"
#include "client/script/InterfaceText.h"
#include "base/text/vstring.h"
#include "client/ui/FitTextToWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using constellationui::Child;
using constellationui::Replaced;

// Fills the party list from server answers and keeps a copy of the parties per channel in
// m_kPartyLists. ReqPartyList clears both and stamps the window with a fresh GUID, which
// OnPartyList compares before it accepts an answer. Each row carries its own channel and party
// record, so EnterSelectedParty works from the row, while RefillPartyList and GetPartyToolTip work
// from the stored copy.
constexpr int32_t kOtherChannelText = 401273;
constexpr int32_t kMembersText = 401272;
constexpr int32_t kFirstPositionText = 798800;
constexpr int32_t kDifficultyTexts[] = {798813, 798814, 798815};
constexpr int32_t kTipHeadText = 401350;
constexpr int32_t kTipMasterText = 401354;
constexpr int32_t kTipOptionText = 401359;
constexpr int32_t kTipCommentText = 401353;
constexpr int32_t kFirstClassText = 30000;
constexpr const wchar_t* kFitSuffix = L"..";

// Shared by fresh answers and by refills, so both apply the same filter and row layout.
void AddChannelParties(XUI::CXUI_List* pkList, const QdConstellationEnterUIMgr::CONT_PARTY& kChannels) {
  for (const auto& kChannel : kChannels) {
    for (const SDungeonPartyInfo& kParty : kChannel.second) {
      QdConstellationEnterUIMgr::AddPartyListItem(pkList, kChannel.first, kParty);
    }
  }
}

}  // namespace

void QdConstellationEnterUIMgr::ReqPartyList(XUI::CXUI_Wnd* pkPartyWnd) {
  if (Child(pkPartyWnd, L"BTN_REFRESH") == nullptr) return;
  Kt::GUID kRequest;
  kRequest.Generate();
  // The window remembers the GUID of its latest request. A second refresh replaces it, and an
  // answer to the first no longer matches.
  pkPartyWnd->SetOwnerGuid(kRequest);
  // The stored parties and the visible rows are cleared together, so tool-tips do not speak of
  // parties from the earlier request.
  m_kPartyLists.clear();
  if (XUI::CXUI_List* pkList = constellationui::ChildList(pkPartyWnd, L"LST_PARTY")) pkList->ClearList();
  Kt::Stream kPacket(PT_C_M_REQ_CONSTELLATION_PARTY_LIST);
  kPacket.Push(kRequest);
  kPacket.Push(kPartyListKind);
  g_kNetwork.SendPacket(kPacket);
}

// An answer to an older request, or to a closed window, is dropped.
void QdConstellationEnterUIMgr::OnPartyList(const Kt::GUID& kRequest, const CONT_PARTY& kChannels) {
  XUI::CXUI_Wnd* pkDungeon = constellationui::OpenWindow(L"FRM_CONSTELLATION_DUNGEON");
  XUI::CXUI_Wnd* pkParty = Child(pkDungeon, L"FRM_CONSTELLATION_PARTY");
  if (pkParty == nullptr || pkParty->OwnerGuid() != kRequest) return;
  constellationui::ShowChild(pkParty, L"FRM_LOADING", false);
  XUI::CXUI_List* pkList = constellationui::ChildList(pkParty, L"LST_PARTY");
  if (pkList == nullptr) return;
  AddChannelParties(pkList, kChannels);
  for (const auto& kChannel : kChannels) {
    // Parties are appended, not replaced, so several answers carrying the same GUID add up until
    // the next request clears the map. Indexing creates the channel's entry if it is new.
    std::vector<SDungeonPartyInfo>& kStored = m_kPartyLists[kChannel.first];
    kStored.insert(kStored.end(), kChannel.second.begin(), kChannel.second.end());
  }
}

// Full and hidden parties are kept for the tool-tips but not listed.
void QdConstellationEnterUIMgr::AddPartyListItem(XUI::CXUI_List* pkList, uint16_t usChannel,
                                                 const SDungeonPartyInfo& kParty) {
  // A party with 4 of 4 members is left out here, as is one whose closed flag is set.
  if (pkList == nullptr || kParty.members >= kParty.maxMembers || kParty.closed != 0) return;
  XUI::tagListItem* pkItem = pkList->AddItem(kParty.entryGuid.str(), 0);
  if (pkItem == nullptr || pkItem->pWnd == nullptr) return;
  XUI::CXUI_Wnd* pkBody = pkItem->pWnd;
  Kt::Stream kData;
  // The channel goes first, then the party. EnterSelectedParty pops them in this order, so both
  // places must change together.
  kData.Push(usChannel);
  kParty.WriteTo(kData);
  pkBody->SetCustomDataAsPacket(kData);
  // The row is owned by partyGuid, the same value GetPartyToolTip searches for; the item's id is
  // the different entryGuid.
  pkBody->SetOwnerGuid(kParty.partyGuid);
  if (XUI::CXUI_Wnd* pkMission = Child(pkBody, L"SFRM_PARTY_MISSION")) {
    std::wstring kText;
    // The channel is named only when it differs from the connected one. For channel 3, difficulty
    // 2 and position 1 the line is the channel text with 3, then text 798814 in brackets, a space
    // and text 798800.
    if (usChannel != static_cast<uint16_t>(g_kNetwork.GetConnectedChannel())) {
      kText = Replaced(kOtherChannelText, L"#NO#", std::to_wstring(usChannel));
    }
    std::wstring kDifficulty;
    GetDifficultyText(kParty.value6, kDifficulty);
    // GetDifficultyText leaves the string empty for a value outside 1 to 3, and then no empty
    // brackets appear.
    if (!kDifficulty.empty()) kText += L"[" + kDifficulty + L"]";
    std::wstring kPosition;
    GetPositionText(kParty.value5, kPosition);
    SetFitTextToWnd(pkMission, kText + L" " + kPosition, kFitSuffix, 0);
  }
  if (XUI::CXUI_Wnd* pkName = Child(pkBody, L"SFRM_PARTY_NAME")) SetFitTextToWnd(pkName, kParty.title, kFitSuffix, 0);
  if (XUI::CXUI_Wnd* pkPeople = Child(pkBody, L"SFRM_PARTY_PEOPLE")) {
    std::wstring kText = Replaced(kMembersText, L"#NOW#", std::to_wstring(kParty.members));
    ReplaceAll(kText, L"#MAX#", Kt::vstring(std::to_wstring(kParty.maxMembers)));
    pkPeople->VSetText(kText);
  }
}

// Redraws the rows from the stored lists without asking the server, after emptying the list so
// rows are not doubled.
void QdConstellationEnterUIMgr::RefillPartyList(XUI::CXUI_Wnd* pkPartyWnd) const {
  XUI::CXUI_List* pkList = constellationui::ChildList(pkPartyWnd, L"LST_PARTY");
  if (pkList == nullptr) return;
  pkList->ClearList();
  AddChannelParties(pkList, m_kPartyLists);
}

// Searches the stored lists channel by channel and builds the text from the first party whose
// partyGuid matches. The output is cleared first, so a false return leaves it empty.
bool QdConstellationEnterUIMgr::GetPartyToolTip(const Kt::GUID& kMaster, std::wstring& kOut) const {
  kOut.clear();
  for (const auto& kChannel : m_kPartyLists) {
    for (const SDungeonPartyInfo& kParty : kChannel.second) {
      if (kParty.partyGuid != kMaster) continue;
      // The class text number is 30000 plus value1, so a value1 of 4 asks for text 30004.
      std::wstring kMasterLine = Replaced(kTipMasterText, L"$CLASS$", TTW(kFirstClassText + kParty.value1));
      ReplaceAll(kMasterLine, L"$CHAR_NAME$", Kt::vstring(kParty.text1));
      ReplaceAll(kMasterLine, L"$LEVEL$", Kt::vstring(std::to_wstring(kParty.value2)));
      kOut = TTW(kTipHeadText) + L"\n" + kParty.title + L"\n" + kMasterLine + L"\n" + TTW(kTipOptionText) + L" " +
             kParty.KindText() + L"\n";
      // The comment line is added only when the party has a comment.
      if (!kParty.text2.empty()) kOut += TTW(kTipCommentText) + L" " + kParty.text2;
      return true;
    }
  }
  return false;
}

// Position 1 maps to text 798800 and position 3 to 798802. A value outside 1 to kLastPosition
// leaves kOut as it was, so callers pass in an empty string.
void QdConstellationEnterUIMgr::GetPositionText(int32_t iValue, std::wstring& kOut) {
  if (iValue >= 1 && iValue <= kLastPosition) kOut = TTW(kFirstPositionText + iValue - 1);
}

// The range check also guards the array index: 1 to 3 become 0 to 2. Other values leave kOut
// unchanged.
void QdConstellationEnterUIMgr::GetDifficultyText(int32_t iValue, std::wstring& kOut) {
  if (iValue >= 1 && iValue <= 3) kOut = TTW(kDifficultyTexts[iValue - 1]);
}

// A map without a row in the map table asks for no entry item that could be
// named: the join is asked for as on a map that needs none.
void QdConstellationEnterUIMgr::EnterSelectedParty(XUI::CXUI_Wnd* pkPartyWnd) {
  XUI::CXUI_List* pkList = constellationui::ChildList(pkPartyWnd, L"LST_PARTY");
  if (pkList == nullptr) return;
  const XUI::tagListItem* pkItem = pkList->FirstItem();
  // The selected row is the first whose SFRM_SELECT child is visible. Leaving the loop without a
  // break means none is selected, and pkItem is then null.
  for (; pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
    const XUI::CXUI_Wnd* pkSelect = pkItem->pWnd != nullptr ? Child(pkItem->pWnd, L"SFRM_SELECT") : nullptr;
    if (pkSelect != nullptr && pkSelect->VIsVisible()) break;
  }
  if (pkItem == nullptr) return;
  Kt::Stream kData;
  pkItem->pWnd->GetCustomDataAsPacket(kData);
  uint16_t usChannel = 0;
  SDungeonPartyInfo kParty;
  // Reads back what AddPartyListItem stored in the row; no request is sent if the data is
  // incomplete.
  if (!kData.Pop(usChannel) || !kParty.ReadFrom(kData)) return;
  std::vector<int32_t> kFirst;
  std::vector<int32_t> kSecond;
  // The item question opens only when the check fails and at least one list names an item. It
  // receives the party and channel, and this method then returns without sending a join request
  // itself.
  if (!PartyChecks::GetGroundJoinItems(kParty.mapNo, kFirst, kSecond) && !(kFirst.empty() && kSecond.empty())) {
    PartyChecks::AskForJoinItem(kParty.partyGuid, kFirst, kSecond, usChannel, true);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_JOIN_CONSTELLATION_PARTY);
  kPacket.Push(usChannel);
  kPacket.Push(kParty.partyGuid);
  g_kNetwork.SendPacket(kPacket);
}
