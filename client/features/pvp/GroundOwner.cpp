/*
 * Picks one GUID of the local player's side by the map's owner kind and compares it with the owner
 * GUID the world holds. Nothing is cached, so a change of party, guild or map shows at the next
 * call.
 */
#include "client/features/pvp/GroundOwner.h"

#include <cstdint>

#include "base/text/GUID.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/world/QdWorld.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kCharacterOwner = 1;
constexpr uint8_t kPartyOwner = 2;
constexpr uint8_t kGuildOwner = 3;

}  // namespace

bool IsIamGroundOwner() {
  const QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr) return false;
  const Kt::GUID& owner = world->GetOwnerGuid();
  QdPilotMan& pilots = QdPilotMan::Get();
  switch (world->GetOwnerKind()) {
    case kCharacterOwner: {
      Kt::GUID me;
      return pilots.GetPlayerPilotGuid(me) && me == owner;
    }
    case kPartyOwner: {
      const CUnit* me = pilots.GetPlayerUnit();
      return me != nullptr && me->GetPartyGuid() == owner;
    }
    case kGuildOwner: {
      // Without a guild the manager's GUID is null, which a guild owner is not.
      const QdClientGuildMgr& guild = QdClientGuildMgr::Instance();
      return guild.HaveGuild() && guild.GetGuildGuid() == owner;
    }
    // Kinds outside 1 to 3, zero included, end here and answer true, while a missing world has
    // already answered false above.
    default:
      return true;
  }
}
