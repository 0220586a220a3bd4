#pragma once
// The world's camera: the engine camera the world is drawn through, the
// cameras a map registers by name, and the one active camera mode that moves
// the camera every frame. The program-wide settings (placements from
// "camera.xml", zoom, speeds, switches, the quake) are static and outlive
// worlds. One manager per world; main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "client/world/camera/QdCameraSettings.h"
#include "engine/scene/NiCamera.h"
#include "engine/system/NiPointer.h"

class IActionActor;
class NiActorManager;
class QdICameraMode;
class TiXmlElement;
struct QdCameraInput;

class QdCameraMan {
 public:
  enum ECameraMode : int32_t {
    CAMERA_NONE = 0,
    CAMERA_FOLLOW = 1,
    CAMERA_MOVIE = 2,
    CAMERA_CIRCLE = 3,
    CAMERA_SCRIPT = 4,
    CAMERA_FREE = 5,
    CAMERA_FOLLOW2 = 6,
    CAMERA_FOLLOW_POINT = 7,
    CAMERA_BOX = 8,
    CAMERA_EVENT = 9,
    CAMERA_ANI = 10,
    CAMERA_FOLLOW2_B = 11,
  };
  static constexpr int32_t NO_MOVIE = -2;

  QdCameraMan();
  ~QdCameraMan();
  QdCameraMan(const QdCameraMan&) = delete;
  QdCameraMan& operator=(const QdCameraMan&) = delete;

  static QdCameraSettings& Settings();
  // Reads "camera.xml" through the client's XML files; false when it cannot
  // be loaded or parsed.
  static bool ParseXml(const char* fileName);
  static void ApplyDefaultCamera();
  // Classes 0 to 3; other values do nothing.
  static void SetClassDefaultCamera(int32_t classIndex);
  static void SetCameraZoom(float zoom) { Settings().m_fZoom = zoom; }
  static float GetCameraZoom() { return Settings().m_fZoom; }
  static float GetJumpHeight() { return Settings().m_fJumpHeight; }

  // Deletes the active mode and builds the mode of the number with the
  // current camera; numbers outside 0 to 11 leave no mode.
  void SetCameraMode(int32_t mode, IActionActor* actor, NiActorManager* actorManager);
  int32_t GetCameraModeType() const { return m_eCameraMode; }
  QdICameraMode* GetCameraMode() const { return m_pkCameraMode; }
  NiCamera* GetCamera() const { return m_spCamera; }

  void Update(float frameTime);
  void SaveCameraPos();
  void RestoreCameraPos();
  void ResetCameraPos();
  void RefreshCamera();

  void AddCamera(const std::string& name, NiCamera* camera);
  bool RemoveCamera(const std::string& name);
  NiCamera* FindCamera(const std::string& name) const;
  // The registered camera of the name becomes current; unknown names change
  // nothing.
  void SetCamera(const std::string& name);
  void SetCamera(NiCamera* camera);

  // False for -2 or the id already held.
  bool SetMovieInfo(int32_t id, const std::string& script);
  int32_t GetMovieCameraID() const { return m_iMovieCameraID; }
  const std::string& GetMovieScript() const { return m_kMovieScript; }

  void StartQuake(float duration, float factor);
  void StopQuake();
  bool IsQuakeActive() const { return m_bQuakeActive; }

  // True when no mode takes input or input is locked; otherwise the mode's
  // answer.
  bool ProcessInput(const QdCameraInput& input);
  // Held while a result screen takes the screen.
  void SetInputLock(bool lock) { m_bInputLock = lock; }
  bool IsInputLocked() const { return m_bInputLock; }
  void NotifyActorRemove(IActionActor* actor);

 private:
  static void ParseItem(const TiXmlElement& element);
  static void ParseValue(const TiXmlElement& element);
  void BuildMode(int32_t mode, IActionActor* actor, NiActorManager* actorManager);
  void ClearMovie();
  void UpdateListener();
  void UpdatePlayerListener();
  void UpdateQuake(float frameTime);
  // The modes that place the camera themselves every frame.
  bool ModePlacesCamera() const;

  bool m_bInputLock = false;
  NiPointer<NiCamera> m_spCamera;
  std::map<std::string, NiPointer<NiCamera>> m_kCameraMap;
  NiPoint3 m_kQuakeBase = NiPoint3(0.0f, 0.0f, 0.0f);
  bool m_bQuakeActive = false;
  QdICameraMode* m_pkCameraMode = nullptr;
  int32_t m_eCameraMode = CAMERA_NONE;
  int32_t m_iMovieCameraID = NO_MOVIE;
  std::string m_kMovieScript;
};
