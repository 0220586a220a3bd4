#pragma once
// One numbered battle area: its players per side and its core's HP.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"

struct SEmBattleCore;

struct SEmBattleArea {
  SEmBattleArea() = default;
  SEmBattleArea(const Kt::GUID& kCore, const SEmBattleCore& kRecord);

  std::vector<Kt::GUID> kAttackUser;
  std::vector<Kt::GUID> kDefenceUser;
  Kt::GUID kCoreGuid;
  int32_t iArea = 0;
  int32_t iMaxHP = 1;
  int32_t iHP = 0;

  // The list of the side: attack for 1, defence for 2, none otherwise.
  std::vector<Kt::GUID>* SideList(int32_t iSide);
  // The own side's list for the area checks: attack for 1, defence for
  // every other side.
  const std::vector<Kt::GUID>& OwnList(int32_t iSide) const { return iSide == 1 ? kAttackUser : kDefenceUser; }
};
