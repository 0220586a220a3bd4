/*
 * Builds and sends the player's expedition requests and the answers to join requests and
 * invitations. Most functions first check on the client that the player may do this, then push the
 * fields in a fixed order and send the packet; the expedition's own data is not changed here. The
 * manager supplies the present guid, name and option, and it remembers recent joins and
 * invitations so that Join can hold back repeats. Some refusals are told in the chat, others
 * return silently.
 */
#include "client/features/expedition/ExpeditionRequests.h"

#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/expedition/ExpeditionOptionEdits.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/units/CUnit.h"

namespace ExpeditionRequests {

namespace {

constexpr size_t kExpeditionNameLimit = 20;

QdClientExpeditionMgr& Expedition() { return QdClientExpeditionMgr::Instance(); }

Kt::GUID PlayerGuid() { return QdPilotMan::Get().GetPlayerUnitGuid(); }

bool HavePlayer() { return QdPilotMan::Get().GetPlayerUnit() != nullptr; }

// In an expedition, with a player, as its master.
bool IsMyExpeditionMaster() { return IsInExpedition() && HavePlayer() && Expedition().IsMaster(PlayerGuid()); }

void SendExpedition(Kt::Stream& kPacket) { g_kNetwork.SendPacket(kPacket); }

// The order of the two guids is part of each packet: leaving, kicking out and changing the master
// put the expedition first and the character second.
void SendTwoGuids(uint16_t usType, const Kt::GUID& kFirst, const Kt::GUID& kSecond) {
  Kt::Stream kPacket(usType);
  kPacket.Push(kFirst);
  kPacket.Push(kSecond);
  SendExpedition(kPacket);
}

void ExpeditionLogTT(int32_t iTextNo, uint8_t byMode = PartyChat::kNoticeMode) { PartyChat::Log(TTW(iTextNo), byMode); }

}  // namespace

void Create() {
  // An expedition grows out of a party, so the player must lead one and not be in an expedition
  // yet.
  if (IsInExpedition() || !HavePlayer() || !PartyChecks::IsPartyMaster(PlayerGuid())) return;
  const Kt::GUID kNpc = Expedition().GetNpcGuid();
  // The request names the NPC it is made at; without one nothing is sent.
  if (kNpc.IsNull()) return;
  Kt::Stream kPacket(PT_C_N_REQ_CREATE_EXPEDITION);
  kPacket.Push(PlayerGuid());
  kPacket.Push(kNpc);
  Expedition().GetOption().WriteToPacket(kPacket);
  // The party's name goes along as the last field, after the option.
  kPacket.Push(QdClientPartyMgr::Instance().GetPartyName());
  SendExpedition(kPacket);
}

void Disperse() {
  if (!IsMyExpeditionMaster()) return;
  Kt::Stream kPacket(PT_C_N_REQ_DISPERSE_EXPEDITION);
  kPacket.Push(PlayerGuid());
  SendExpedition(kPacket);
}

void Join(const Kt::GUID& kExpeditionGuid) {
  // The area is checked before the player's unit, so this warning can appear even when there is no
  // unit.
  if (!PartyChecks::IsCanPartyArea(true)) return PartyChecks::WarnTT(720015);
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (pkUnit == nullptr) return;
  // A player still in a party or an expedition is told so and must leave it first.
  if (pkUnit->GetPartyGuid().IsNotNull()) return ExpeditionLogTT(720052);
  if (pkUnit->GetExpeditionGuid().IsNotNull()) return ExpeditionLogTT(720001);
  if (kExpeditionGuid.IsNull()) return;
  const Kt::GUID kInviter = Expedition().FindInviteChar(kExpeditionGuid);
  // Looks up the character tied to this expedition's invitation; while that invitation is still
  // recent, a join request is refused with its own text.
  if (kInviter.IsNotNull() && !Expedition().CheckSentInvite(kInviter, kRequestSeconds)) return ExpeditionLogTT(720039);
  if (!Expedition().CheckSentJoin(kExpeditionGuid, kRequestSeconds)) {
    return ExpeditionLogTT(720033, PartyChat::kRequestMode);
  }
  // Noted before sending, so a second click within kRequestSeconds stops at the check above.
  Expedition().AddSentJoin(kExpeditionGuid);
  ExpeditionLogTT(720032);
  SendTwoGuids(PT_C_N_REQ_JOIN_EXPEDITION, kExpeditionGuid, PlayerGuid());
}

void InviteByGuid(const Kt::GUID& kCharGuid) {
  if (PartyChecks::IsClosedGround() || !PartyChecks::IsCanPartyArea(true) ||
      Expedition().GetExpeditionGuid().IsNull() || !HavePlayer() || !Expedition().IsMaster(PlayerGuid())) {
    return;
  }
  // The earlier refusals are silent; this one is told, since the player picked someone who already
  // belongs to the expedition.
  if (Expedition().IsMember(kCharGuid)) return ExpeditionLogTT(720024);
  Kt::Stream kPacket(PT_C_N_REQ_INVITE_EXPEDITION);
  kPacket.Push(kCharGuid);
  SendExpedition(kPacket);
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  // The name is known only while the character has a pilot with a unit on this client; otherwise
  // it stays empty and the log line below goes without it.
  const std::wstring kName = pkPilot != nullptr && pkPilot->GetUnit() != nullptr ? pkPilot->GetUnit()->GetName() : L"";
  PartyChat::Log(kName.empty() ? TTW(700016) : kName + TTW(700032) + TTW(700016), PartyChat::kRequestMode);
}

void Leave() {
  if (!IsInExpedition() || !HavePlayer()) return;
  SendTwoGuids(PT_C_N_REQ_LEAVE_EXPEDITION, Expedition().GetExpeditionGuid(), PlayerGuid());
}

void ChangeMaster(const Kt::GUID& kCharGuid) {
  if (IsMyExpeditionMaster()) SendTwoGuids(PT_C_N_REQ_CHANGEMASTER_EXPEDITION, Expedition().GetExpeditionGuid(), kCharGuid);
}

void RequestList(int32_t iValue) {
  // The page goes back to the first before asking, so the new list does not open on a page chosen
  // for the old one.
  Expedition().SetListPage(1);
  Kt::Stream kPacket(PT_C_N_REQ_LIST_EXPEDITION);
  kPacket.Push(static_cast<uint32_t>(iValue));
  SendExpedition(kPacket);
}

void Rename(const std::wstring& kName) {
  // A name of 20 characters passes and one of 21 does not; sending the present name again would
  // change nothing.
  if (!IsMyExpeditionMaster() || kName.empty() || kName.size() > kExpeditionNameLimit || kName == Expedition().GetName()) {
    return;
  }
  Kt::Stream kPacket(PT_C_N_REQ_RENAME_EXPEDITION);
  kPacket.Push(Expedition().GetExpeditionGuid());
  kPacket.Push(kName);
  SendExpedition(kPacket);
}

void ChangeOption(int32_t iExp, int32_t iItem, int32_t iPublic, int32_t iLevel) {
  if (!IsMyExpeditionMaster()) return;
  // Starts from the present option, so the parts the window does not offer go back to the server
  // as they were.
  const SExpeditionOption kOption = WithExpeditionChoices(Expedition().GetOption(), iExp, iItem, iPublic, iLevel);
  Kt::Stream kPacket(PT_C_N_REQ_CHANGEOPTION_EXPEDITION);
  kPacket.Push(Expedition().GetExpeditionGuid());
  kOption.WriteToPacket(kPacket);
  SendExpedition(kPacket);
}

void Kickout(const Kt::GUID& kCharGuid) {
  if (IsMyExpeditionMaster()) SendTwoGuids(PT_C_N_REQ_KICKOUT_EXPEDITION, Expedition().GetExpeditionGuid(), kCharGuid);
}

void TeamMove(const Kt::GUID& kCharGuid, int32_t iTeam) {
  if (!IsMyExpeditionMaster()) return;
  // A full team is refused here with a message, sparing the request. The count comes from the
  // manager's present member data.
  if (Expedition().GetTeamMemberCount(iTeam) >= QdClientExpeditionMgr::kMembersPerTeam) {
    return ExpeditionLogTT(720004);
  }
  Kt::Stream kPacket(PT_C_N_REQ_TEAM_MOVE_EXPEDITION);
  kPacket.Push(Expedition().GetExpeditionGuid());
  kPacket.Push(kCharGuid);
  kPacket.Push(static_cast<uint32_t>(iTeam));
  SendExpedition(kPacket);
}

void RequestUserList() {
  if (!IsMyExpeditionMaster()) return;
  // The packet has no fields; its type alone is the request.
  Kt::Stream kPacket(PT_C_M_REQ_LIST_USER_EXPEDITION);
  SendExpedition(kPacket);
}

void RefreshNeedItemInfo() {
  Kt::Stream kPacket(PT_C_M_REQ_REFRESH_NEED_ITEM_INFO);
  SendExpedition(kPacket);
}

void AnswerJoinRequest(bool bAccept, const Kt::GUID& kRequester) {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (PartyChecks::IsNoPartyGround() || pkUnit == nullptr) return;
  Kt::Stream kPacket(PT_C_N_ANS_JOIN_EXPEDITION);
  // The expedition is the one on the player's unit, as the player answers for the group they are
  // in.
  kPacket.Push(pkUnit->GetExpeditionGuid());
  kPacket.Push(kRequester);
  kPacket.Push(static_cast<uint8_t>(bAccept ? 1 : 0));
  SendExpedition(kPacket);
}

void AnswerInvitation(bool bAccept, const Kt::GUID& kExpeditionGuid) {
  if (PartyChecks::IsNoPartyGround() || !HavePlayer()) return;
  Kt::Stream kPacket(PT_C_N_ANS_INVITE_EXPEDITION);
  // Here the expedition comes from the caller, because the invitation is to a group the player has
  // not joined yet.
  kPacket.Push(kExpeditionGuid);
  kPacket.Push(PlayerGuid());
  // Both answers are sent, 1 to accept and 0 to refuse, so a refusal also reaches the server.
  kPacket.Push(static_cast<uint8_t>(bAccept ? 1 : 0));
  SendExpedition(kPacket);
}

}  // namespace ExpeditionRequests
