#pragma once
// The pre-transformed vertex of UI drawing (flexible vertex format 0x1C4:
// position with reciprocal w, diffuse, specular, one texture set).
#include <cstdint>

struct QdUIVertex {
  static constexpr uint32_t FVF = 0x1C4;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float rhw = 0.0f;
  uint32_t diffuse = 0;
  uint32_t specular = 0;
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(QdUIVertex) == 32, "the UI vertex is 32 bytes");
