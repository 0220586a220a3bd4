#pragma once
// The guild windows' requests: one guild command packet, started with its
// command number and the player's guild, then sent as built.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

class GuildCommand {
 public:
  explicit GuildCommand(uint8_t command);
  // The player's guild, or null without a player or a guild.
  static Kt::GUID PlayerGuild();
  static bool PlayerHasGuild() { return PlayerGuild().IsNotNull(); }
  // A master of the guild by the player's own GUID.
  static bool PlayerIsMaster();
  static bool PlayerIsOwner();

  Kt::Stream& Body() { return m_kPacket; }
  bool Send() const;

 private:
  Kt::Stream m_kPacket;
};
