#pragma once

#include "client/net/ports/ICommunityPort.h"

// The community answers of the dispatcher: the guild manager keeps the
// guild's applicants, the player's own guild application and the guild
// inventory, whose window is redrawn for the changed inventory; the
// petition answers go to the petition module, the people search's results
// to its list.
class CommunityPort : public ICommunityPort {
 public:
  void RefreshGuildInventory(uint8_t inventoryType) override;
  void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) override;

  void RecvEntranceApplyResult(uint8_t accepted) override;
  void ClearEntranceApplication() override;
  void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) override;
  // An applicant already listed stays as it was.
  bool RecvApplicant(Kt::Stream& packet) override;
  void RecvApplicantRemoved(const Kt::GUID& applicant) override;
  QdInventory* GetGuildInventory() override;

  void OnPetitionResult(int32_t value) override;
  void OnPetitionCount(int32_t used) override;
  void OnPetitionError() override;
};
