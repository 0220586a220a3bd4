#pragma once
// One way of moving the world camera. The camera manager makes one mode at a
// time, hands it the current camera before each frame's first update and
// calls it twice a frame; modes keep the actor they follow (not owned).
class IActionActor;
class NiCamera;
struct QdCameraInput;

class QdICameraMode {
 public:
  explicit QdICameraMode(NiCamera* camera) : m_pkCamera(camera) {}
  virtual ~QdICameraMode() = default;
  QdICameraMode(const QdICameraMode&) = delete;
  QdICameraMode& operator=(const QdICameraMode&) = delete;

  // True when the mode changed the camera.
  virtual bool Update(float frameTime) = 0;
  virtual bool ProcessInput(const QdCameraInput& input);
  virtual void ResetCameraPos() {}
  virtual void SaveCameraPos() {}
  virtual void RestoreCameraPos() {}
  // A removed followed actor is replaced by the local player's; the mode
  // never keeps a removed actor (it follows nothing until the next SetActor).
  virtual void NotifyActorRemove(IActionActor* actor);
  virtual IActionActor* GetActor() const { return m_pkActor; }
  virtual void SetActor(IActionActor* actor) { m_pkActor = actor; }

  NiCamera* GetCamera() const { return m_pkCamera; }
  void SetCamera(NiCamera* camera) { m_pkCamera = camera; }

 protected:
  NiCamera* m_pkCamera;
  IActionActor* m_pkActor = nullptr;
};
