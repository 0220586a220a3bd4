#pragma once
// The render states of a draw as GL state: depth, stencil, alpha test,
// blending, culling, fill and shade modes, colour writes and scissor.
// Those that change what is drawn and that the backend cannot honour
// (clip planes, indexed vertex blending and tweening, two-sided stencil,
// sRGB writes, texture wrapping) are refused.
#include <cstdint>

#include "platform/d3d9/D3D9Types.h"

struct D3D9DeviceState;

// D3DRS_VERTEXBLEND's value for world matrix 0 alone, as with blending off.
constexpr uint32_t kVertexBlendZeroWeights = 256;

// The reason when a state is refused. Under a vertex shader (bVertexShader)
// the vertex blending states do nothing, as on the device.
const char* D3D9GLSetRenderStates(const D3D9DeviceState& kState, bool bHasDepth, bool bVertexShader = false);
