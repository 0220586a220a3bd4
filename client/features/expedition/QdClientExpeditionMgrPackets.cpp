// The expedition packets the dispatcher's fallback chain offers. Lists are
// read whole, their counts checked against the bytes left, before anything
// changes: a list that cannot be read is logged and dropped.
#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/expedition/ExpeditionBossTime.h"
#include "client/features/expedition/ExpeditionOptionText.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/CountedRecords.h"
#include "client/features/party/MemberValues.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyInviteText.h"
#include "client/features/party/PartyWindows.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/render/QdResultScreens.h"
#include "rules/time/QdGameClock.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kInfoGroundAttr = 0x10001;
constexpr int32_t kRegisterGroundAttr = 0x20000;
// Types 82 and 83 must stay paired with the owner GUIDs that RecvJoinRequest passes. Besides the
// yes or no, the owner is all that the answer methods of UIPartyPort receive.
constexpr int32_t kJoinRequestBoxType = 82;
constexpr int32_t kInvitationBoxType = 83;
constexpr int32_t kRequestSeconds = 15;
constexpr uint32_t kGuidBytes = 16;

void ExpeditionLine(int32_t iTextNo, uint8_t byMode = PartyChat::kNoticeMode) { PartyChat::Log(TTW(iTextNo), byMode); }

void ExpeditionNameLine(const std::wstring& kName, int32_t iTextNo) {
  PartyChat::Log(PartyChat::MemberText(kName, iTextNo));
}

// The drop goes to the debug log only; the player sees no line for it.
void DroppedExpeditionPacket(uint16_t usType) {
  DispatchDebugLine("expedition packet %u cannot be read: dropped", static_cast<unsigned>(usType));
}

// A list of GUIDs, its count checked against the bytes left.
bool ReadGuidList(Kt::Stream& kPacket, std::vector<Kt::GUID>& kOut) {
  uint32_t uiCount = 0;
  // Dividing the bytes left, rather than multiplying the count, keeps the test free of 32-bit
  // wrap: a count of 0x10000000 times 16 would become 0 and pass. With 40 bytes left a count of 2
  // is accepted and 3 is refused, before any memory is reserved for the list.
  if (!kPacket.Pop(uiCount) || uiCount > kPacket.RemainSize() / kGuidBytes) return false;
  // The GUIDs go into a local list first, so kOut is untouched on failure. A count of 0 succeeds
  // and empties kOut.
  std::vector<Kt::GUID> kRead(uiCount);
  for (Kt::GUID& kGuid : kRead) kPacket.Pop(kGuid);
  kOut = std::move(kRead);
  return true;
}

// The count-down box of a join request or an invitation.
void ShowExpeditionBox(int32_t iTemplate, const std::wstring& kName, uint16_t usLevel, uint32_t uiClass,
                       const Kt::GUID& kOwner, int32_t iBoxType) {
  // Two texts are passed on: the replaced copy, which shows 15 at the marker, and the text as
  // built, in which the marker has not been replaced.
  const Kt::vstring kText = InviteBoxText(iTemplate, kName, usLevel, uiClass);
  Kt::vstring kShown(kText);
  kShown.Replace(L"$REMAIN_SEC$", Kt::vstring(kRequestSeconds));
  ShowYesNoMsgBoxLimit(kShown.str(), kOwner, iBoxType, kText.str());
}

// Opens the boss window for the expedition, keeping its x and fixing y at 100. A remaining time of
// 0 still opens and places the window but leaves the seconds on FRM_DUMMY alone.
void ShowBossTimer(const Kt::GUID& kExpeditionGuid, uint32_t uiRemainingMs) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWindow = pkManager != nullptr ? pkManager->Call(L"FRM_HCD_BOSS_ING", false, L"") : nullptr;
  if (pkWindow == nullptr) return;
  pkWindow->SetOwnerGuid(kExpeditionGuid);
  pkWindow->VSetLocation(pkWindow->Location().x, 100, true);
  if (uiRemainingMs == 0) return;
  if (XUI::CXUI_Wnd* pkDummy = pkWindow->GetControl(L"FRM_DUMMY")) {
    // Whole seconds, rounded down: 90500 ms gives 90 and 999 ms gives 0.
    const int32_t iSeconds = static_cast<int32_t>(uiRemainingMs / 1000);
    pkDummy->SetCustomData(&iSeconds, sizeof(iSeconds));
  }
}

}  // namespace

// Routes a packet by its type to one handler. The result says only whether the type belongs to
// expeditions: a packet whose content is dropped as unreadable still returns true, and false is
// kept for types not listed here.
bool QdClientExpeditionMgr::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  // Held until the handler returns. The handlers rely on it when they call the NoLock finders and
  // write through the record pointers these return, so a handler must not be called without it.
  Kt::CAutoLock kLock(m_kLock);
  switch (usType) {
    case 15601: RecvMyExpedition(kPacket); return true;
    // These types are claimed without reading their content, and no state changes.
    case 15602: case 15610: case 15616: case 15622: case 15634: case 15713: return true;
    case 15604: RecvJoinRequest(kPacket, false); return true;
    case 15606: RecvJoinAnswer(kPacket); return true;
    case 15607: RecvMemberJoined(kPacket); return true;
    case 15609: RecvEnded(720027); return true;
    case 15612: RecvMemberGone(kPacket, false); return true;
    case 15613: RecvLeaveAnswer(kPacket); return true;
    case 15615: RecvMasterChange(kPacket); return true;
    case 15619: RecvFinderList(kPacket); return true;
    case 15625: RecvInfo(kPacket); return true;
    case 15627: RecvJoinRequest(kPacket, true); return true;
    case 15629: RecvInviteAnswer(kPacket); return true;
    case 15633: RecvOptionChange(kPacket); return true;
    case 15636: RecvMemberGone(kPacket, true); return true;
    case 15637: RecvEnded(720019); return true;
    case 15639: RecvTeamChange(kPacket); return true;
    case 15640: RecvFullTeam(kPacket); return true;
    case 15643: RecvUserList(kPacket); return true;
    case 15650: RecvUnitExpedition(kPacket); return true;
    case 15651: RecvMemberState(kPacket); return true;
    case 15653: RecvBossTimer(kPacket); return true;
    case 15654: {
      XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
      XUI::CXUI_Wnd* pkFailed = pkManager != nullptr ? pkManager->Activate(L"FRM_MISSION_STAGE_FAILED", false, L"") : nullptr;
      // Both the window and its text control may be missing; the packet counts as handled either
      // way.
      if (XUI::CXUI_Wnd* pkText = pkFailed != nullptr ? pkFailed->GetControl(L"FRM_TEXT") : nullptr) pkText->VSetText(TTW(710066));
      return true;
    }
    case 15665: RecvMemberValues(kPacket); return true;
    case 15668: RecvNoKeyItem(kPacket); return true;
    case 15714: RecvEntryResult(kPacket); return true;
    default: return false;
  }
}

// Takes the local player out of the party under the party's present GUID and then clears the
// party, so the removal has to come before Clear. Nothing is touched when there is no player unit.
bool QdClientExpeditionMgr::EndMyParty() {
  const Kt::GUID kPlayer = QdPilotMan::Get().GetPlayerUnitGuid();
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return false;
  QdClientPartyMgr& kParty = QdClientPartyMgr::Instance();
  kParty.RemoveOtherPartyMember(kParty.GetPartyGuid(), kPlayer);
  kParty.Clear(true);
  return true;
}

// Shared by 15601 and a successful 15606, whose content is the same after the result. The type is
// passed in only so that the log names the right packet.
bool QdClientExpeditionMgr::ReadMyExpedition(Kt::Stream& kPacket, uint16_t usType) {
  Kt::GUID kGuid;
  Kt::GUID kMaster;
  SExpeditionOption kOption;
  std::wstring kName;
  std::vector<tagExpeditionMember> kMembers;
  // Everything up to the member list is read into locals, and the chain stops at the first
  // failure, so a short packet leaves the current expedition as it was.
  if (!kPacket.Pop(kGuid) || !kPacket.Pop(kMaster) || !kOption.ReadFromPacket(kPacket) || !kPacket.Pop(kName) ||
      !PopCountedRecords(kPacket, kMembers)) {
    DroppedExpeditionPacket(usType);
    return false;
  }
  Kt::GUID kNpc;
  // The NPC GUID lies outside the check above: a packet that ends after the members is still
  // accepted.
  kPacket.Pop(kNpc);
  m_kExpeditionGuid = kGuid;
  // The master has to be set before the members are added, because AddMember places the master
  // first and needs to know who that is.
  m_kMasterGuid = kMaster;
  m_kOption = kOption;
  m_kName = kName;
  for (const tagExpeditionMember& kMember : kMembers) AddMember(kMember);
  SetNpcGuid(kNpc);
  RefreshMyExpeditionInfo();
  return true;
}

// The manager's state is complete before the windows and the script are called, and none of them
// is called when the packet could not be read.
void QdClientExpeditionMgr::RecvMyExpedition(Kt::Stream& kPacket) {
  if (!ReadMyExpedition(kPacket, 15601)) return;
  PartyWindows::Call(L"FRM_EXPEDITION_REGISTER");
  PartyWindows::Close(L"FRM_EXPEDITION_INFO");
  CallScript("UpdateExpeditionInfo");
  ExpeditionLine(720026);
}

void QdClientExpeditionMgr::RecvJoinRequest(Kt::Stream& kPacket, bool bInvitation) {
  Kt::GUID kExpedition;
  std::wstring kExpeditionName;
  std::wstring kName;
  Kt::GUID kCharGuid;
  uint16_t usLevel = 0;
  uint32_t uiClass = 0;
  // The two packets order their fields differently: the invitation has the character's GUID before
  // the name, the join request the name before the GUID. The expedition's name is read only to
  // reach the fields behind it.
  const bool bRead = bInvitation ? kPacket.Pop(kExpedition) && kPacket.Pop(kExpeditionName) && kPacket.Pop(kCharGuid) &&
                                       kPacket.Pop(kName) && kPacket.Pop(usLevel) && kPacket.Pop(uiClass)
                                 : kPacket.Pop(kName) && kPacket.Pop(kCharGuid) && kPacket.Pop(usLevel) &&
                                       kPacket.Pop(uiClass);
  if (!bRead) return DroppedExpeditionPacket(bInvitation ? 15627 : 15604);
  if (bInvitation) {
    ShowExpeditionBox(720009, kName, usLevel, uiClass, kExpedition, kInvitationBoxType);
  } else {
    ShowExpeditionBox(720014, kName, usLevel, uiClass, kCharGuid, kJoinRequestBoxType);
  }
}

// The result decides what follows: 1 carries the whole expedition, 14 a request to remember, 32
// the GUID of an expedition whose remembered request is dropped. Other results show nothing.
void QdClientExpeditionMgr::RecvJoinAnswer(Kt::Stream& kPacket) {
  // Called before the result is read, so it runs for every answer, a refusal or an unreadable
  // packet included.
  CallScript("ReqUnRegistPrivate");
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) return DroppedExpeditionPacket(15606);
  if (uiResult == 1) {
    if (!ReadMyExpedition(kPacket, 15606)) return;
    PartyWindows::Call(L"FRM_EXPEDITION_REGISTER");
    ExpeditionLine(720021);
  } else if (uiResult == 14) {
    SExpeditionRequest kRequest;
    if (!kPacket.Pop(kRequest.kExpeditionGuid) || !kPacket.Pop(kRequest.kCharGuid) || !kPacket.Pop(kRequest.kName)) {
      return DroppedExpeditionPacket(15606);
    }
    AddSentInvite(kRequest);
    ExpeditionLine(720031, PartyChat::kRequestMode);
  } else if (uiResult == 32) {
    Kt::GUID kExpedition;
    if (!kPacket.Pop(kExpedition)) return DroppedExpeditionPacket(15606);
    // No request is younger than zero seconds, so this call is made for its side effect: it
    // forgets the join request to this expedition, which then no longer holds back a new one. The
    // returned value is not needed.
    CheckSentJoin(kExpedition, 0.0f);
    ExpeditionLine(720029);
  }
}

void QdClientExpeditionMgr::RecvMemberJoined(Kt::Stream& kPacket) {
  tagExpeditionMember kMember;
  if (!kMember.ReadFromPacket(kPacket)) return DroppedExpeditionPacket(15607);
  AddMember(kMember);
  RefreshMyExpeditionInfo();
  CallScript("UpdateExpeditionInfo");
  RefreshActorName(m_kMasterGuid);
  ExpeditionNameLine(kMember.Name, 720021);
}

// Common end for a disbanded expedition, a removal of the player and an accepted leave; the text
// number is all that differs. Without a player unit it stops before Clear, so the expedition, the
// windows and the chat stay as they are.
void QdClientExpeditionMgr::RecvEnded(int32_t iTextNo) {
  if (!EndMyParty()) return;
  Clear();
  CallScript("AllCloseExpeditionWindow");
  ExpeditionLine(iTextNo);
}

void QdClientExpeditionMgr::RecvMemberGone(Kt::Stream& kPacket, bool bKicked) {
  Kt::GUID kCharGuid;
  if (!kPacket.Pop(kCharGuid)) return DroppedExpeditionPacket(bKicked ? 15636 : 15612);
  // A kick of someone who is not listed is ignored, with no script call and no chat line.
  if (bKicked && !IsMember(kCharGuid)) return;
  std::wstring kName;
  // The name is fetched along with the removal, because the record can no longer be looked up when
  // the chat line is written.
  RemoveMember(kCharGuid, &kName);
  CallScript("UpdateExpeditionInfo");
  RefreshActorName(m_kMasterGuid);
  ExpeditionNameLine(kName, bKicked ? 720019 : 720018);
}

void QdClientExpeditionMgr::RecvLeaveAnswer(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  // Any result other than 1 leaves the player in the expedition without a message.
  if (kPacket.Pop(uiResult) && uiResult == 1) RecvEnded(720018);
}

void QdClientExpeditionMgr::RecvMasterChange(Kt::Stream& kPacket) {
  Kt::GUID kMaster;
  if (!kPacket.Pop(kMaster)) return DroppedExpeditionPacket(15615);
  // Stored before the member is looked up, so the new master is kept even when no listed member
  // has that GUID; only the reordering and the messages are then skipped.
  m_kMasterGuid = kMaster;
  tagExpeditionMember kMember;
  if (!FindMember(kMaster, kMember)) return;
  // Taking the member out and adding it again moves it to the front, since AddMember puts the
  // master first: with A, B, C listed and C promoted, C comes to lead the list. It relies on
  // kMember being a copy, which outlives the removed record.
  RemoveMember(kMaster, nullptr);
  AddMember(kMember);
  CallScript("UpdateExpeditionInfo");
  PartyWindows::Close(L"FRM_EXPEDITION_OPTION");
  PartyWindows::Close(L"FRM_EXPEDITION_INVITATION");
  RefreshActorName(m_kMasterGuid);
  ExpeditionNameLine(kMember.Name, 720020);
}

void QdClientExpeditionMgr::RecvFinderList(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  kPacket.Pop(uiResult);
  // Cleared before the result is judged, so a refusal or an unreadable list shows an empty finder
  // instead of old rows.
  m_kExpeditionList.clear();
  std::vector<SExpeditionListEntry> kEntries;
  if (uiResult == 1 && PopCountedRecords(kPacket, kEntries)) m_kExpeditionList = std::move(kEntries);
  ShowListPage(m_iListPage);
}

void QdClientExpeditionMgr::RecvInfo(Kt::Stream& kPacket) {
  SExpeditionInfo kInfo;
  std::vector<Kt::GUID> kNoKey;
  // Both the information and the GUID list must be readable before anything is stored.
  if (!kInfo.ReadFromPacket(kPacket) || !ReadGuidList(kPacket, kNoKey)) return DroppedExpeditionPacket(15625);
  // The packet may describe any expedition. All are stored below, but only the player's own
  // updates the manager's master, name, option and member limit.
  if (kInfo.kExpeditionGuid == m_kExpeditionGuid) {
    m_kMasterGuid = kInfo.kMasterGuid;
    m_kName = kInfo.kName;
    m_kOption = kInfo.kOption;
    m_iMaxMember = kInfo.byMaxMember;
  }
  StoreExpeditionInfo(kInfo);
  // An empty list keeps the earlier one here, whereas 15668 replaces it even with an empty one.
  if (!kNoKey.empty()) m_kNoKeyItemMember = kNoKey;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (m_kExpeditionGuid.IsNull() || pkWorld == nullptr) return;
  // The main bar is left alone while the expedition result screen has a state other than 0. The
  // register test below is separate, so one packet can lead to both.
  if (pkWorld->IsGroundAttr(kInfoGroundAttr) && QdResultScreen::StateOf(QdResultScreen::EXPEDITION) == 0) {
    CallScript("OnCall_ExpeditionMainBar");
    CallScript("UpdateExpeditionMainbar");
  }
  if (pkWorld->IsGroundAttr(kRegisterGroundAttr)) {
    PartyWindows::Call(L"FRM_EXPEDITION_REGISTER");
    CallScript("UpdateExpeditionInfo");
  }
}

void QdClientExpeditionMgr::RecvInviteAnswer(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) return DroppedExpeditionPacket(15629);
  if (uiResult == 13) return ExpeditionLine(720004);
  // Only result 14 carries a character to remember; 13 ends with its chat line, and the others do
  // nothing.
  if (uiResult != 14) return;
  SExpeditionRequest kRequest;
  if (!kPacket.Pop(kRequest.kCharGuid) || !kPacket.Pop(kRequest.kName)) return DroppedExpeditionPacket(15629);
  AddSentInvite(kRequest);
  PartyChat::Log(PartyChat::MemberText(kRequest.kName, 720017));
}

void QdClientExpeditionMgr::RecvOptionChange(Kt::Stream& kPacket) {
  SExpeditionOption kOption;
  if (!kOption.ReadFromPacket(kPacket)) return DroppedExpeditionPacket(15633);
  std::wstring kText;
  // The text is built from the new option and the current one, so m_kOption may be replaced only
  // afterwards; stored earlier, both would be the same.
  if (BuildExpeditionOptionText(kOption, m_kOption, GetMasterLevel(), kText, true)) PartyChat::Log(kText);
  m_kOption = kOption;
}

void QdClientExpeditionMgr::RecvTeamChange(Kt::Stream& kPacket) {
  tagExpeditionMember kMember;
  if (!kMember.ReadFromPacket(kPacket)) return DroppedExpeditionPacket(15639);
  tagExpeditionMember* pkMember = FindMemberNoLock(kMember.CharGuid);
  if (pkMember == nullptr) return;
  // The pointer leads to the listed record itself, so this changes the member in place. Only the
  // team is taken; the other fields of the packet's record are ignored.
  pkMember->Team = kMember.Team;
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return;
  CallScript(QdPilotMan::Get().IsMyPlayer(kMember.CharGuid) ? "UpdateExpeditionMyTeamInfo" : "UpdateExpeditionInfo");
}

void QdClientExpeditionMgr::RecvFullTeam(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (kPacket.Pop(uiResult) && uiResult == 13) ExpeditionLine(720004);
}

void QdClientExpeditionMgr::RecvUserList(Kt::Stream& kPacket) {
  std::vector<SExpeditionUserEntry> kEntries;
  if (!PopCountedRecords(kPacket, kEntries)) return DroppedExpeditionPacket(15643);
  // The old list goes only once the new one is fully read. The map orders players by GUID, not by
  // packet order, and emplace keeps the first entry when a GUID comes twice.
  m_kUserList.clear();
  for (const SExpeditionUserEntry& kEntry : kEntries) m_kUserList.emplace(kEntry.kCharGuid, kEntry);
  CallScript("LuaCall_ExpeditionUserList");
}

void QdClientExpeditionMgr::RecvUnitExpedition(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  Kt::GUID kExpedition;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(kExpedition)) return DroppedExpeditionPacket(15650);
  SetPlayerExpeditionGuid(kCharGuid, kExpedition);
}

void QdClientExpeditionMgr::RecvMemberState(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  if (!kPacket.Pop(kCharGuid)) return DroppedExpeditionPacket(15651);
  tagExpeditionMember* pkMember = FindMemberNoLock(kCharGuid);
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // The state is taken only for a listed member and on ground with this attribute; elsewhere the
  // packet changes nothing.
  if (pkMember == nullptr || pkWorld == nullptr || !pkWorld->IsGroundAttr(kInfoGroundAttr)) return;
  // The state is optional on the wire: a packet that ends after the GUID sets Active to 1.
  if (!kPacket.Pop(pkMember->Active)) pkMember->Active = 1;
  CallScript("UpdateExpeditionMainbar");
}

void QdClientExpeditionMgr::RecvBossTimer(Kt::Stream& kPacket) {
  if (m_kExpeditionGuid.IsNull()) return;
  uint32_t uiRemaining = 0;
  int64_t llStart = 0;
  if (!kPacket.Pop(uiRemaining) || !kPacket.Pop(llStart)) return DroppedExpeditionPacket(15653);
  // A remaining time of 0 from the server opens no window.
  if (uiRemaining == 0) return;
  const int64_t llNow = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  ShowBossTimer(m_kExpeditionGuid, ExpeditionBossTime(uiRemaining, llStart, llNow));
}

void QdClientExpeditionMgr::RecvMemberValues(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  uint8_t byFlags = 0;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(byFlags)) return DroppedExpeditionPacket(15665);
  tagExpeditionMember* pkMember = FindMemberNoLock(kCharGuid);
  // For an unknown character the flagged values are left unread, as there is no record to put them
  // in.
  if (pkMember == nullptr) return;
  // The flags tell which values follow. They are read into the listed record itself, so the bar
  // refreshed next draws from the new values.
  if (!PopFlaggedValues(kPacket, byFlags, *pkMember)) return DroppedExpeditionPacket(15665);
  RefreshMemberHPBar(kCharGuid);
}

void QdClientExpeditionMgr::RecvNoKeyItem(Kt::Stream& kPacket) {
  std::vector<Kt::GUID> kNoKey;
  if (!ReadGuidList(kPacket, kNoKey)) return DroppedExpeditionPacket(15668);
  m_kNoKeyItemMember = kNoKey;
  CallScript("UpdateExpeditionInfo");
}

// Result 39 only writes a chat line, while 40 also brings the members without the key item. For
// other results the earlier list stays.
void QdClientExpeditionMgr::RecvEntryResult(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) return DroppedExpeditionPacket(15714);
  if (uiResult == 39) return ExpeditionLine(720041);
  if (uiResult != 40) return;
  std::vector<Kt::GUID> kNoKey;
  if (!ReadGuidList(kPacket, kNoKey)) return DroppedExpeditionPacket(15714);
  m_kNoKeyItemMember.clear();
  // Null GUIDs are left out: a list of A, null, B is kept as A, B. The packet's list is read in
  // full before the old one is cleared.
  std::copy_if(kNoKey.begin(), kNoKey.end(), std::back_inserter(m_kNoKeyItemMember),
               [](const Kt::GUID& kGuid) { return kGuid.IsNotNull(); });
  ExpeditionLine(720038);
  CallScript("UpdateExpeditionInfo");
}
