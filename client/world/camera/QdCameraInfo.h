#pragma once
// One camera placement: the distance behind the followed point, the height
// and sideways offset of the camera, and the offsets of the look-at point
// along the world Z, Y and X axes.

struct QdCameraInfo {
  // a + (b - a) t for the distance, the height and the target height; the
  // other three are zero.
  static QdCameraInfo Lerp(const QdCameraInfo& a, const QdCameraInfo& b, float t);

  float m_fDistance = 0.0f;
  float m_fCameraZ = 0.0f;
  float m_fCameraX = 0.0f;
  float m_fTargetZ = 0.0f;
  float m_fTargetY = 0.0f;
  float m_fTargetX = 0.0f;
};
