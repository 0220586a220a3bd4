#pragma once
// The premium kind granting extra shared rental safes: how many, and which
// of the share safes 16 to 19 it holds open for the player.
#include <cstdint>
#include <set>

#include "rules/premium/SPremiumServiceType.h"

class S_PST_ShareRentalSafeExpand : public SPremiumServiceType {
 public:
  static constexpr int32_t kTypeId = 6;

  void SetValue(int32_t valueType, int32_t value) override {
    if (valueType == 4) MaxCount = static_cast<uint8_t>(value);
  }
  bool IsCustomData() const override { return true; }
  std::shared_ptr<SPremiumServiceType> Clone() const override {
    return std::make_shared<S_PST_ShareRentalSafeExpand>(*this);
  }
  // The set as a count and the numbers; the size is not needed.
  int32_t ReadFromPacket(Kt::Stream& stream, uint32_t size) override;
  int32_t WriteToPacket(Kt::Stream& stream) const override;
  // Keeps the granted safes that exist and are closed to the owner, then
  // grants closed safes 16 to 19 up to the count. 1 without an owner.
  int32_t CheckOwner(CUnit* owner) override;

  bool IsOpened(int32_t container) const { return Opened.count(container) != 0; }

  uint8_t MaxCount = 0;
  std::set<int32_t> Opened;
};
