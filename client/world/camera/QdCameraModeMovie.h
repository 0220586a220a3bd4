#pragma once
// Mode 2: the camera plays a camera animated by an actor manager: "object0"
// of the manager's scene, or its first camera. That camera's view frustum
// (far plane 100000) is in force while the mode lives. When the animation is
// done the mode's script text runs.
#include <cstdint>
#include <string>

#include "client/world/camera/QdICameraMode.h"
#include "engine/animation/NiActorManager.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class QdCameraModeMovie : public QdICameraMode {
 public:
  // Without a camera in the scene it shows "Can't Find Camera" and stays
  // inert.
  QdCameraModeMovie(NiCamera* camera, NiActorManager* actorManager);
  ~QdCameraModeMovie() override;

  bool Update(float frameTime) override;
  // Plays the animation id; false (id -2) without actor manager or camera.
  bool SetAnimation(int32_t id, const std::string& script);
  void SetAdvance(bool advance) { m_bAdvance = advance; }
  // Moves the actor manager's scene.
  void SetMovieTranslate(const NiPoint3& position);
  bool IsAnimationDone() const;
  NiCamera* GetMovieCamera() const { return m_spMovieCamera; }

 private:
  NiPointer<NiActorManager> m_spActorManager;
  int32_t m_iAnimationID = -2;
  NiPointer<NiCamera> m_spMovieCamera;
  std::string m_kScript;
  bool m_bAdvance = true;
  NiViewFrustum m_kSavedFrustum;
  bool m_bFrustumSaved = false;
};
