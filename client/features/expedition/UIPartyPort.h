#pragma once
// What the message-box answers ask of the party and the expedition:
// whether the ground allows a party command, the answers to invitations and
// join requests, and the leave, disperse and kick requests.
#include "client/uiscript/IUIPartyPort.h"

class UIPartyPort : public IUIPartyPort {
 public:
  bool IsPartyCommandAllowed(bool notice) override;
  void AnswerPartyInvite(bool accept, const Kt::GUID& owner) override;
  void SendReqLeaveParty() override;
  void AnswerPartyJoinRequest(bool accept, const Kt::GUID& owner) override;
  UIPaidDungeonEntry DungeonEntry() override;
  bool IsExpeditionMaster(const Kt::GUID& player) override;
  void SendDisperseExpedition() override;
  void SendLeaveExpedition() override;
  void SendKickoutExpedition(const Kt::GUID& owner) override;
  void AnswerExpeditionInvite(bool accept, const Kt::GUID& owner) override;
  void AnswerExpeditionJoinRequest(bool accept, const Kt::GUID& owner) override;
  uint8_t PartyStateModify() override;
};
