#pragma once

#include "client/net/ports/ICommunityPort.h"

// The community answers of the dispatcher: the petition answers go to the
// petition module. The guild inventory window and the people search list
// are not built here, so their refreshes show nothing yet.
class CommunityPort : public ICommunityPort {
 public:
  void RefreshGuildInventory(uint8_t) override {}
  void FillPeopleSearch(const std::vector<SPeopleSearchInfo>&) override {}

  void OnPetitionResult(int32_t value) override;
  void OnPetitionCount(int32_t used) override;
  void OnPetitionError() override;
};
