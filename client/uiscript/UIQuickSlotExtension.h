#pragma once
// The quick-slot bar's extension bar, which pushes the chat windows up
// while it shows, and the running-job-skill marks on the bar's icons.
#include <cstdint>

struct lua_State;

namespace UIQuickSlotExtension {

void Register(lua_State* L);

// Shows the extension bar as the option says, flipping the option first
// with toggle; nothing on grounds that have no quick slots (0x80).
void CallQuickSlotEx(bool toggle);
// The saved state again, after the bar windows were made anew.
void ReCallQuickSlotEx();
void SetJobSkillTogleState(int32_t skillNo, bool shown);
// Hides the mark of every icon that holds a job skill.
void TogleOffAllJobSkillQuicIcon();

}  // namespace UIQuickSlotExtension
