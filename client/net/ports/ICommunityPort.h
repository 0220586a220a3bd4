#pragma once
// The community windows: guild applicants and inventory, the people search
// and the petition dialog.
#include <cstdint>
#include <vector>

class SPeopleSearchInfo;

class ICommunityPort {
 public:
  virtual ~ICommunityPort() = default;

  // Refreshes the guild inventory window for the inventory type.
  virtual void RefreshGuildInventory(uint8_t inventoryType) = 0;
  virtual void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) = 0;

  virtual void OnPetitionResult(int32_t value) = 0;
  virtual void OnPetitionCount(int32_t used) = 0;
  virtual void OnPetitionError() = 0;
};
