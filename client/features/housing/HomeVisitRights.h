#pragma once
// Whose a house is and whether the local player may enter it.
#include <cstdint>

struct SHouseInfo;

enum EHomeVisitRight : int32_t {
  HVR_EVERYONE = 0,
  HVR_COUPLE = 1,
  HVR_GUILD = 2,
  HVR_FRIEND = 3,
  HVR_NONE = 4,
};

// The local player owns it and it stands at the player's own address.
bool IsMyHouse(const SHouseInfo& kHouse);
// The first of the house's visit flags that lets the local player in, in
// the order everyone, couple, guild, friends.
EHomeVisitRight CheckVisitRight(const SHouseInfo& kHouse);
// The apartment entry list's rule: open to everyone, or else by the lowest
// of the couple, guild and friends flags that is set, and that one alone.
bool IsOpenByLowestFlag(const SHouseInfo& kHouse);
