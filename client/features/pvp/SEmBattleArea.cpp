/*
 * Starts an area with its core's HP as both maximum and current value, and picks the player list
 * of a side.
 */
#include "client/features/pvp/SEmBattleArea.h"

#include "client/features/pvp/SEmBattleCore.h"

SEmBattleArea::SEmBattleArea(const Kt::GUID& kCore, const SEmBattleCore& kRecord)
    : kCoreGuid(kCore), iArea(kRecord.iArea), iMaxHP(kRecord.iHP), iHP(kRecord.iHP) {}

std::vector<Kt::GUID>* SEmBattleArea::SideList(int32_t iSide) {
  if (iSide == 1) return &kAttackUser;
  if (iSide == 2) return &kDefenceUser;
  return nullptr;
}
