/*
 * Assigns whatever was read before telling whether the body was whole, so false still replaces the
 * old guild.
 */
#include "client/features/pvp/SEmBattleGuild.h"

#include "base/text/InOrderRead.h"
#include "base/text/Stream.h"

bool SEmBattleGuild::ReadFromPacket(Kt::Stream& packet) {
  SEmBattleGuild read;
  Kt::InOrderRead fields(packet);
  fields.Pop(read.kGuildGuid);
  fields.Pop(read.kName);
  fields.Pop(read.usPoint);
  fields.Pop(read.usCorePoint);
  *this = read;
  return fields.Whole();
}
