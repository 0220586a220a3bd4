#pragma once
// Base globals over the camera: the follow camera's placement, speeds and
// switches in the program-wide camera settings, the quake of the world's
// camera, the main view frustum and a cubic Bezier curve.
#include <cstdint>

#include "client/script/lwPoint3.h"

class QdCameraMan;

struct CameraGlobals {
  // A camera manager used in place of the loaded world's; null (the
  // program's case) uses the loaded world's own, none without a world.
  static void SetWorldCamera(QdCameraMan* pkCameraMan);

  static void SetClassDefaultCamera(int32_t iClass);
  static bool SetCameraSetting(lwPoint3 kTranslate, lwPoint3 kRotate);
  static lwPoint3 GetCameraTrn(bool bCurrent);
  static lwPoint3 GetCameraRot();
  static bool SetCameraSpeed(float x, float y, float z, float w);
  static bool SetCameraSpeedW(float w);
  static void SetUseCameraWall(bool bOn);
  static void UseCameraHeightAdjust(bool bOn);
  static void UseCameraSmoothMove(bool bOn);
  static bool QuakeCamera(float fDuration, float fPower, int32_t iKind, float fFrequency, int32_t iCount);
  static void ClearQuake();
  static float GetFrustumLeft();
  static float GetFrustumRight();
  static float GetFrustumTop();
  static float GetFrustumBottom();
  static float GetFrustumFar();
  static void SetFrustum(float fLeft, float fRight, float fTop, float fBottom);
  static void SetFrustumFar(float fFar);
  // Plays the named event object's animation once from the world's time,
  // or stops it; nothing for an unknown name, and no start without a world.
  static void EventCamera(const char* pcName, bool bStart);
  static lwPoint3 Bezier4(lwPoint3 p0, lwPoint3 p1, lwPoint3 p2, lwPoint3 p3, float t);

  static void Install();
};
