#pragma once
// The community windows: guild applicants and inventory, the player's own
// guild application, the people search and the petition dialog.
#include <cstdint>
#include <vector>

class QdInventory;
class SPeopleSearchInfo;

namespace Kt {
class GUID;
class Stream;
}

class ICommunityPort {
 public:
  virtual ~ICommunityPort() = default;

  // Refreshes the guild inventory window for the inventory type.
  virtual void RefreshGuildInventory(uint8_t inventoryType) = 0;
  virtual void FillPeopleSearch(const std::vector<SPeopleSearchInfo>& people) = 0;

  // The player's own guild application: the answer to it, its end, its
  // state (fee in copper).
  virtual void RecvEntranceApplyResult(uint8_t accepted) = 0;
  virtual void ClearEntranceApplication() = 0;
  virtual void SetEntranceApplication(uint8_t state, const Kt::GUID& guild, int64_t fee) = 0;
  // Someone applied to the player's guild: the applicant's record is read
  // from the packet; false when it cannot be.
  virtual bool RecvApplicant(Kt::Stream& packet) = 0;
  virtual void RecvApplicantRemoved(const Kt::GUID& applicant) = 0;
  // Null while the guild has no inventory.
  virtual QdInventory* GetGuildInventory() = 0;

  virtual void OnPetitionResult(int32_t value) = 0;
  virtual void OnPetitionCount(int32_t used) = 0;
  virtual void OnPetitionError() = 0;
};
