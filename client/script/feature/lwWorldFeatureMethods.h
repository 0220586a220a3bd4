#pragma once
// The "World" methods that hand out this library's script values: scene
// objects, triggers, ropes and the event camera.
#include <cstdint>

#include "client/script/feature/lwCameraModeEvent.h"
#include "client/script/values/lwObject.h"
#include "client/script/feature/lwRope.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/lwGUID.h"

struct lua_State;
class lwWorld;

void RegisterWorldFeatureMethods(lua_State* L);

lwObject World_FindObject(lwWorld& kWorld, lwGUID kGuid);
// By id with case ignored, or by index number; nil when none.
lwTrigger World_GetTriggerByID(lwWorld& kWorld, const char* pcID);
lwTrigger World_GetTriggerByIndex(lwWorld& kWorld, int32_t iIndex);
// The scene object of the name when it is a rope.
lwRope World_GetRope(lwWorld& kWorld, const char* pcName);
// The active camera mode while it is the event camera.
lwCameraModeEvent World_GetCameraModeEvent(lwWorld& kWorld);
