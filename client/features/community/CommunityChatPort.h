#pragma once
// The chat port with the guild's applicants, the player's own guild
// application and the guild inventory kept by the guild manager.
#include "client/features/chat/ChatPort.h"

class CommunityChatPort : public ChatPort {
 public:
  void RecvEntranceApplyResult(uint8_t accepted) override;
  void ClearEntranceApplication() override;
  void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) override;
  // An applicant already listed stays as it was.
  bool RecvApplicant(Kt::Stream& packet) override;
  void RecvApplicantRemoved(const Kt::GUID& applicant) override;
  QdInventory* GetGuildInventory() override;
};
