// Player packets: the player unit's record in the form its flags choose,
// the pet, sub-player and house units' records, each written back with the
// flags read; job-skill expertness, the player's extra record and its
// ability maps.
#include "fuzz/FuzzPacket.h"
#include "fuzz/FuzzTarget.h"
#include "rules/player/PvPLobbyUser.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"

namespace {

// Reads a unit record from a fresh packet of the bytes and writes it back
// with the flags it carried.
template <class Unit>
void ReadAndWriteUnit(const uint8_t* data, size_t size) {
  Kt::Stream kPacket = fuzz::PacketOf(data, size);
  Unit kUnit;
  const uint16_t wFlags = kUnit.ReadFromPacket(kPacket);
  Kt::Stream kOut;
  kUnit.WriteToPacket(kOut, wFlags);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadAndWriteUnit<QdPlayer>(data, size);
  ReadAndWriteUnit<QdPet>(data, size);
  ReadAndWriteUnit<QdSubPlayer>(data, size);
  ReadAndWriteUnit<QdMyHome>(data, size);

  Kt::Stream kExpertnessPacket = fuzz::PacketOf(data, size);
  QdJobSkillExpertness kExpertness;
  kExpertness.ReadFromPacket(kExpertnessPacket);
  Kt::Stream kExpertnessOut;
  kExpertness.WriteToPacket(kExpertnessOut);

  QdPlayer kPlayer;
  Kt::Stream kExtraPacket = fuzz::PacketOf(data, size);
  ReadPlayerExtra(kPlayer, kExtraPacket);
  Kt::Stream kExtraOut;
  WritePlayerExtra(kPlayer, kExtraOut);
  Kt::Stream kAbilPacket = fuzz::PacketOf(data, size);
  kPlayer.ReadAbilMaps(kAbilPacket);
  return 0;
}
