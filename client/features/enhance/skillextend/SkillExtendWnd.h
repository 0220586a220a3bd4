#pragma once
// Monster cards (use kind 118) raise the maximum level of one skill: the
// card's window lists the skills its kind extends, usable ones first, the
// player picks one and the request goes out; the answer opens the result
// window and writes the chat line.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct SItemPos;
struct lua_State;
namespace Kt {
class Stream;
}

namespace SkillExtendWnd {

void UseMonsterCard(const SItemPos& kCard);
bool SkillExtendInit(lwUIWnd kWindow);
void SelectSkillExtend(lwUIWnd kItem);
void DoActionSkillExtend(lwUIWnd kWindow);
// False while a request waits for its answer.
bool SendSkillExtend();
// The answer 17770.
void RecvSkillExtendAnswer(uint16_t usType, Kt::Stream& kPacket);

void RegisterScript(lua_State* L);

}  // namespace SkillExtendWnd
