/*
 * Finds the local player through the pilot registry and answers null or false when there is none.
 * Erasing the guild's skills ends in a skill tree rebuild, so that the tree is analysed again
 * without them.
 */
#include "client/features/community/GuildPlayer.h"

#include "client/actor/QdActor.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/QdControlUnit.h"

namespace {

// The learned skills that come with the guild.
constexpr int32_t GUILD_SKILL_DIVIDE_TYPE = 3;

}  // namespace

bool GuildPlayer::Is(const Kt::GUID& character) {
  Kt::GUID own;
  // The GUID is compared only once the registry has filled it; without a player nothing matches,
  // not even a null GUID.
  return IPilotRegistry::CurrentPlayerGuid(own) && own == character;
}

QdActor* GuildPlayer::Actor() {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr ? dynamic_cast<QdActor*>(registry->GetPlayerActor()) : nullptr;
}

void GuildPlayer::RebuildSkillTree() {
  CUnit* player = IPilotRegistry::CurrentPlayerUnit();
  if (ISkillTreePort* tree = Ports().skillTree; tree != nullptr && player != nullptr) tree->Reanalyse(*player);
}

void GuildPlayer::EraseGuildSkills() {
  if (auto* player = dynamic_cast<QdControlUnit*>(IPilotRegistry::CurrentPlayerUnit())) {
    player->GetMySkill().EraseSkill(GUILD_SKILL_DIVIDE_TYPE);
  }
  RebuildSkillTree();
}
