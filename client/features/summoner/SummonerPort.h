#pragma once

#include "client/app/ISummonerPort.h"

// The summoner menu behind the world's and the window scripts' calls.
class SummonerPort : public ISummonerPort {
 public:
  void SetOwner(QdIWorldObject* pkActor) override;
  QdAction* ReserveAction(const std::string& kName) override;
  void FillTargets(QdActionTargetList& kTargets) override;
  void PlaceMenu() override;
  void ShowSummonList() override;
};
