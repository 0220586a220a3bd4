/*
 * Adds the gamepad class to the script registrations, through a wrapper that drops
 * RegisterWrapper's bool result.
 */
#include "client/features/gamepad/GamePadInstall.h"

#include "client/features/gamepad/lwGamePadUI.h"
#include "client/script/ScriptRegistrations.h"

namespace {

void RegisterGamePadUIScript(lua_State* L) { lwGamePadUI::RegisterWrapper(L); }

}  // namespace

void InstallGamePad() { AddScriptRegistration(&RegisterGamePadUIScript); }
