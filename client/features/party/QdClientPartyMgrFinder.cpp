// The party finder list: the pages of the answer that fill it, the area
// kinds its grounds' definitions give, the page drawn from it and the join
// request through a listed party's master.
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/CountedRecords.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/PartyGrounds.h"
#include "client/features/party/PartyLock.h"
#include "client/features/party/PartyRowText.h"
#include "client/features/party/PartyWindows.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwWString.h"
#include "client/ui/TextFitWidth.h"
#include "client/world/QdWorld.h"
#include "rules/tables/DefString.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

using PartyFinder::SPartyListInfo;

namespace {

constexpr const wchar_t* kFinderWindow = L"SFRM_PARTY_PART_FIND";
constexpr uint16_t PT_C_N_REQ_JOIN_PARTYFIND = 21255;
// The channel GetPartyListEntryChannel gives for a master without an entry; JoinPartyFromList
// passes it on unchanged, so it can also travel in the join request.
constexpr uint16_t kNotListedChannel = 0xFFFF;
constexpr uint16_t kEventChannel = 100;
constexpr uint8_t kClosedState = 3;
constexpr int32_t kPlainAreaKind = 1;
// Grounds the finder never lists, and the attribute bits of the area kinds.
constexpr int32_t kUnlistedGroundAttrs = 0xD0000;
constexpr int32_t kMissionAreaAttr = 0x4;
constexpr int32_t kFourthAreaAttr = 0x100;
// Either of the two bits is enough: AreaKindOf tests the masked word against zero, not against the
// whole mask.
constexpr int32_t kDungeonAreaAttrs = 0x1 | 0x400;
constexpr int32_t kFavouredGroundAttr = 0x10;
// Grounds whose attribute word is exactly one of these carry a label.
constexpr int32_t kFirstLabelledGround = 5;
constexpr int32_t kSecondLabelledGround = 517;
constexpr int32_t kLevelReach = 5;
constexpr int32_t kEmptyListText = 700125;
constexpr int32_t kInPartyText = 700056;
constexpr int32_t kTooSoonText = 700134;
constexpr int32_t kNameMargin = 20;
constexpr int32_t kAreaMargin = 40;

// Borrowed pointers into the open finder window, looked up again for every use and never kept.
// Both are non-null only after FindFinderControls has returned true.
struct FinderControls {
  XUI::CXUI_List* pkList = nullptr;
  XUI::CXUI_Wnd* pkPage = nullptr;
};

// Succeeds only when the window is active and both the list and the page label are found. On
// failure kOut may be half filled, so callers must go by the result and not by the pointers.
bool FindFinderControls(FinderControls& kOut) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->FindActive(kFinderWindow) : nullptr;
  if (pkWindow == nullptr) return false;
  XUI::CXUI_Wnd* pkItems = pkWindow->GetControl(L"FRM_ITEM");
  kOut.pkList = pkItems != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkItems->GetControl(L"LST_PARTY_PART_LIST")) : nullptr;
  kOut.pkPage = pkWindow->GetControl(L"FRM_PAGE");
  return kOut.pkList != nullptr && kOut.pkPage != nullptr;
}

// The bucket of the finder's order; -1 for a party that leaves the list.
int32_t BucketOf(const SPartyListInfo& kEntry, const QdWorld* pkWorld, const CUnit* pkPlayer) {
  // The order of these tests is the ranking. A closed party leaves even when it is full, and a
  // full one goes to bucket 6 even on the player's own ground. Results index the seven buckets in
  // OrderPartyList, so a new bucket needs a larger array there.
  if (kEntry.byState == kClosedState) return -1;
  if (kEntry.byMemberCount == kEntry.byMaxMember) return 6;
  if (pkWorld != nullptr && kEntry.iGroundNo == pkWorld->GetMapNo()) return 0;
  if (pkWorld != nullptr && PartyGrounds::IsLinked(pkWorld->GetMapNo(), kEntry.iGroundNo)) return 1;
  // Which of the map row's level bytes is the ground's level is not said:
  // bucket 3 takes no party.
  const tagTblDefMap* pkGround = PartyGrounds::Find(kEntry.iGroundNo);
  if (pkGround != nullptr && (PartyGrounds::Attributes(*pkGround) & kFavouredGroundAttr) != 0) return 2;
  // The reach counts both ways and includes its ends: a level 60 player has parties of level 55 to
  // 65 in bucket 4, and level 54 or 66 falls to bucket 5. Without a player unit the test is
  // skipped and bucket 5 takes the party.
  if (pkPlayer != nullptr && std::abs(static_cast<int32_t>(kEntry.usLevel) - pkPlayer->GetLevel()) <= kLevelReach) {
    return 4;
  }
  return 5;
}

std::wstring ChannelText(uint16_t usChannel) {
  // Tested first, so a party on the player's own channel shows no channel at all, even when that
  // channel is 100.
  if (usChannel == static_cast<uint16_t>(g_kNetwork.GetConnectedChannel())) return std::wstring();
  if (usChannel == kEventChannel) return L"[" + TTW(710037) + L"]";
  return Kt::vstring(TTW(401273)).Replace(L"#NO#", Kt::vstring(static_cast<int32_t>(usChannel))).str();
}

// The label of a ground of the two labelled attribute words, bracketed;
// empty for any other.
std::wstring GroundLabel(int32_t iGroundNo) {
  const tagTblDefMap* pkGround = PartyGrounds::Find(iGroundNo);
  const int32_t iAttrs = pkGround != nullptr ? PartyGrounds::Attributes(*pkGround) : 0;
  // The whole attribute word must be equal, unlike the bit tests elsewhere: 5 (0x5) gets this
  // label, while 0x15, which has the same bits and one more, gets none.
  if (pkGround != nullptr && iAttrs == kFirstLabelledGround) return L"[" + TTW(420059) + L"]";
  if (pkGround != nullptr && iAttrs == kSecondLabelledGround) return L"[" + TTW(420060) + L"]";
  return std::wstring();
}

// The first match wins when a ground has several bits. The word 517 is 0x205, with both 0x4 and
// 0x1 set, and gives 2 because 0x4 is tested before the dungeon bits. The results 1 to 4 are what
// the page's filter is compared with.
int32_t AreaKindOf(int32_t iAttrs) {
  if ((iAttrs & kMissionAreaAttr) != 0) return 2;
  if ((iAttrs & kFourthAreaAttr) != 0) return 4;
  if ((iAttrs & kDungeonAreaAttrs) != 0) return 3;
  return kPlainAreaKind;
}

void FitChildText(XUI::CXUI_Wnd& kRow, const wchar_t* pcChild, const std::wstring& kText, int32_t iMargin) {
  if (XUI::CXUI_Wnd* pkChild = kRow.GetControl(pcChild)) {
    SetTextFitWidth(pkChild, kText, iMargin);
  }
}

void ShowStateMark(XUI::CXUI_Wnd& kRow, uint8_t byState) {
  const std::array<const wchar_t*, 3> kMarks = {L"FRM_STATUS_ANI01", L"FRM_STATUS_ANI02", L"FRM_STATUS_ANI03"};
  std::array<XUI::CXUI_Wnd*, 3> kFound = {};
  // All three marks are collected before any is changed, so a row that lacks one keeps its marks
  // as they were.
  for (size_t i = 0; i < kMarks.size(); ++i) {
    kFound[i] = kRow.GetControl(kMarks[i]);
    if (kFound[i] == nullptr) return;
  }
  for (XUI::CXUI_Wnd* pkMark : kFound) pkMark->VVisible(false);
  // The marks do not follow the state's number: state 1 shows ANI03, state 2 shows ANI01 and any
  // other value ANI02.
  kFound[byState == 1 ? 2 : byState == 2 ? 0 : 1]->VVisible(true);
}

}  // namespace

bool QdClientPartyMgr::ListedGroundName(int32_t iGroundNo, std::wstring& kOut) {
  return PartyGrounds::Name(iGroundNo, kOut);
}

void QdClientPartyMgr::DropUnlistedGrounds() {
  for (auto it = m_kPartyList.begin(); it != m_kPartyList.end();) {
    const tagTblDefMap* pkGround = PartyGrounds::Find(it->second.iGroundNo);
    // One of the bits in 0xD0000 is enough: a ground with just 0x40000 is dropped, one with just
    // 0x20000 stays. A ground without a definition stays too.
    const bool bUnlisted = pkGround != nullptr && (PartyGrounds::Attributes(*pkGround) & kUnlistedGroundAttrs) != 0;
    // The iterator must come from erase here, since the erased one is no longer valid to step
    // from.
    it = bUnlisted ? m_kPartyList.erase(it) : std::next(it);
  }
}

// A plain ground's value that the definition would give (dwValue3) is not
// among the map table's fields: the entry keeps the one it came with.
void QdClientPartyMgr::MarkPartyListAreaKinds() {
  for (auto& kEntry : m_kPartyList) {
    SPartyListInfo& kInfo = kEntry.second;
    // Set before the lookup, so an entry whose ground has no definition counts as plain and keeps
    // its dwValue2; the reset below is for plain grounds that have one.
    kInfo.iAreaKind = kPlainAreaKind;
    const tagTblDefMap* pkGround = PartyGrounds::Find(kInfo.iGroundNo);
    if (pkGround == nullptr) continue;
    kInfo.iAreaKind = AreaKindOf(PartyGrounds::Attributes(*pkGround));
    if (kInfo.iAreaKind == kPlainAreaKind) kInfo.dwValue2 = 0;
  }
}

// A linear search, because the map is keyed by party GUID and not by master. The pointer goes into
// m_kPartyList: use it under the party lock and before the list changes.
const SPartyListInfo* QdClientPartyMgr::FindListedByMasterNoLock(const Kt::GUID& kMasterGuid) const {
  for (const auto& kEntry : m_kPartyList) {
    if (kEntry.second.kMasterGuid == kMasterGuid) return &kEntry.second;
  }
  return nullptr;
}

int32_t QdClientPartyMgr::GetPartyKindText(int32_t iKind) {
  // Kinds 0 to 5 map to 401343 to 401348, so kind 3 gives 401346. The 0 for other kinds means no
  // text, and FillPartyList then leaves the mark blank.
  return iKind >= 0 && iKind <= 5 ? 401343 + iKind : 0;
}

int32_t QdClientPartyMgr::GetPartyListPageCount() const {
  const PartyLock kLock(m_kLock);
  // Counts every stored party whatever the area filter; FillPartyList makes its own count from the
  // parties it has filtered and ordered.
  return PageCountOf(m_kPartyList.size());
}

void QdClientPartyMgr::ClearPartyList() {
  const PartyLock kLock(m_kLock);
  m_kPartyList.clear();
}

bool QdClientPartyMgr::FindListedParty(const Kt::GUID& kPartyGuid, SPartyListInfo& kOut) const {
  const PartyLock kLock(m_kLock);
  const auto kFound = m_kPartyList.find(kPartyGuid);
  if (kFound == m_kPartyList.end()) return false;
  kOut = kFound->second;
  return true;
}

uint16_t QdClientPartyMgr::GetPartyListEntryChannel(const Kt::GUID& kMasterGuid) const {
  const PartyLock kLock(m_kLock);
  const SPartyListInfo* pkEntry = FindListedByMasterNoLock(kMasterGuid);
  return pkEntry != nullptr ? pkEntry->usChannel : kNotListedChannel;
}

// Sorts by filling buckets and joining them again from 0 to 6. Parties in the same bucket keep
// their incoming order, which for FillPartyList is the map's party GUID order. World and player
// may be null: the tests that need them are then skipped.
void QdClientPartyMgr::OrderPartyList(std::vector<SPartyListInfo>& kList) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  std::array<std::vector<SPartyListInfo>, 7> kBuckets;
  for (SPartyListInfo& kEntry : kList) {
    const int32_t iBucket = BucketOf(kEntry, pkWorld, pkPlayer);
    // The index is checked first because -1 marks a party to leave out. Entries are moved from, so
    // kList has to be cleared before it is refilled.
    if (iBucket >= 0) kBuckets[iBucket].push_back(std::move(kEntry));
  }
  kList.clear();
  for (std::vector<SPartyListInfo>& kBucket : kBuckets) {
    for (SPartyListInfo& kEntry : kBucket) kList.push_back(std::move(kEntry));
  }
}

// Collects one answer that arrives in several pages sharing a key. A new key starts a new list,
// the same key adds to the current one, and the list is complete when the pages received equal the
// announced count.
void QdClientPartyMgr::ReceivePartyListPage(Kt::Stream& kPacket) {
  Kt::GUID kKey;
  uint16_t usPageCount = 0;
  uint16_t usChannel = 0;
  uint8_t byUnused = 0;
  std::vector<SPartyListInfo> kEntries;
  // The whole packet is read into locals first, so an unreadable page changes neither the list nor
  // the page counter.
  if (!kPacket.Pop(kKey) || !kPacket.Pop(usPageCount) || !kPacket.Pop(usChannel) || !kPacket.Pop(byUnused) ||
      !PopCountedRecords(kPacket, kEntries)) {
    DispatchDebugLine("party finder page cannot be read: dropped");
    return;
  }
  // The channel comes once for the page, so it is copied into each entry before the entries are
  // stored.
  for (SPartyListInfo& kEntry : kEntries) kEntry.usChannel = usChannel;
  m_sPartyListPageCount = static_cast<int16_t>(usPageCount);
  if (kKey != m_kPartyListKey) {
    m_sPartyListRecvPage = 1;
    m_kPartyList.clear();
    m_kPartyListKey = kKey;
    CallScript("StartRecvPartyList", 0);
  } else {
    ++m_sPartyListRecvPage;
  }
  // Keyed by party GUID: a party that appears again on a later page replaces its earlier entry
  // instead of being listed twice.
  for (const SPartyListInfo& kEntry : kEntries) m_kPartyList[kEntry.kPartyGuid] = kEntry;
  if (m_sPartyListRecvPage == m_sPartyListPageCount) {
    CallScript("StartRecvPartyList", 1);
    if (m_kPartyList.empty()) {
      const std::wstring kText = TTW(kEmptyListText);
      if (kText.empty()) return;
      PartyChat::Log(kText);
      CallScript("CommonMsgBox", lwWString(kText), 1);
      m_iPartyListPage = 0;
      FillPartyList(0, CallScriptInt("GetSelectedListAttribute"));
      return;
    }
    // Done once the last page is in and before drawing, because FillPartyList filters by the area
    // kind set here.
    DropUnlistedGrounds();
    MarkPartyListAreaKinds();
  }
  // Pages beyond the announced count do not redraw. Earlier pages do pass: with three announced,
  // page 1 already opens the window, but FillPartyList draws nothing until the third has come.
  if (m_sPartyListPageCount < m_sPartyListRecvPage) return;
  if (!PartyWindows::IsActive(kFinderWindow)) PartyWindows::Call(kFinderWindow);
  const int32_t iFilter = CallScriptInt("GetSelectedListAttribute");
  m_iPartyListPage = 0;
  FillPartyList(0, iFilter);
}

void QdClientPartyMgr::ShowPartyListPage(int32_t iPage, int32_t iFilter) {
  const PartyLock kLock(m_kLock);
  // Makes the two counters equal, which is the test FillPartyList uses for a complete list.
  m_sPartyListRecvPage = m_sPartyListPageCount;
  if (!PartyWindows::IsActive(kFinderWindow)) PartyWindows::Call(kFinderWindow);
  m_iPartyListPage = iPage;
  // FillPartyList takes the party lock again while it is held here, so the lock must allow nested
  // use by the same thread.
  FillPartyList(iPage, iFilter);
}

void QdClientPartyMgr::FillPartyList(int32_t iPage, int32_t iFilter) {
  const PartyLock kLock(m_kLock);
  if (m_sPartyListRecvPage != m_sPartyListPageCount) return;
  FinderControls kControls;
  if (!FindFinderControls(kControls)) return;
  std::vector<SPartyListInfo> kWorking;
  for (const auto& kEntry : m_kPartyList) {
    if (iFilter == 0 || kEntry.second.iAreaKind == iFilter) kWorking.push_back(kEntry.second);
  }
  // Must come before the page count, since closed parties leave the list here and would otherwise
  // be counted.
  OrderPartyList(kWorking);
  const int32_t iPageCount = PageCountOf(kWorking.size());
  // Checked before the window is touched, so a refused page leaves the drawn one in place. An
  // empty result still counts as one page: page 0 shows 1/1 over a cleared list.
  if (iPage < 0 || iPage >= iPageCount) return;
  kControls.pkPage->VSetText(std::to_wstring(iPage + 1) + L"/" + std::to_wstring(iPageCount));
  kControls.pkList->ClearList();
  m_iPartyListPage = iPage;
  int32_t iRow = 1;
  // Page 2 starts at entry 18 and fills up to nine rows. iRow is the row number from 1 and is
  // stored in the row, while i runs over the ordered list.
  for (size_t i = static_cast<size_t>(iPage) * kPeoplePerPage; i < kWorking.size() && iRow <= kPeoplePerPage; ++i) {
    const SPartyListInfo& kEntry = kWorking[i];
    if (kEntry.kMasterGuid.IsNull()) continue;
    XUI::tagListItem* pkItem = kControls.pkList->AddItem(std::wstring(), 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) break;
    XUI::CXUI_Wnd& kRow = *pkItem->pWnd;
    // JoinPartyFromList finds the row again by this owner GUID.
    kRow.SetOwnerGuid(kEntry.kMasterGuid);
    kRow.SetCustomData(&iRow, sizeof(iRow));
    FitChildText(kRow, L"FRM_NAME", kEntry.kPartyName.empty() ? GetDefaultPartyName(kEntry.kPartyGuid) : kEntry.kPartyName,
                 kNameMargin);
    if (XUI::CXUI_Wnd* pkArea = kRow.GetControl(L"FRM_AREA")) {
      // The ground number is kept on the area label for JoinPartyFromList, which copies it back
      // into an int32_t.
      pkArea->SetCustomData(&kEntry.iGroundNo, sizeof(kEntry.iGroundNo));
    }
    std::wstring kGround;
    PartyGrounds::AreaName(kEntry.iGroundNo, kGround);
    FitChildText(kRow, L"FRM_AREA", ChannelText(kEntry.usChannel) + GroundLabel(kEntry.iGroundNo) + kGround,
                 kAreaMargin);
    const int32_t iKindText = GetPartyKindText(kEntry.iAreaKind);
    PartyRows::SetChildText(kRow, L"FRM_AREA_MARK", iKindText != 0 ? TTW(iKindText) : std::wstring());
    ShowStateMark(kRow, kEntry.byState);
    PartyRows::SetChildText(kRow, L"FRM_MEMBER",
                            std::to_wstring(kEntry.byMemberCount) + L"/" + std::to_wstring(kEntry.byMaxMember));
    ++iRow;
  }
}

// Refusals come first, each with its own end: area, then already in a party or expedition, then a
// request repeated too soon. After that either the item question is asked or the join request is
// sent, never both.
void QdClientPartyMgr::JoinPartyFromList(const Kt::GUID& kMasterGuid) {
  if (!PartyChecks::IsCanPartyAreaOrWarn(true)) return;
  if (IsInExpedition() || GetPartyGuid().IsNotNull()) return PartyChecks::WarnTT(kInPartyText);
  if (!CheckRecentRequestByGuid(kMasterGuid)) return PartyChecks::WarnTT(kTooSoonText);
  // Stays 0 when the window is closed or the master has no row on the drawn page; the item check
  // below is then skipped.
  int32_t iGroundNo = 0;
  FinderControls kControls;
  if (FindFinderControls(kControls)) {
    for (const XUI::tagListItem* pkItem = kControls.pkList->FirstItem(); pkItem != nullptr;
         pkItem = kControls.pkList->NextItem(pkItem)) {
      if (pkItem->pWnd == nullptr || pkItem->pWnd->OwnerGuid() != kMasterGuid) continue;
      if (const XUI::CXUI_Wnd* pkArea = pkItem->pWnd->GetControl(L"FRM_AREA")) {
        pkArea->CopyCustomDataTo(&iGroundNo, sizeof(iGroundNo));
      }
      break;
    }
  }
  std::vector<int32_t> kFirst;
  std::vector<int32_t> kSecond;
  // A false result hands the join over to the item question, along with the master and channel it
  // concerns, and no request is sent from here.
  if (iGroundNo != 0 && !PartyChecks::GetGroundJoinItems(iGroundNo, kFirst, kSecond)) {
    PartyChecks::AskForJoinItem(kMasterGuid, kFirst, kSecond, GetPartyListEntryChannel(kMasterGuid), false);
    return;
  }
  Kt::Stream kPacket(PT_C_N_REQ_JOIN_PARTYFIND);
  // The channel goes before the master GUID; the push order is the packet's layout.
  kPacket.Push(GetPartyListEntryChannel(kMasterGuid));
  kPacket.Push(kMasterGuid);
  g_kNetwork.SendPacket(kPacket);
}

