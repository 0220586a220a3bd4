#pragma once
// The names of render states and of their values as shader text writes
// them, turned into the engine's state indices and value codes.
#include <cstdint>

namespace NSBStateNames {

// A known state name this renderer does not support; no such state.
constexpr uint32_t RENDER_STATE_UNSUPPORTED = 0x7FFFFFFE;
constexpr uint32_t RENDER_STATE_INVALID = 0x7FFFFFFF;

// The engine index of the state named (any letter case).
uint32_t FindRenderState(const char* name);
// The code of a value name for a state; false (code 0) for a state without
// value names or a name its kind does not list.
bool FindRenderStateValue(uint32_t state, const char* name, uint32_t& code);

// Engine codes to Direct3D 9 codes; false (the output meaningless) for a
// state or value the device has no code for.
bool ToD3DRenderState(uint32_t state, uint32_t& d3dState);
bool ToD3DRenderStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue);
bool ToD3DStageState(uint32_t state, uint32_t& d3dState);
bool ToD3DStageStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue);
bool ToD3DSamplerStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue);
bool ToD3DTextureOp(uint32_t value, uint32_t& d3dValue);
bool ToD3DTextureArg(uint32_t value, uint32_t& d3dValue);

// One kind of value each, with the rules the combined converters apply to
// the states of that kind.
bool ToD3DBlendFactor(uint32_t value, uint32_t& d3dValue);
bool ToD3DBlendOperation(uint32_t value, uint32_t& d3dValue);
bool ToD3DComparison(uint32_t value, uint32_t& d3dValue);
bool ToD3DStencilOperation(uint32_t value, uint32_t& d3dValue);
bool ToD3DFill(uint32_t value, uint32_t& d3dValue);
bool ToD3DShade(uint32_t value, uint32_t& d3dValue);
bool ToD3DCull(uint32_t value, uint32_t& d3dValue);
bool ToD3DFogMode(uint32_t value, uint32_t& d3dValue);
bool ToD3DDepthBuffer(uint32_t value, uint32_t& d3dValue);
bool ToD3DMaterialSource(uint32_t value, uint32_t& d3dValue);
bool ToD3DVertexBlend(uint32_t value, uint32_t& d3dValue);
bool ToD3DWrap(uint32_t value, uint32_t& d3dValue);
bool ToD3DDegree(uint32_t value, uint32_t& d3dValue);
bool ToD3DPatchEdgeStyle(uint32_t value, uint32_t& d3dValue);
bool ToD3DDebugMonitorToken(uint32_t value, uint32_t& d3dValue);
// Always false: a value the device has no code for.
bool ToD3DUnsupported(uint32_t value, uint32_t& d3dValue);
bool ToD3DTexCoordIndex(uint32_t value, uint32_t& d3dValue);
bool ToD3DTextureTransformFlags(uint32_t value, uint32_t& d3dValue);
bool ToD3DTextureAddress(uint32_t value, uint32_t& d3dValue);
bool ToD3DTextureFilter(uint32_t value, uint32_t& d3dValue);
// Engine sampler state 0 to 12 to the device's 1 to 13.
bool ToD3DSamplerState(uint32_t state, uint32_t& d3dState);

}  // namespace NSBStateNames
