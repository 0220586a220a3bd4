#pragma once
// The camera the drawing benchmarks look through.
#include "engine/scene/NiCamera.h"

namespace bench {

// Looks down -z from the position, updated and ready to cull.
inline NiCamera* DownwardCamera(const NiPoint3& kPosition, const NiViewFrustum& kFrustum) {
  auto* pkCamera = new NiCamera;
  NiMatrix3 kRotate;
  kRotate.SetCol(0, NiPoint3(0, 0, -1));
  kRotate.SetCol(1, NiPoint3(0, 1, 0));
  kRotate.SetCol(2, NiPoint3(1, 0, 0));
  pkCamera->SetRotate(kRotate);
  pkCamera->SetTranslate(kPosition);
  pkCamera->SetViewFrustum(kFrustum);
  pkCamera->Update(0.0f);
  return pkCamera;
}

}  // namespace bench
