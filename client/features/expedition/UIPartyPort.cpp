/*
 * Passes the interface's party and expedition commands on to the code that carries them out, and
 * keeps no state of its own. Party answers go to PartyChecks with the yes or no turned into 1 or
 * 0, while expedition answers keep the bool and go to ExpeditionRequests. The owner GUID of the
 * answered box is handed through unchanged. Queries read the two managers at the moment of the
 * call.
 */
#include "client/features/expedition/UIPartyPort.h"

#include "client/features/expedition/ExpeditionRequests.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/QdClientPartyMgr.h"

bool UIPartyPort::IsPartyCommandAllowed(bool notice) { return PartyChecks::IsCanPartyArea(notice); }

void UIPartyPort::AnswerPartyInvite(bool accept, const Kt::GUID& owner) {
  PartyChecks::SendJoinAnswer(accept ? 1 : 0, owner);
}

void UIPartyPort::SendReqLeaveParty() { PartyChecks::SendReqLeaveParty(); }

void UIPartyPort::AnswerPartyJoinRequest(bool accept, const Kt::GUID& owner) {
  PartyChecks::SendJoinRequestAnswer(accept ? 1 : 0, owner);
}

UIPaidDungeonEntry UIPartyPort::DungeonEntry() { return QdClientPartyMgr::Instance().GetMoveTarget(); }

bool UIPartyPort::IsExpeditionMaster(const Kt::GUID& player) {
  // The player's unit must carry an expedition GUID before the manager is asked, so a master GUID
  // alone is not enough.
  return IsInExpedition() && QdClientExpeditionMgr::Instance().IsMaster(player);
}

void UIPartyPort::SendDisperseExpedition() { ExpeditionRequests::Disperse(); }
void UIPartyPort::SendLeaveExpedition() { ExpeditionRequests::Leave(); }
void UIPartyPort::SendKickoutExpedition(const Kt::GUID& owner) { ExpeditionRequests::Kickout(owner); }

// Box 82 is the request to join my expedition, its owner the asking
// character; box 83 is an invitation, its owner the expedition.
void UIPartyPort::AnswerExpeditionInvite(bool accept, const Kt::GUID& owner) {
  ExpeditionRequests::AnswerJoinRequest(accept, owner);
}

void UIPartyPort::AnswerExpeditionJoinRequest(bool accept, const Kt::GUID& owner) {
  ExpeditionRequests::AnswerInvitation(accept, owner);
}

uint8_t UIPartyPort::PartyStateModify() { return QdClientPartyMgr::Instance().GetPartyStateModify(); }
