#pragma once
// The texture stages of the fixed-function pipeline as GL texture-combine
// units: the operations SELECTARG1/2, MODULATE/2X/4X, ADD, ADDSIGNED/2X,
// SUBTRACT, BLENDDIFFUSEALPHA, BLENDTEXTUREALPHA, BLENDFACTORALPHA,
// BLENDCURRENTALPHA and DISABLE on the arguments DIFFUSE, CURRENT, TEXTURE
// and TFACTOR with their complement and alpha-replicate modifiers, colour
// and alpha separately. Anything else is refused. A stage without a
// texture that selects the texture passes the current value on.
#include <cstdint>

struct D3D9DeviceState;

// Sets the units of the stages up to the first disabled one; their count in
// uiStages. The reason when a stage asks for what is not drawn.
const char* D3D9GLSetStages(const D3D9DeviceState& kState, uint32_t& uiStages);
