#pragma once
// The program-wide camera settings: the placements read from "camera.xml"
// (default, per class, zoomed out, zoomed in and raised), the placement in
// use with the zoom and raise positions, the speeds and switches scripts
// change, the jump height, the quake, and the camera's last placement. They
// outlive worlds; a new follow camera continues with what the last one left.
#include "client/world/camera/QdCameraInfo.h"
#include "client/world/camera/QdCameraQuake.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

struct QdCameraSettings {
  static constexpr int kClassCount = 4;

  QdCameraInfo m_kDefaultInfo;
  // FIGHTER, MAGICIAN, ARCHER, THIEF.
  QdCameraInfo m_akClassInfo[kClassCount];
  QdCameraInfo m_kZoomOutInfo;
  QdCameraInfo m_kZoomInInfo;
  QdCameraInfo m_kUpInfo;
  QdCameraInfo m_kCurrentInfo;
  // The zoomed-out end after raising: zoom-out to up at m_fUp.
  QdCameraInfo m_kFarInfo;
  // 0 at the zoom-in placement, 1 at the far one.
  float m_fZoom = 0.0f;
  // 0 at the zoom-out placement, 1 at the up one.
  float m_fUp = 0.0f;
  // Zoom-out, zoom-in and up, as the follow camera's save left them.
  QdCameraInfo m_akSavedZoomInfo[3];
  // The rotation speed, then the three spring factors of the smooth move.
  float m_afCameraSpeed[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  bool m_bHeightAdjust = true;
  bool m_bUseCameraWall = true;
  bool m_bSmoothMove = true;
  bool m_bOccluderFade = true;
  float m_fJumpHeight = 100.0f;
  QdCameraQuake m_kQuake;
  NiPoint3 m_kLastTranslate = NiPoint3(0.0f, 0.0f, 0.0f);
  NiQuaternion m_kLastRotate;
};
