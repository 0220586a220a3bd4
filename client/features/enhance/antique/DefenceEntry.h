#pragma once
// The defence mode's native services for its scripts: opening, entering
// and cancelling the defence and their answers, the player's defence
// fatigue and its panel, the restore item that lowers it, and the stage
// from which damage numbers are hidden.
#include <cstdint>
#include <string>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;
namespace Kt {
class Stream;
}

namespace DefenceEntry {

int32_t GetDefenceFatigue();
int32_t GetMaxDefenceFatigue();
// The label of each tenth of 2000 fatigue.
int32_t FatigueStep(int32_t iFatigue);
// Highlights the fatigue's step label; its text with "%", empty without
// the window, the label or the fatigue text.
std::string CallDefenceFatigueWindow(lwUIWnd kWindow);
// Only the party's master, with the defence window open, opens it.
void Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW();
void Send_PT_C_M_REQ_ENTER_DEFENCE();
void Send_PT_C_M_REQ_CANCLE_DEFENCE();
void UseRestoreItem(lwUIWnd kWindow);
int32_t GetHideDamageStageNo();

// The answers 15901, 15903 and 15905; false for another type.
bool RecvPacket(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace DefenceEntry
