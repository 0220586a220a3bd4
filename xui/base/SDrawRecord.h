#pragma once
// What a window hands to the renderer to draw (a cell of) its image.
#include <cstdint>

#include "base/util/POINT2.h"
#include "platform/win32/Rect.h"
#include "base/util/POINT3INT.h"
#include "xui/base/SUVInfo.h"

namespace XUI {

struct SDrawRecord {
  POINT3INT position;
  SUVInfo uv;
  // One cell: the image size divided by (U, V); negative mirrors the cell.
  POINT2 cellSize;
  POINT2 imageSize;
  win32::RECT clip;  // all zero: no clipping
  // Pixels cut from each side of the cell where it leaves a clipping parent.
  win32::RECT cut;
  float alpha = 1.0f;
  int32_t color = -1;
  bool colorChanged = false;
  bool grayscale = false;
  bool twinkleLit = false;
  float scale = 1.0f;
  float scaleCenterX = 0.0f;
  float scaleCenterY = 0.0f;
  float rotation = 0.0f;
  float rotationCenterX = 0.0f;
  float rotationCenterY = 0.0f;
};

using SRenderInfo = SDrawRecord;

}  // namespace XUI
