#include "client/features/party/UIPartyPort.h"

#include "client/features/party/PartyChecks.h"

bool UIPartyPort::IsPartyCommandAllowed(bool notice) { return PartyChecks::IsCanPartyArea(notice); }

void UIPartyPort::AnswerPartyInvite(bool accept, const Kt::GUID& owner) {
  PartyChecks::SendJoinAnswer(accept ? 1 : 0, owner);
}

void UIPartyPort::SendReqLeaveParty() { PartyChecks::SendReqLeaveParty(); }

void UIPartyPort::AnswerPartyJoinRequest(bool accept, const Kt::GUID& owner) {
  PartyChecks::SendJoinRequestAnswer(accept ? 1 : 0, owner);
}

// No move to a member's ground is offered yet: the paid entry's box never
// opens.
UIPaidDungeonEntry UIPartyPort::DungeonEntry() { return UIPaidDungeonEntry(); }

// The expedition's answers come with the expedition.
bool UIPartyPort::IsExpeditionMaster(const Kt::GUID&) { return false; }
void UIPartyPort::SendDisperseExpedition() {}
void UIPartyPort::SendLeaveExpedition() {}
void UIPartyPort::SendKickoutExpedition(const Kt::GUID&) {}
void UIPartyPort::AnswerExpeditionInvite(bool, const Kt::GUID&) {}
void UIPartyPort::AnswerExpeditionJoinRequest(bool, const Kt::GUID&) {}
