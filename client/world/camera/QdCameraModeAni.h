#pragma once
// Mode 10: the camera copies an animated camera of a scene, with that
// camera's view frustum (far plane 100000) in force while the mode lives.
// Its target object, when it uses one, places the sound listener.
#include "client/world/camera/QdICameraMode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiPointer.h"

class QdCameraModeAni : public QdICameraMode {
 public:
  explicit QdCameraModeAni(NiCamera* camera) : QdICameraMode(camera) {}
  // Puts the saved view frustum back.
  ~QdCameraModeAni() override;

  bool Update(float frameTime) override;
  // Once per mode: the camera it copies.
  void SetSourceCamera(NiCamera* source);
  void SetTarget(NiAVObject* target, bool useTarget);
  // The target object when the mode uses one; null otherwise.
  NiAVObject* GetListenerTarget() const;

 private:
  NiPointer<NiCamera> m_spSource;
  NiViewFrustum m_kSavedFrustum;
  bool m_bFrustumSaved = false;
  bool m_bUseTarget = false;
  NiPointer<NiAVObject> m_spTarget;
};
