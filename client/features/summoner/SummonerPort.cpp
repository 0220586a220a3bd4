/*
 * Forwards the port's calls to the single menu instance and the summon list, keeping no state
 * itself.
 */
#include "client/features/summoner/SummonerPort.h"

#include "client/world/actions/IActionActor.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/features/maps/SummonList.h"
#include "client/features/summoner/QdCustomUISummoner.h"

void SummonerPort::SetOwner(QdIWorldObject* pkActor) {
  // The cast gives null for a null object or one that is no IActionActor, which leaves the menu
  // without an owner.
  QdCustomUISummoner::Instance().SetOwner(dynamic_cast<IActionActor*>(pkActor));
}

QdAction* SummonerPort::ReserveAction(const std::string& kName) { return QdCustomUISummoner::Instance().DoAction(kName); }

void SummonerPort::FillTargets(QdActionTargetList& kTargets) { QdCustomUISummoner::Instance().GetTargetList(kTargets); }

void SummonerPort::PlaceMenu() { QdCustomUISummoner::Instance().UpdateMenuPos(); }

void SummonerPort::ShowSummonList() { summonlist::ShowSummonList(); }
