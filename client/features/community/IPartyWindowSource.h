#pragma once
// What the community's party windows draw from. The party library fills it
// as it installs (that library builds on this one, not the other way
// round); with none installed the player reads as outside any party.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/party/SPartyOption.h"
#include "rules/party/tagPartyMember.h"

class IPartyWindowSource {
 public:
  virtual ~IPartyWindowSource() = default;

  virtual Kt::GUID PartyGuid() const = 0;
  virtual Kt::GUID MasterGuid() const = 0;
  virtual std::wstring PartyName() const = 0;
  // Copies, in the party's order: the party may change while a window draws.
  virtual std::vector<tagPartyMember> Members() const = 0;
  virtual SPartyOption Option() const = 0;
  virtual bool IsInExpedition() const = 0;
  // The area choices of a continent, in their order: (number, area text).
  virtual std::vector<std::pair<int32_t, int32_t>> ContinentAreas(int32_t continent) const = 0;

  static IPartyWindowSource* Installed();
  static void Install(IPartyWindowSource* pkSource);
};
