#pragma once
// The defence mode's point copy machine: the charges and the two numbers
// the server reports on its panel, the kill count of its monster button,
// and the two point requests, asked first in yes/no boxes (90 and 92).
#include <cstdint>

struct lua_State;
namespace Kt {
class Stream;
}

namespace PointCopyMachine {

constexpr int32_t kMaxCharges = 11;

int32_t GetCopyPointChargeCount();
int32_t GetMaxCopyPointChargeCount();
// Only the party's master, or a player without a party, is asked.
void Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT();
void Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT();
void SetMonsterKillButtonText(int32_t iCount);

// The machine's notices 13530, 13531, 13532 and 13536; false for another
// type or a notice too short to read, which changes nothing.
bool RecvPacket(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace PointCopyMachine
