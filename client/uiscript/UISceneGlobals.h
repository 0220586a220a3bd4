#pragma once
// Models, images and particles of the UI scene reached from scripts, and
// the custom UI summoner's actions, targets and menu.
#include <cstdint>

#include "client/script/values/lwAction.h"
#include "client/script/values/lwActionTargetList.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UISceneGlobals {

void Register(lua_State* L);

// The pilot's actor, named by its GUID's text, drawn into the window. The
// number is read and has no effect.
bool DrawModel(lwUIWnd window, const char* pilotGuid, float unused);
// 0 outside the window; else the world map's alpha of the image at the
// cursor's offset in the window.
float GetAlphaFromImgAtCursor(const char* path, lwUIWnd window);
bool ParticleTextureChange(const char* particle, float scale, const char* object, int32_t child, const char* texture);
void DelRenderModelNIF(const char* model, const char* nif);
lwAction CustomUISummoner_DoAction(const char* name);
void CustomUISummoner_TargetList(lwActionTargetList targets);

}  // namespace UISceneGlobals
