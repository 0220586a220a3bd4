#pragma once
// The super ground's floor progress: the state the map-entry notice brings,
// the floor title and name banner shown on arrival, and the notices of the
// monsters left, the boss timer and the failure.
#include <cstdint>

#include "client/features/grounds/SSuperGroundState.h"

namespace Kt {
class Stream;
}

namespace SuperGroundProgress {

constexpr uint16_t PT_M_C_NFY_SUPER_GROUND_REMAIN_MONSTER = 18101;
constexpr uint16_t PT_M_C_NFY_SUPER_GROUND_BOSS_TIMER = 18102;
constexpr uint16_t PT_M_C_NFY_SUPER_GROUND_FAILED = 18103;

SSuperGroundState& State();
// False, the state as it was, for a notice cut short.
bool RecvSuperGroundState(Kt::Stream& kPacket);
void ClearSuperGroundState();
void OnSuperGroundPacket(uint16_t usType, Kt::Stream& kPacket);
// A floor-move item's use: inside a super ground, to a floor between the
// first and the last (warned otherwise).
bool CanMoveSuperGroundFloor(int32_t iDelta);

}  // namespace SuperGroundProgress
