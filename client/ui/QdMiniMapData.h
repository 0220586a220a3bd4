#pragma once
// What the world hands a minimap to draw its map with.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiPointer.h"

struct QdMiniMapData {
  // The minimap's own size in pixels.
  POINT2 size;
  NiPointer<NiCamera> camera;
  std::string image;
  // The map's bounds as the world describes them: top and height.
  int32_t top = 0;
  int32_t height = 0;

  // A minimap can draw from it: camera, image and size are there.
  bool IsComplete() const { return camera != nullptr && !image.empty() && size.x > 0 && size.y > 0; }
};
