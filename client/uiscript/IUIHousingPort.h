#pragma once
// What the box answers ask of housing.
#include <cstdint>

class IUIHousingPort {
 public:
  virtual ~IUIHousingPort() = default;

  // The home auction's registration start cost.
  virtual int64_t AuctionStartCost() = 0;
  virtual void SetAuctionStartCost(int64_t cost) = 0;
  virtual void OpenHomeRepair() = 0;
  virtual void OpenHomePlusUpgrade() = 0;
  virtual void OpenHomePlusUpgradeB() = 0;
  virtual void OpenHomeRarityUpgradeA() = 0;
  virtual void OpenHomeRarityUpgradeB() = 0;
  virtual void OpenHomeSocketA() = 0;
  virtual void OpenHomeSocketB() = 0;
  virtual void ClearHomeChatLines() = 0;
  virtual void ExitHomeChat() = 0;
};
