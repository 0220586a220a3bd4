#pragma once
// The script global "SetShowActor" (minimap name, show): switches the
// player's own icon on the UI scene's always-on minimap of that name. A nil
// name, an unknown name or another kind of minimap changes nothing.
#include <cstdint>

void SetShowActor(const char* pcName, int32_t iShow);
