#pragma once

#include "client/net/ports/ICommunityPort.h"

// The community answers of the dispatcher: the petition answers go to the
// petition module, the people search's results to its list. The guild
// inventory window is not built here, so its refresh shows nothing yet.
class CommunityPort : public ICommunityPort {
 public:
  void RefreshGuildInventory(uint8_t) override {}
  void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) override;

  void OnPetitionResult(int32_t value) override;
  void OnPetitionCount(int32_t used) override;
  void OnPetitionError() override;
};
