#pragma once
// Capability records of typical devices for tests to start from: a HAL
// device with the given shader versions, two blend stages or more, and the
// usual texture, format and presentation abilities.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

// Versions as (major << 8 | minor), e.g. 0x200 for 2.0; 0 for none.
D3DCAPS9 D3D9MakeCaps(uint32_t uiDeviceType, uint32_t uiVertexShader, uint32_t uiPixelShader);
