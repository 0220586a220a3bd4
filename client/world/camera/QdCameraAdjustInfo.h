#pragma once
// The follow camera's adjust record: offsets added to the current placement,
// then the distance limits of the zoom (0: none) and the bounds of the zoom
// position. The world keeps the record its map gives.
#include "client/world/camera/QdCameraInfo.h"

struct QdCameraAdjustInfo {
  QdCameraInfo m_kAdjust;
  float m_fMinDistance = 0.0f;
  float m_fMaxDistance = 0.0f;
  float m_fZoomMin = 0.0f;
  float m_fZoomMax = 1.0f;
};
