#pragma once
// Colour conversions of the UI: ARGB words to engine colours and back to
// Direct3D colours.
#include <cstdint>

#include "engine/system/NiColorA.h"

// Each byte / 255.
NiColorA ColorFromArgb(uint32_t uiArgb);
// Red, green and blue bytes / 255 with the alpha given.
NiColorA ColorFromRgb(uint32_t uiRgb, float fAlpha);
// Each byte / 256: text runs keep this rule, so their white is 255/256.
NiColorA TextColorFromArgb(uint32_t uiArgb);
// Each component clamped to 0..1, times 255, truncated.
uint32_t D3DColorFrom(const NiColorA& kColor);
