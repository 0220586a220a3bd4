/*
 * Holds two program-wide objects, the camera's hooks into the application and the shared view
 * frustum. Both are function-local statics built on first use and handed out by reference, so a
 * write through the reference reaches every caller.
 */
#include "client/world/camera/CameraSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

CameraSeams& CameraSeams::Get() {
  static CameraSeams seams;
  return seams;
}

float CameraSeams::ApplicationTime() { return Get().applicationTime ? Get().applicationTime() : 0.0f; }

NiViewFrustum& CameraFrustum() {
  static NiViewFrustum frustum;
  return frustum;
}

std::vector<std::string> CameraSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES(hideHpBarForMovie, restoreHpBar, mouseButtonDown, applicationTime);
}

NEUTRAL_TABLE(CameraSeams, "CameraSeams", [] { return CameraSeams::Get().NeutralEntries(); });
