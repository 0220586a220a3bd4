#pragma once
// What the accepted message boxes of housing do: the withdrawal's kept
// start price, the item-service windows a house offers in place of a
// service NPC (repair, plus upgrade, rarity upgrade, sockets), and the
// chat room's clean and exit.
#include "client/uiscript/IUIHousingPort.h"

class HomeBoxAnswers : public IUIHousingPort {
 public:
  int64_t AuctionStartCost() override;
  void SetAuctionStartCost(int64_t cost) override;
  void OpenHomeRepair() override;
  void OpenHomePlusUpgrade() override;
  void OpenHomePlusUpgradeB() override;
  void OpenHomeRarityUpgradeA() override;
  void OpenHomeRarityUpgradeB() override;
  void OpenHomeSocketA() override;
  void OpenHomeSocketB() override;
  void ClearHomeChatLines() override;
  void ExitHomeChat() override;
};
