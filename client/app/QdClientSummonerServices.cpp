// The world's and the window scripts' summoner calls, through the port the
// summoner's part installs.
#include "client/app/ISummonerPort.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientWorldServices.h"

// Returns the slot by reference, so the port is installed or removed by assigning through it. The
// slot holds a plain pointer and deletes nothing, so an installed port must stay alive until it is
// replaced or set back to null.
ISummonerPort*& InstalledSummonerPort() {
  static ISummonerPort* s_pkPort = nullptr;
  return s_pkPort;
}

void QdClientWorldServices::ResetSummonerState(QdIWorldObject* pkRecord) {
  if (InstalledSummonerPort() != nullptr) InstalledSummonerPort()->SetOwner(pkRecord);
}

void QdClientWorldServices::ShowSummonList() {
  if (InstalledSummonerPort() != nullptr) InstalledSummonerPort()->ShowSummonList();
}

// Null means either that no port is installed or that the port itself returned null; the caller
// cannot tell which.
QdAction* QdClientUIScriptServices::ReserveSummonerAction(const std::string& kName) {
  return InstalledSummonerPort() != nullptr ? InstalledSummonerPort()->ReserveAction(kName) : nullptr;
}

// Without a port the list is left as the caller passed it, not emptied.
void QdClientUIScriptServices::FillSummonerTargets(QdActionTargetList& kTargets) {
  if (InstalledSummonerPort() != nullptr) InstalledSummonerPort()->FillTargets(kTargets);
}

void QdClientUIScriptServices::PlaceSummonerMenu() {
  if (InstalledSummonerPort() != nullptr) InstalledSummonerPort()->PlaceMenu();
}
