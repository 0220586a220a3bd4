#pragma once
// The summoner menu's calls the world and the window scripts make;
// installed by the summoner's part, null before.
#include <string>

class QdAction;
class QdActionTargetList;
class QdIWorldObject;

class ISummonerPort {
 public:
  virtual ~ISummonerPort() = default;

  // The local player's actor entering as a summoner, or null.
  virtual void SetOwner(QdIWorldObject* pkActor) = 0;
  virtual QdAction* ReserveAction(const std::string& kName) = 0;
  virtual void FillTargets(QdActionTargetList& kTargets) = 0;
  virtual void PlaceMenu() = 0;
  // A summon of the local player has been set up.
  virtual void ShowSummonList() = 0;
};

ISummonerPort*& InstalledSummonerPort();
