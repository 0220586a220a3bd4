/*
 * Builds and sends the party's requests to the server, each after the checks the client can make
 * itself. A refused request sends no packet; it ends silently or with a line or box that gives the
 * reason. The order of fields pushed into a packet is its wire layout and must not be changed on
 * its own. Party state is read from the manager and not altered directly here, since the outcome
 * is the server's to decide.
 */
#include "client/features/party/PartyRequests.h"

#include <algorithm>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/SPartyInfo.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/tagTextStyle.h"

namespace PartyRequests {

namespace {

constexpr int32_t kNotMasterResult = 12;
constexpr int32_t kNotMasterText = 700064;
constexpr int32_t kAlreadyMemberResult = 24;
constexpr uint8_t kByGuid = 1;
constexpr uint8_t kByName = 2;
constexpr uint8_t kKickMode = 3;
constexpr uint16_t kLevelSpan = 10;
constexpr size_t kNameLimit = 20;
constexpr const char* kKickCheck = "KICKOUT";
constexpr int32_t kSummonItem = 98000170;
constexpr int32_t kAbilItemUseType = 5019;
// The player's ground asks for a join item.
constexpr int32_t kJoinItemGroundText = 700414;
constexpr int32_t kSummonUseType = 18;
constexpr int32_t kNoSummonItemText = 401309;
constexpr int32_t kSummonText = 401310;
constexpr int32_t kPromoteText = 799380;
constexpr uint32_t kPromoteColor = 0xFF00FF00;
constexpr uint32_t kNormalChatMode = 2;

QdClientPartyMgr& Party() { return QdClientPartyMgr::Instance(); }

void Send(Kt::Stream& kPacket) { g_kNetwork.SendPacket(kPacket); }

bool HavePlayerUnit() { return QdPilotMan::Get().GetPlayerUnit() != nullptr; }

// The master's own requests; anybody else gets the result line.
bool IsMasterOrSay() {
  // Because a failed test prints a line, callers put this check last in their conditions, so that
  // the line appears only when nothing else has already stopped the request.
  if (PartyChecks::IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid())) return true;
  Party().ShowPartyResultMsg(kNotMasterResult);
  return false;
}

// The invitation's shared checks, after the expedition refusal: the pilot
// found, the ground and the party's standing; false to stop.
bool MayInvite(const QdPilot* pkPilot, bool bMember) {
  // A missing pilot is no refusal: the invited character may simply not be around, and then only
  // the checks on the player's own side apply.
  if (pkPilot != nullptr) {
    const auto* pkPlayer = dynamic_cast<const QdPlayer*>(pkPilot->GetUnit());
    // A pilot whose unit is not a player cannot be invited and is refused without a line.
    if (pkPlayer == nullptr) return false;
    if (pkPlayer->GetExpeditionGuid().IsNotNull()) {
      PartyChat::Line(Kt::vstring(TTW(720008)).Replace(L"#NAME#", pkPlayer->GetName()).str(), PartyChat::kRequestMode);
      return false;
    }
  }
  if (!PartyChecks::IsCanPartyAreaOrWarn(true)) return false;
  if (!PartyChecks::IsFreeJoinGround()) {
    PartyChecks::WarnTT(kJoinItemGroundText);
    return false;
  }
  // Without a party anybody may invite; once there is one, only its master may.
  if (Party().GetPartyGuid().IsNotNull() && !IsMasterOrSay()) return false;
  if (bMember) {
    Party().ShowPartyResultMsg(kAlreadyMemberResult);
    return false;
  }
  return true;
}

bool RefuseInExpedition() {
  if (!QdClientPartyMgr::IsInExpedition()) return false;
  PartyChat::LineTT(710067, PartyChat::kRequestMode);
  return true;
}

// The invitation's line; without a name (no pilot) the text alone.
void InvitedLine(const std::wstring& kName) {
  PartyChat::Line(kName.empty() ? TTW(700054) : kName + TTW(700032) + TTW(700054), PartyChat::kRequestMode);
}

int32_t ClassCodeOf(int32_t iClassChoice) {
  switch (iClassChoice) {
    case 400168: return 1;
    case 400169: return 2;
    case 400170: return 3;
    case 400171: return 4;
    case 791251: return 51;
    case 791252: return 52;
    // Any other choice gives 0, which PeopleList sends on like the rest.
    default: return 0;
  }
}

}  // namespace

void JoinByGuid(const Kt::GUID& kCharGuid) {
  if (PartyChecks::IsClosedGround()) return PartyChecks::WarnNoPartyArea();
  if (RefuseInExpedition()) return;
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  // The recent-request check comes last and is not reached by an invitation that MayInvite has
  // refused.
  if (!MayInvite(pkPilot, Party().IsMember(kCharGuid)) || !Party().CheckRecentRequestByGuid(kCharGuid)) return;
  Kt::Stream kPacket(PT_C_N_REQ_JOIN_PARTY);
  // The first byte tells the server how the character is named: 1 is followed by a GUID, 2 by a
  // name.
  kPacket.Push(kByGuid);
  kPacket.Push(kCharGuid);
  Send(kPacket);
  // The unit needs no null check here, since MayInvite has already refused a pilot without a
  // player unit.
  InvitedLine(pkPilot != nullptr ? pkPilot->GetUnit()->GetName() : std::wstring());
}

void JoinByName(const std::wstring& kName) {
  if (kName.empty() || RefuseInExpedition()) return;
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilotByName(kName, false);
  // The pilot may be null for a name that is not found nearby; the name itself is still sent.
  if (!MayInvite(pkPilot, Party().IsMemberName(kName)) || !Party().CheckRecentRequestByName(kName)) return;
  Kt::Stream kPacket(PT_C_N_REQ_JOIN_PARTY);
  kPacket.Push(kByName);
  kPacket.Push(kName);
  Send(kPacket);
  InvitedLine(kName);
}

void Kickout(const Kt::GUID& kCharGuid) {
  // The checks run from left to right, and the master check with its result line is reached only
  // outside an expedition and with a player unit present.
  if (!PartyChecks::IsCanPartyAreaOrWarn(false) || QdClientPartyMgr::IsInExpedition() || !HavePlayerUnit() || !IsMasterOrSay()) return;
  Kt::Stream kPacket(PT_C_N_REQ_KICKOUT_PARTY_USER);
  kPacket.Push(kKickMode);
  kPacket.Push(kCharGuid);
  Send(kPacket);
}

void JoinPartyRefuse(int32_t iValue) {
  // Unlike the kick, this stays silent for anybody but the master.
  if (!HavePlayerUnit() || !PartyChecks::IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid())) return;
  Kt::Stream kPacket(PT_C_M_REQ_JOIN_PARTY_REFUSE);
  // Only the low byte travels, so 257 would arrive as 1.
  kPacket.Push(static_cast<uint8_t>(iValue & 0xFF));
  Send(kPacket);
}

void CheckCanKick(const Kt::GUID& kCharGuid, const std::string& kText) {
  if (kCharGuid.IsNull() || kText.empty() || QdPilotMan::Get().GetPlayerUnit() == nullptr) return;
  // Only the KICKOUT text needs the master here; with other texts the question goes to the server
  // whoever asks.
  if (kText == kKickCheck && !PartyChecks::IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid())) {
    // Told in an expedition too, unlike the party's result lines.
    PartyChat::Log(TTW(kNotMasterText));
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_CHECK_CAN_KICK);
  kPacket.Push(UNI(kText));
  kPacket.Push(kCharGuid);
  Send(kPacket);
}

void SummonMember(const Kt::GUID& kCharGuid) {
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (kCharGuid.IsNull() || pkPlayer == nullptr || pkPlayer->GetInven() == nullptr) return;
  SItemPos kStone;
  // Starts as the answer for a missing item and changes once one is found, so the single box at
  // the end serves both cases.
  int32_t iText = kNoSummonItemText;
  if (pkPlayer->GetInven()->GetFirstItem(kSummonItem, kStone, true, false) == Kt::S_OK) {
    iText = kSummonText;
    const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kSummonItem);
    if (pkDef != nullptr && pkDef->GetAbil(kAbilItemUseType) == kSummonUseType) {
      Kt::Stream kPacket(PT_C_M_REQ_SUMMONPARTYMEMBER);
      kPacket.Push(kCharGuid);
      // Sends the position of the item found, so the server knows which one the summons uses.
      kPacket.Push(kStone);
      Send(kPacket);
    }
  }
  if (!QdClientPartyMgr::IsInExpedition()) QdChatMgrClient::Instance().ShowMsgBoxLogTT(iText);
}

void PromoteParty() {
  if (QdClientPartyMgr::IsInExpedition()) return;
  SPartyInfo kInfo;
  Party().GetOtherPartyInfo(Party().GetPartyGuid(), kInfo);
  XUI::tagTextStyle kStyle;
  kStyle.dwColor = kPromoteColor;
  kStyle.pFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  XUI::CXUI_Style_String kStyled;
  kStyled.SetText(kStyle, TTW(kPromoteText) + kInfo.kName);
  // The plain text is read for sending below, so it has to be rebuilt after the styled text was
  // set.
  kStyled.RebuildPlainText();
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  // The line goes out in whatever mode is set, so the mode is changed first. It is not set back
  // afterwards.
  kChat.SetChatMode(kNormalChatMode);
  kChat.SendChatStyleString(kStyled.PlainText(), StyleItemLinks(kStyled), false);
}

void ChangeMaster(const Kt::GUID& kCharGuid) {
  if (!HavePlayerUnit() || !IsMasterOrSay()) return;
  Kt::Stream kPacket(PT_C_N_REQ_CHANGE_MASTER);
  kPacket.Push(kCharGuid);
  Send(kPacket);
}

void ChangeOption(const std::wstring& kName) {
  // A copy of the finder's pending option, sent whole; only the name comes from the argument.
  const SPartyOption kPending = Party().GetFindOption();
  if (!PartyChecks::IsInParty() || QdClientPartyMgr::IsInExpedition() || !PartyChecks::IsCanPartyAreaOrWarn(false) || !HavePlayerUnit() ||
      !IsMasterOrSay()) {
    return;
  }
  if (kName.empty()) return PartyChat::LineTT(400434);
  // Counts wchar_t units: 20 pass and 21 are refused, whereas Rename cuts a long name instead.
  if (kName.size() > kNameLimit) return PartyChat::LineTT(700413);
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(PartyChecks::kPartyNameFilter, kName)) {
    return PartyChat::LineTT(700407);
  }
  Kt::Stream kPacket(PT_C_N_REQ_CHANGE_OPTION);
  kPacket.Push(kName);
  kPacket.Push(static_cast<uint8_t>(0));
  kPending.WriteToPacket(kPacket);
  Send(kPacket);
}

void Rename(const std::wstring& kName) {
  // Somebody who is not the master gets no line here, unlike in ChangeOption, as the plain master
  // test is used.
  if (!PartyChecks::IsInParty() || !PartyChecks::IsCanPartyAreaOrWarn(false) || QdClientPartyMgr::IsInExpedition() || !HavePlayerUnit() ||
      !PartyChecks::IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid()) || kName.empty()) {
    return;
  }
  // A default name is refused, and the comparison uses the name before it is cut.
  if (Party().IsDefaultPartyName(kName)) return PartyChat::LineTT(700104);
  Kt::Stream kPacket(PT_C_N_REQ_PARTY_RENAME);
  // A name of 25 units is sent as its first 20.
  kPacket.Push(kName.substr(0, kNameLimit));
  kPacket.Push(static_cast<uint8_t>(0));
  Send(kPacket);
}

void SearchPeopleList() {
  Kt::Stream kPacket(PT_C_N_REQ_SEARCH_PEOPLE_LIST);
  Send(kPacket);
}

void PartyList(int32_t iFirst, int32_t iSecond, int32_t iThird) {
  Kt::Stream kPacket(PT_C_N_REQ_PARTY_LIST);
  // A fresh GUID leads each request; the three values follow unchanged.
  kPacket.Push(Kt::GUID::Create());
  kPacket.Push(iFirst);
  kPacket.Push(iSecond);
  kPacket.Push(iThird);
  Send(kPacket);
}

void PeopleList(int32_t iClassChoice, int32_t iLevel) {
  const uint16_t usHighest = static_cast<uint16_t>(iLevel);
  // The range ends at the given level and starts ten below it: 45 asks for 35 to 45. At 10 or less
  // it starts at 0, because 7 minus 10 would wrap to 65533 in 16 bits.
  const uint16_t usLowest = usHighest > kLevelSpan ? static_cast<uint16_t>(usHighest - kLevelSpan) : 0;
  Kt::Stream kPacket(PT_C_N_REQ_PARTY_PEOPLE_LIST);
  kPacket.Push(QdPilotMan::Get().GetPlayerUnitGuid());
  kPacket.Push(static_cast<uint32_t>(ClassCodeOf(iClassChoice)));
  kPacket.Push(usLowest);
  kPacket.Push(usHighest);
  Send(kPacket);
}

// True means that the request was sent, not that the server accepted it.
bool PrivateRegist(const std::wstring& kText) {
  if (PartyChecks::IsInParty() || QdClientPartyMgr::IsInExpedition()) return false;
  if (kText.empty()) {
    PartyChat::LineTT(799386);
    return false;
  }
  Kt::Stream kPacket(PT_C_N_REQ_PRIVATE_REGIST);
  kPacket.Push(QdPilotMan::Get().GetPlayerUnitGuid());
  kPacket.Push(kText);
  Send(kPacket);
  return true;
}

void PrivateUnregist() {
  Kt::Stream kPacket(PT_C_N_REQ_PRIVATE_UNREGIST);
  Send(kPacket);
}

}  // namespace PartyRequests
