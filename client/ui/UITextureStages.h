#pragma once
// The texture stages of a window-layer draw: stage 0 combines its texture
// with the vertex colour by the operation given, and no later stage runs.
#include <cstdint>

class NiDX9StateCache;

void SetUITextureStages(NiDX9StateCache& kState, uint32_t uiOperation);
