// The party packets the dispatcher's fallback chain offers. Each body is
// read whole before anything changes: a body that ends early is logged and
// dropped, and the type still counts as taken.
#include <array>

#include "base/text/vstring.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/PartyListWindows.h"
#include "client/features/community/PartyStateWindow.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/MemberValues.h"
#include "client/features/party/PartyInviteText.h"
#include "client/features/party/PartyLock.h"
#include "client/features/party/PartyOptionChangeText.h"
#include "client/features/party/PartyWindows.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwWString.h"
#include "client/world/QdWorld.h"

namespace {

// Indexed by the server's result code; 0 marks a code that shows no line. Code 1 gives 700061 and
// code 4 gives 700069, while codes 2 and 3 stay silent. Adding or removing an entry shifts the
// text of every code behind it.
constexpr std::array<int32_t, 43> kResultTexts = {
    700062, 700061, 0,      0,      700069, 0,      700121, 700124, 700123, 700138, 700056,
    700056, 700064, 700063, 700057, 700138, 700065, 0,      0,      700066, 0,      0,
    0,      0,      700066, 700071, 700074, 700134, 700067, 700104, 0,      700105, 700120,
    700141, 700143, 700501, 402200, 402201, 402202, 0,      0,      30,     700417};

constexpr int32_t kTooSoonResult = 14;
constexpr int32_t kDestroyedResult = 4;
constexpr int32_t kJoinedText = 700061;
constexpr int32_t kLeftText = 700058;
constexpr int32_t kKickedText = 700059;
constexpr int32_t kNewMasterText = 700060;
constexpr int32_t kInviteRefusedText = 700116;
constexpr int32_t kInviteText = 401317;
constexpr int32_t kInviteSeconds = 15;
constexpr int32_t kInviteBox = 1;
constexpr int32_t kJoinRequestBox = 10;
constexpr int32_t kNeedItemText = 700418;
constexpr int32_t kNoMoveText = 30;
constexpr int32_t kPrivateUnregistText = 799390;
constexpr int32_t kKickedHereGroundAttr = 32781;
constexpr int32_t kKickedHereText = 18;
constexpr uint16_t PT_C_T_REQ_CHANNEL_MOVE = 3;
constexpr uint64_t kPositionBytes = 12;
constexpr uint8_t kPositionFlag = 0x10;
// The owner value the party's own tooltips are stamped with.
constexpr int32_t kPartyToolTipOwner = 11;

// Only logs; the handler that calls it has to return by itself, before it has changed any party
// state.
bool Dropped(uint16_t usType) {
  DispatchDebugLine("party packet %u ends early: dropped", static_cast<unsigned>(usType));
  return true;
}

bool IsMyPlayer(const Kt::GUID& kGuid) { return QdPilotMan::Get().IsMyPlayer(kGuid); }

}  // namespace

// Codes arrive unsigned and are cast to int32_t, so 0xFFFFFFFF becomes -1 and ends at the first
// check. A code past the table, 43 or more, is ignored as well.
void QdClientPartyMgr::ShowPartyResultMsg(int32_t iCode) {
  if (iCode < 0 || static_cast<size_t>(iCode) >= kResultTexts.size()) return;
  if (kResultTexts[iCode] != 0) PartyChat::LineTT(kResultTexts[iCode]);
}

// The entry for callers that do not hold the lock yet; the packet handlers call RefreshPartyUI
// directly, as ProcessPacket has taken it for them.
void QdClientPartyMgr::Refresh() {
  const PartyLock kLock(m_kLock);
  RefreshPartyUI();
}

// Called at the end of a handler, once the state is final, because the windows are redrawn from
// that state. The people list is redrawn at the page it already shows. RefreshPeopleFindList takes
// the party lock again, so the lock has to allow nested use by one thread.
void QdClientPartyMgr::RefreshPartyUI() {
  PartyListWindows::RefreshPartyInfoWnd(nullptr);
  PartyStateWindow::RefreshPartyStateWnd();
  CloseToolTip(nullptr, kPartyToolTipOwner);
  RefreshPeopleFindList(m_iPeopleFindPage);
  PartyWindows::RunRefreshScripts();
}

// The lock is held until the handler returns, so other holders of it see the party before or after
// a packet, not halfway through. False leaves the type to the rest of the chain; it is returned
// only for types without a case here.
bool QdClientPartyMgr::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  const PartyLock kLock(m_kLock);
  switch (usType) {
    case 15002: RecvJoinInvite(kPacket, false); return true;
    case 15003: RecvJoinAnswer(kPacket); return true;
    case 15005: RecvAddMember(kPacket); return true;
    case 15006: RecvPartyJoined(kPacket); return true;
    case 15012: RecvMemberLeft(kPacket); return true;
    case 15013: RecvMemberMapMove(kPacket); return true;
    case 15015: RecvDestroyParty(kPacket); return true;
    case 15017: RecvChangeMaster(kPacket); return true;
    case 15019: RecvMemberState(kPacket); return true;
    case 15021: RecvChangeOption(kPacket); return true;
    case 15024: RecvKickout(kPacket); return true;
    case 15025: RecvMemberItems(kPacket); return true;
    // A body without a code counts as result 9 here, which shows 700138. Type 15032 passes -1
    // instead, which shows nothing.
    case 15028: RecvResult(kPacket, 9); return true;
    case 15030: RecvPartyInfo(kPacket); return true;
    case 15032: RecvResult(kPacket, -1); return true;
    case 15034: RecvUnitPartyGuid(kPacket); return true;
    case 15036: ReceivePartyListPage(kPacket); return true;
    case 15055: RecvNeedItem(kPacket); return true;
    case 15103: RecvJoinInvite(kPacket, true); return true;
    case 15108: RecvMemberHome(kPacket); return true;
    case 15134: RecvPeopleList(kPacket); return true;
    case 15136: RecvPrivateRegist(kPacket); return true;
    case 15137: RecvPrivateUnregist(); return true;
    case 21260: RecvFinderJoin(kPacket); return true;
    default: return false;
  }
}

// Serves both the invitation (15002) and the join request (15103), whose bodies have the same
// layout. The flag decides which GUID the box gets, which box kind opens and whether the deny
// option applies.
void QdClientPartyMgr::RecvJoinInvite(Kt::Stream& kPacket, bool bJoinRequest) {
  const uint16_t usType = bJoinRequest ? 15103 : 15002;
  std::wstring kAsker;
  Kt::GUID kPartyGuid;
  Kt::GUID kSecond;
  std::wstring kPartyName;
  uint16_t usLevel = 0;
  uint32_t uiClass = 0;
  if (!kPacket.Pop(kAsker) || !kPacket.Pop(kPartyGuid) || !kPacket.Pop(kSecond) || !kPacket.Pop(kPartyName) ||
      !kPacket.Pop(usLevel) || !kPacket.Pop(uiClass)) {
    Dropped(usType);
    return;
  }
  // The invitation's second GUID is the party's; the join request's is the
  // asker's.
  if (!bJoinRequest && QdOption::Instance().GetValue("ETC", "DENY_PARTY") != 0) {
    // With the option set, no box opens: the player sees a line and the answer 0 goes out at once.
    // Join requests pass this check and still open their box.
    PartyChat::LineTT(kInviteRefusedText);
    PartyChecks::SendJoinAnswer(0, kPartyGuid);
    return;
  }
  if (kPartyName.empty()) kPartyName = GetDefaultPartyName(kPartyGuid);
  Kt::vstring kText = InviteBoxText(kInviteText, kAsker, usLevel, uiClass);
  kText.Replace(L"$PARTY_NAME$", kPartyName);
  // The seconds are filled into a copy, so the first text shows 15 while kText keeps its
  // placeholder for the later ones.
  Kt::vstring kShown(kText);
  kShown.Replace(L"$REMAIN_SEC$", Kt::vstring(kInviteSeconds));
  // The box counts down from the text still holding "$REMAIN_SEC$".
  ShowYesNoMsgBoxLimit(kShown.str(), bJoinRequest ? kSecond : kPartyGuid, bJoinRequest ? kJoinRequestBox : kInviteBox,
                       kText.str());
}

void QdClientPartyMgr::RecvJoinAnswer(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) {
    Dropped(15003);
    return;
  }
  // Only result 14 is followed by a character's GUID and name. Both are read before the message is
  // shown, so a body cut short there leaves no line and no recorded request.
  SPartyRecentRequest kRequest;
  if (uiResult == kTooSoonResult && (!kPacket.Pop(kRequest.kCharGuid) || !kPacket.Pop(kRequest.kName))) {
    Dropped(15003);
    return;
  }
  ShowPartyResultMsg(static_cast<int32_t>(uiResult));
  if (uiResult == kTooSoonResult) AddRecentRequest(kRequest);
  RefreshPartyUI();
}

// The party GUID is read to reach the member record behind it; the member is added without
// comparing that GUID with the own party's.
void QdClientPartyMgr::RecvAddMember(Kt::Stream& kPacket) {
  Kt::GUID kPartyGuid;
  tagPartyMember kMember;
  if (!kPacket.Pop(kPartyGuid) || !kMember.ReadFromPacket(kPacket)) {
    Dropped(15005);
    return;
  }
  AddMember(kMember);
  PartyChat::MemberLine(kMember.Name, kJoinedText);
  RefreshPartyUI();
}

// The body has two parts: a GUID and a result, then, for result 1 only, the members, name, master
// and options. The second part is read into locals first, so a body that breaks off anywhere
// leaves the current party as it was.
void QdClientPartyMgr::RecvPartyJoined(Kt::Stream& kPacket) {
  Kt::GUID kPartyGuid;
  uint32_t uiResult = 0;
  if (!kPacket.Pop(kPartyGuid) || !kPacket.Pop(uiResult)) {
    Dropped(15006);
    return;
  }
  if (QdPilotMan::Get().GetPlayerPilot() == nullptr) return;
  if (uiResult != 1) {
    ShowPartyResultMsg(static_cast<int32_t>(uiResult));
    return;
  }
  uint8_t byCount = 0;
  std::vector<tagPartyMember> kMembers;
  std::wstring kName;
  Kt::GUID kMaster;
  SPartyOption kOption;
  // The count is checked against the bytes left before the vector is sized. If the rest has room
  // for two of the smallest member records, a count of 3 is dropped here without reading any of
  // them.
  if (!kPacket.Pop(byCount) || byCount > kPacket.RemainSize() / tagPartyMember::kMinWireSize) {
    Dropped(15006);
    return;
  }
  kMembers.resize(byCount);
  for (tagPartyMember& kMember : kMembers) {
    if (!kMember.ReadFromPacket(kPacket)) {
      Dropped(15006);
      return;
    }
  }
  if (!kPacket.Pop(kName) || !kPacket.Pop(kMaster) || !kOption.ReadFields(kPacket)) {
    Dropped(15006);
    return;
  }
  // The former party is cleared before the new values are stored; clearing later would take the
  // new members and GUID with it.
  Clear(false);
  m_kPartyGuid = kPartyGuid;
  for (const tagPartyMember& kMember : kMembers) AddMember(kMember);
  m_kPartyName = kName;
  m_kMasterGuid = kMaster;
  m_kOption = kOption;
  g_kHelpSystem.ActivateByConditionInt("Party", 0);
  PartyChat::LineTT(kJoinedText);
  RefreshPartyUI();
  // Both refreshes read the stored party, so they follow the last assignment. After them the
  // option and finder windows close and the state window opens.
  RefreshMyPartyInfo();
  PartyWindows::Close(L"SFRM_PARTY_OPTION");
  PartyWindows::Close(L"SFRM_PARTY_PART_FIND");
  PartyWindows::Call(L"FRM_PARTY_STATE");
}

// The new master's name and GUID are on the wire only when the byte is 1; with any other value the
// body ends after it.
void QdClientPartyMgr::RecvMemberLeft(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  uint8_t byMasterChanged = 0;
  std::wstring kMasterName;
  Kt::GUID kMaster;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(byMasterChanged) ||
      (byMasterChanged == 1 && (!kPacket.Pop(kMasterName) || !kPacket.Pop(kMaster)))) {
    Dropped(15012);
    return;
  }
  // Needs the GUID of the party being left, so it runs before Clear can reset m_kPartyGuid.
  RemoveOtherPartyMember(m_kPartyGuid, kCharGuid);
  if (IsMyPlayer(kCharGuid)) {
    Clear(true);
    return;
  }
  std::wstring kName;
  // The name comes back through the pointer, because the chat line is written after the member is
  // gone from the list.
  RemoveMemberByGuid(kCharGuid, &kName);
  PartyChat::MemberLine(kName, kLeftText);
  if (byMasterChanged == 1) {
    m_kMasterGuid = kMaster;
    PartyChat::MemberLine(kMasterName, kNewMasterText);
  }
  AfterMemberGone(kCharGuid);
}

// Takes the GUID rather than a member, since the member has already been removed when this runs.
void QdClientPartyMgr::AfterMemberGone(const Kt::GUID& kCharGuid) {
  QdChatMgrClient::Instance().RemoveUserByGuid(kCharGuid);
  RefreshPartyUI();
  ClearVoteSlot(kCharGuid);
}

void QdClientPartyMgr::RecvMemberMapMove(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  SIndexGuid kGround;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(kGround)) {
    Dropped(15013);
    return;
  }
  SetMemberGround(kCharGuid, kGround);
  RefreshPartyUI();
  RemoveFarMemberMarkers();
}

// The GUID is not used and its read is not tested: the party is cleared even if the body is empty.
void QdClientPartyMgr::RecvDestroyParty(Kt::Stream& kPacket) {
  Kt::GUID kPartyGuid;
  kPacket.Pop(kPartyGuid);
  Clear(false);
  ShowPartyResultMsg(kDestroyedResult);
  RefreshPartyUI();
}

void QdClientPartyMgr::RecvChangeMaster(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) {
    Dropped(15017);
    return;
  }
  // Results 1 and 3 carry the new master's GUID. For any other result no GUID is read and the
  // master stays; result 2, for example, has no text in the table, so nothing is shown either.
  const bool bChanged = uiResult == 1 || uiResult == 3;
  Kt::GUID kMaster;
  if (bChanged && !kPacket.Pop(kMaster)) {
    Dropped(15017);
    return;
  }
  if (!bChanged) {
    ShowPartyResultMsg(static_cast<int32_t>(uiResult));
    return;
  }
  m_kMasterGuid = kMaster;
  // The master is stored even if the GUID is not in the member list; then only the chat line is
  // left out, as there is no name for it.
  if (const tagPartyMember* pkMember = FindMemberNoLock(kMaster)) PartyChat::MemberLine(pkMember->Name, kNewMasterText);
  RefreshPartyUI();
}

// The flag byte tells which values follow, so the body's length varies. For a character who is not
// a member the rest is left unread and nothing is redrawn.
void QdClientPartyMgr::RecvMemberState(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  uint8_t byFlags = 0;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(byFlags)) {
    Dropped(15019);
    return;
  }
  tagPartyMember* pkMember = FindMemberNoLock(kCharGuid);
  if (pkMember == nullptr) return;
  if (!PopFlaggedValues(kPacket, byFlags, *pkMember)) {
    Dropped(15019);
    return;
  }
  // The position is optional twice over: its bit must be set and 12 bytes must be left. Flags 0x12
  // contain the bit and 0x02 do not. With the bit set but fewer bytes left, the old position stays
  // and the other values still count.
  if ((byFlags & kPositionFlag) != 0 && kPacket.RemainSize() >= kPositionBytes) kPacket.Pop(pkMember->Pos);
  RefreshPartyUI();
}

void QdClientPartyMgr::RecvChangeOption(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  SPartyOption kOption;
  if (!kPacket.Pop(byResult) || (byResult == 1 && !kOption.ReadFields(kPacket))) {
    Dropped(15021);
    return;
  }
  if (byResult != 1) {
    ShowPartyResultMsg(byResult);
    return;
  }
  std::wstring kText;
  // Compares the new options with the stored ones, so it has to run before m_kOption is
  // overwritten; afterwards there would be no difference to describe.
  if (MakePartyOptionChangeText(kOption, m_kOption, kText, true)) PartyChat::Line(kText);
  m_kOption = kOption;
  RefreshPartyUI();
  RefreshMyPartyInfo();
}

// Without a world the packet is ignored before anything changes, since the player's own line
// depends on an attribute of the current ground.
void QdClientPartyMgr::RecvKickout(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  if (!kPacket.Pop(kCharGuid)) {
    Dropped(15024);
    return;
  }
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  RemoveOtherPartyMember(m_kPartyGuid, kCharGuid);
  if (IsMyPlayer(kCharGuid)) {
    std::wstring kLine = TTW(kKickedText);
    if (pkWorld->IsGroundAttr(kKickedHereGroundAttr)) kLine += TTW(kKickedHereText);
    PartyChat::Line(kLine);
    Clear(true);
  } else {
    // pkMember points into the member list, so its name is used before RemoveMemberByGuid takes
    // the entry away.
    if (const tagPartyMember* pkMember = FindMemberNoLock(kCharGuid)) PartyChat::MemberLine(pkMember->Name, kKickedText);
    RemoveMemberByGuid(kCharGuid, nullptr);
  }
  RefreshPartyUI();
  ClearVoteSlot(kCharGuid);
}

// iAbsent stands in for a code that cannot be read, so this handler logs no drop.
void QdClientPartyMgr::RecvResult(Kt::Stream& kPacket, int32_t iAbsent) {
  uint32_t uiResult = 0;
  ShowPartyResultMsg(kPacket.Pop(uiResult) ? static_cast<int32_t>(uiResult) : iAbsent);
}

void QdClientPartyMgr::RecvPartyInfo(Kt::Stream& kPacket) {
  SPartyInfo kInfo;
  if (!kInfo.ReadFromPacket(kPacket)) {
    Dropped(15030);
    return;
  }
  UpdatePartyInfo(kInfo);
}

void QdClientPartyMgr::RecvUnitPartyGuid(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  Kt::GUID kPartyGuid;
  if (!kPacket.Pop(kCharGuid) || !kPacket.Pop(kPartyGuid)) {
    Dropped(15034);
    return;
  }
  SetPlayerPartyGuid(kCharGuid, kPartyGuid);
}

// Only flag 0 leads to a warning. An item number without a name ends quietly, as the text would
// have nothing to put in place of "#ITEM#".
void QdClientPartyMgr::RecvNeedItem(Kt::Stream& kPacket) {
  uint8_t byFlag = 0;
  uint32_t uiItemNo = 0;
  if (!kPacket.Pop(byFlag) || !kPacket.Pop(uiItemNo)) {
    Dropped(15055);
    return;
  }
  if (byFlag != 0) return;
  const std::wstring kItem = RuntimeGlobals::GetItemName(static_cast<int32_t>(uiItemNo)).GetWString();
  if (kItem.empty()) return;
  Kt::vstring kText(TTW(kNeedItemText));
  kText.Replace(L"#ITEM#", kItem);
  QdChatMgrClient::Instance().AddWarnData(kText.str(), 1, 0);
}

void QdClientPartyMgr::RecvMemberHome(Kt::Stream& kPacket) {
  Kt::GUID kCharGuid;
  SHomeAddr kHome;
  if (!kPacket.Pop(kCharGuid) || !kHome.ReadFromPacket(kPacket)) {
    Dropped(15108);
    return;
  }
  tagPartyMember* pkMember = FindMemberNoLock(kCharGuid);
  if (pkMember == nullptr) return;
  // The address was read into a local first, so a body cut short keeps the member's former one.
  pkMember->HomeAddr = kHome;
  RefreshPartyUI();
}

void QdClientPartyMgr::RecvPrivateRegist(Kt::Stream& kPacket) {
  uint32_t uiResult = 0;
  if (!kPacket.Pop(uiResult)) {
    Dropped(15136);
    return;
  }
  m_bPrivateRegist = uiResult == 1 ? 1 : 0;
  // 799377 is the text for every result other than 1, 3 and 4; result 2, for example, shows it.
  int32_t iText = 799377;
  if (uiResult == 1) iText = 799374;
  if (uiResult == 3) iText = 799378;
  if (uiResult == 4) iText = 799379;
  CallScript("Set_PrivateRegist", 1);
  PartyChat::LineTT(iText);
}

void QdClientPartyMgr::RecvPrivateUnregist() {
  CallScript("Set_PrivateRegist", 0);
  PartyChat::LineTT(kPrivateUnregistText);
}

// Move byte 0 only shows a text. Any other value asks the switch server for the given channel in
// the realm the client is connected to.
void QdClientPartyMgr::RecvFinderJoin(Kt::Stream& kPacket) {
  uint16_t usChannel = 0;
  uint8_t byMove = 0;
  if (!kPacket.Pop(usChannel) || !kPacket.Pop(byMove)) {
    Dropped(21260);
    return;
  }
  if (byMove == 0) {
    PartyChat::LineTT(kNoMoveText);
    return;
  }
  // The selection is set before the request is built, because the pushes below read realm and
  // channel back from g_kNetwork.
  g_kNetwork.SetSelectedChannel(static_cast<int16_t>(usChannel));
  g_kNetwork.SetSelectedRealm(g_kNetwork.GetConnectedRealm());
  Kt::Stream kMove(PT_C_T_REQ_CHANNEL_MOVE);
  kMove.Push(g_kNetwork.GetSelectedRealm());
  kMove.Push(g_kNetwork.GetSelectedChannel());
  kMove.Push(static_cast<uint8_t>(0));
  g_kNetwork.SendToSwitchServer(kMove);
}
