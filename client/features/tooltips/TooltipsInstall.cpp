/*
 * Makes the tooltip openers callable from Lua. InstallTooltips hands RegisterTooltipScripts to the
 * script registrations, and that function binds each script name to a C++ function on the Lua
 * state it receives. Most bindings go through a thin wrapper that unpacks the script types
 * (lwWString, lwPoint2, lwPacket) into the plain types the openers take. The wrappers hold no
 * state and decide nothing about the tooltip's content.
 */
#include "client/features/tooltips/TooltipsInstall.h"

#include "client/features/tooltips/ChannelPartyToolTip.h"
#include "client/features/tooltips/PremiumToolTip.h"
#include "client/features/tooltips/RepairToolTip.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/features/tooltips/StatusToolTip.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwWString.h"

namespace {

void ScriptCallToolTipText(int32_t itemNo, lwWString text, lwPoint2 point, const char* formId, int32_t owner,
                           const char* subBoxText) {
  CallToolTipText(itemNo, text.GetWString(), point(), formId, owner, subBoxText);
}

void ScriptCallMutableToolTipText(lwWString text, lwPoint2 point, int32_t cellIndex, const char* formId,
                                  bool centred) {
  CallMutableToolTipText(text.GetWString(), point(), cellIndex, formId, centred);
}

// The status type is a 16-bit ability number.
void ScriptCallToolTipStatus(int32_t type, lwPoint2 point, const char* formId, int32_t owner,
                             const char* subBoxText) {
  // Lua passes a 32-bit number and the cast keeps its low 16 bits, so 65537 would arrive as
  // ability 1.
  CallToolTipStatus(static_cast<uint16_t>(type), point(), formId, owner, subBoxText);
}

void ScriptCallToolTipRepair(lwPoint2 point) { CallToolTipRepair(point()); }

void ScriptCallPremiumToolTip(lwPoint2 point) { CallPremiumToolTip(point()); }

// The skill as a quick slot shows it.
void ScriptCallQuickSkillToolTip(int32_t skillNo, lwPoint2 point) { CallSkillIconToolTip(skillNo, true, point()); }

// The packet is the script's and goes when the call ends.
void ScriptCallChannelPartyListToolTip(lwPacket packet, lwPoint2 point) {
  CallChannelPartyListToolTip(packet.GetPacket(), point());
}

// The quoted names are what scripts call, so renaming one breaks its callers. A wrapper's
// parameter order is likewise the argument order in Lua.
void RegisterTooltipScripts(lua_State* L) {
  lua_tinker::def(L, "CallToolTipText", &ScriptCallToolTipText);
  lua_tinker::def(L, "CallMutableToolTipText", &ScriptCallMutableToolTipText);
  // Bound without a wrapper, since its id and owner are already plain types.
  lua_tinker::def(L, "CloseToolTip", &CloseToolTip);
  lua_tinker::def(L, "CallToolTipStatus", &ScriptCallToolTipStatus);
  lua_tinker::def(L, "CallToolTipRepair", &ScriptCallToolTipRepair);
  lua_tinker::def(L, "CallChannelPartyListToolTip", &ScriptCallChannelPartyListToolTip);
  lua_tinker::def(L, "CallPremiumToolTip", &ScriptCallPremiumToolTip);
  lua_tinker::def(L, "CallQuickSkillToolTip", &ScriptCallQuickSkillToolTip);
}

}  // namespace

// Binds nothing itself: the script names exist on a Lua state only after the registered function
// has run with it.
void InstallTooltips() { AddScriptRegistration(&RegisterTooltipScripts); }
