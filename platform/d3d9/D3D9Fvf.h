#pragma once
// Vertex counts of the fixed-function vertex formats and of primitives.
#include <cstdint>

// Bytes per vertex of a fixed-function vertex format; 0 for one without a
// position.
uint32_t D3D9FvfSize(uint32_t uiFVF);
// Indices (or vertices) a draw of uiCount primitives reads; 0 for an unknown
// type.
uint32_t D3D9PrimitiveVertexCount(uint32_t uiType, uint32_t uiCount);
