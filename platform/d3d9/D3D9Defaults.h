#pragma once
// The states a device starts with and returns to after a reset, as
// Direct3D 9 documents them.
#include <cstdint>

// The 103 render states from ZENABLE to BLENDOPALPHA, in number order.
const uint32_t* D3D9RenderStateList(uint32_t& uiCount);
// The initial value of a render state; ZENABLE follows the automatic depth
// buffer. 0 for numbers outside the list.
uint32_t D3D9DefaultRenderState(uint32_t uiState, bool bHasDepthBuffer);
uint32_t D3D9DefaultStageState(uint32_t uiStage, uint32_t uiType);
uint32_t D3D9DefaultSamplerState(uint32_t uiType);
