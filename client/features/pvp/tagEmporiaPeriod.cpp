/*
 * Folds scheduled battles into a panel's state and start, and picks its colours and the panel of a
 * battle.
 */
#include "client/features/pvp/tagEmporiaPeriod.h"

#include <algorithm>

#include "rules/emporia/QdEmporiaBattleBoard.h"

namespace {

constexpr uint8_t kRunning = 0x03;

}  // namespace

void tagEmporiaPeriod::Merge(const SEmporiaMatch& battle, int32_t boardState) {
  // A time of 0 means no schedule; as a minimum it would become the start.
  if (battle.i64Time == 0) return;
  // Either low bit means running, and state 1 is not lowered by later battles, so their order does
  // not matter.
  if ((battle.byState & kRunning) != 0) {
    iState = 1;
  } else if (!battle.IsDecided() && iState == 3 && boardState != 1) {
    iState = 2;
  }
  i64Start = std::min(i64Start, battle.i64Time);
}

uint32_t tagEmporiaPeriod::GetTitleColor() const {
  switch (iState) {
    case 2:
      return 0xFF1B2100;
    case 3:
      return 0xFF282828;
    default:
      return 0xFFFFFFFF;
  }
}

uint32_t tagEmporiaPeriod::GetStateColor() const { return iState == 3 ? 0xFFD7D7D7 : 0xFFFFFFFF; }

int32_t EmporiaPeriodOfBattle(uint32_t index) {
  if (index == 0) return 3;
  if (index == 1 || index == 2) return 2;
  if (index >= 3 && index <= 6) return 1;
  if (index == 100) return 4;
  if (index == 101) return 5;
  return -1;
}
