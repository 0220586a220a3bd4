#pragma once
// Where one vertex stream of a geometry lives: a vertex buffer, the byte
// range in it and the lock flags for writing it. Its group hands it out and
// takes it back.
#include <cstdint>

class IDirect3DVertexBuffer9;

struct NiDX9VertexRegion {
  // Slot inside its block (block groups only).
  uint16_t usSlot = 0;
  // The block or ring the region was cut from.
  void* pvOwner = nullptr;
  // Not referenced: the owner holds the buffer.
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  uint32_t uiOffset = 0;
  uint32_t uiLockFlags = 0;
  uint32_t uiLength = 0;
};
