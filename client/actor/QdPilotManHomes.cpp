// The pilot registry's house and sub-player links.
#include "base/memory/CAutoLock.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdSubPlayer.h"

// Pilots are keyed by their own GUID and not by the owner of a house, so this walks the whole map
// under the read lock. Units that are not a QdMyHome are passed over, and the first match in map
// order is returned.
QdPilot* QdPilotMan::FindHomePilot(const Kt::GUID& owner) const {
  Kt::CAutoLock lock(m_kPilotLock, false);
  for (const auto& [guid, pilot] : m_kPilots) {
    const auto* home = pilot != nullptr ? dynamic_cast<const QdMyHome*>(pilot->GetUnit()) : nullptr;
    if (home != nullptr && home->GetOwnerGuid() == owner) return pilot;
  }
  return nullptr;
}

// Both ends are looked up before either is changed, so a false return leaves the link as it was,
// with subPlayer cleared.
bool QdPilotMan::DetachSubPlayer(const Kt::GUID& player, Kt::GUID& subPlayer) {
  subPlayer.Clear();
  QdPilot* pilot = FindPilot(player);
  auto* owner = pilot != nullptr ? dynamic_cast<QdPlayer*>(pilot->GetUnit()) : nullptr;
  if (owner == nullptr || owner->UnitType() != UT_PLAYER || owner->GetSubPlayerGuid().IsNull()) return false;
  QdPilot* subPilot = FindPilot(owner->GetSubPlayerGuid());
  auto* sub = subPilot != nullptr ? dynamic_cast<QdSubPlayer*>(subPilot->GetUnit()) : nullptr;
  if (sub == nullptr) return false;
  subPlayer = owner->GetSubPlayerGuid();
  sub->SetOwner(nullptr);
  owner->SetSubPlayerGuid(Kt::GUID());
  return true;
}
