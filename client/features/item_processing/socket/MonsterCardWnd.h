#pragma once
// The monster-card window: the equipment a used card fits, the success
// rate raised by insurance items, the request held by a yes/no box, and the
// result. Its state lives in the custom data of its controls.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}
struct lua_State;

namespace MonsterCardWnd {

void Register(lua_State* L);
// The card position's two low bytes are its bag kind and slot. Always 0.
int32_t MonsterCardListUpdate(int32_t iCardItemNo, int32_t iCardPos, int32_t);
void AddSocketInsurance();
void DelSocketInsurance();
void ItemSocketSystemProcessRequest(lwUIWnd kEntry);
// Percent, at most 100; 0 without the card or the insurance controls.
int32_t GetCardSuccessRate(XUI::CXUI_Wnd* pkWindow);
void RecvMonsterCardResult(Kt::Stream& kPacket);

}  // namespace MonsterCardWnd
