/*
 * Starts guild command packets and answers what the current player is in the guild. The
 * constructor puts in the packet type and the command number; a caller that needs the guild pushes
 * PlayerGuild() through Body() and then calls Send().
 */
#include "client/features/community/GuildCommand.h"

#include "client/app/QdClientNetwork.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"

GuildCommand::GuildCommand(uint8_t command) : m_kPacket(QdClientGuildMgr::PT_GUILD_COMMAND, command) {}

Kt::GUID GuildCommand::PlayerGuild() {
  const CUnit* player = IPilotRegistry::CurrentPlayerUnit();
  return player != nullptr ? player->GetGuildGuid() : Kt::GUID();
}

bool GuildCommand::PlayerIsMaster() {
  Kt::GUID own;
  // Without a player GUID the guild manager is not asked and the answer is false.
  return IPilotRegistry::CurrentPlayerGuid(own) && QdClientGuildMgr::Instance().IsGuildMaster(own);
}

bool GuildCommand::PlayerIsOwner() {
  Kt::GUID own;
  return IPilotRegistry::CurrentPlayerGuid(own) && QdClientGuildMgr::Instance().IsGuildOwner(own);
}

bool GuildCommand::Send() const { return g_kNetwork.SendPacket(m_kPacket); }
