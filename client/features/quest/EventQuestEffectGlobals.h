#pragma once
// The event window that trades the seven event quests' completions for a
// buff (SFRM_EVENT_TW_QUESTEFFECT): filled with how many the player has
// completed, asked of the server (19041), its buff's tooltip, and
// refreshed when the player's items change.
#include <cstdint>

struct lua_State;
class lwGUID;
class lwUIWnd;

namespace EventQuestEffectGlobals {

constexpr uint16_t PT_C_M_REQ_EVENT_QUEST_EFFECT = 19041;
constexpr int32_t kBuffSkillNo = 408201;

void Register(lua_State* L);

// How many of the quests 1959 to 1965 the player has completed; 0 without
// a player.
int32_t EventCount();
// Opens the window for the GUID (kept in its custom data) and shows the
// count, the buff's icon grey while it is 0. A window opened here closes
// when the player walks away.
void Call_EventTaiwanQuestEffect(lwGUID kGuid);
void Send_EventTaiwanQuestEffect(lwUIWnd kWnd);
void ToolTip_EventTaiwanQuestEffect(lwUIWnd kWnd);
// The open window filled again for its GUID.
void RefreshEventQuestEffect();

}  // namespace EventQuestEffectGlobals
