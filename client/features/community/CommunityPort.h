#pragma once

#include "client/net/ports/ICommunityPort.h"

// The community answers of the dispatcher: the guild inventory window is
// redrawn for the changed inventory, the petition answers go to the
// petition module, the people search's results to its list.
class CommunityPort : public ICommunityPort {
 public:
  void RefreshGuildInventory(uint8_t inventoryType) override;
  void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) override;

  void OnPetitionResult(int32_t value) override;
  void OnPetitionCount(int32_t used) override;
  void OnPetitionError() override;
};
