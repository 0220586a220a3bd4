#pragma once
// The camera of normal play (modes 1 and 7): it stays behind the followed
// actor along the actor's path direction at the current placement's distance
// and height, turns smoothly to look above the actor, zooms with the wheel
// and rises with a drag, ignores small vertical moves, keeps the followed
// point inside the map's camera walls and fades the objects that hide the
// actor. Placements, zoom and switches are the manager's program-wide
// settings, so a new follow camera continues with the zoom the last one
// left.
#include <cstdint>
#include <map>
#include <string>

#include "client/world/camera/QdCameraAdjustInfo.h"
#include "client/world/camera/QdCameraSettings.h"
#include "client/world/camera/QdFadeState.h"
#include "client/world/camera/QdICameraMode.h"
#include "engine/collision/NiPick.h"
#include "engine/system/NiPlane.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

class NiAVObject;

class QdCameraModeFollow : public QdICameraMode {
 public:
  // One wall of the wall table: its plane and the geometry it came from.
  struct SCameraWall {
    NiPlane kPlane;
    NiPointer<NiAVObject> spGeometry;
  };
  using CONT_WALL = std::map<std::string, SCameraWall>;
  using CONT_PLANE = std::map<std::string, NiPlane>;
  using CONT_FADE = std::map<NiAVObject*, QdFadeState>;

  QdCameraModeFollow(NiCamera* camera, IActionActor* actor);
  // Puts back the properties of every object still faded.
  ~QdCameraModeFollow() override;

  bool Update(float frameTime) override;
  bool ProcessInput(const QdCameraInput& input) override;
  void ResetCameraPos() override;
  void SaveCameraPos() override;
  void RestoreCameraPos() override;
  void SetActor(IActionActor* actor) override;

  // Places the camera at its resting position at once.
  void RefreshCameraPosition();
  void UpdateZoomLimit();
  void SetCameraZoomMax(float distance);
  void SetAdjustCameraInfo(float cameraX, float distance, float cameraZ, float targetX, float targetY, float targetZ);
  // Replaces the whole adjust record, then the zoom limits follow.
  void SetAdjustInfo(const QdCameraAdjustInfo& info);
  const QdCameraAdjustInfo& GetAdjustInfo() const { return m_kAdjustInfo; }
  NiPoint3 GetActorPosition() const;
  void SetFixed(bool fixed) { m_bFixed = fixed; }
  void SetPositionMode(int32_t mode) { m_iPositionMode = mode; }
  int32_t GetPositionMode() const { return m_iPositionMode; }

  // Camera walls.
  void CollectCameraWalls(NiAVObject* root);
  void ClearCameraWalls();
  NiPoint3 AdjustTargetByWall(const NiPoint3& position, const NiPoint3& previous);
  // False for a null or unknown name, and when no wall is active (removing)
  // or removed (recovering).
  bool RemoveCameraWall(const char* name);
  bool RecoverCameraWall(const char* name);
  const CONT_WALL& GetWalls() const { return m_kWalls; }
  const CONT_PLANE& GetActivePlanes() const { return m_kActivePlanes; }
  const CONT_PLANE& GetPendingPlanes() const { return m_kPendingPlanes; }
  const CONT_PLANE& GetRemovedPlanes() const { return m_kRemovedPlanes; }

  // Occluder fading at the application time.
  void UpdateOccluderFade(float time, float frameTime);
  const CONT_FADE& GetFadeStates() const { return m_kFades; }

 private:
  bool UpdateTranslate(float frameTime);
  bool UpdateRotate(float frameTime);
  void ApplyZoom();
  void AddWallGeometry(NiAVObject& geometry);
  // Both faces, triangles, world coordinates.
  static void SetUpPick(NiPick& pick, NiPick::HitMode hitMode, NiPick::Order order, bool skipHidden);
  // The objects a ray from the actor's centre to the camera hits, each with
  // the alpha of the first fade-table entry that hit it.
  std::map<NiAVObject*, float> FindOccluders(const NiPoint3& center, const NiPoint3& direction);
  void StartFade(NiAVObject& object, float toAlpha, float time);
  // True when the state ended and was removed.
  bool AdvanceFade(NiAVObject& object, QdFadeState& state, float time);
  static void PutBackProperties(NiAVObject& object, const QdFadeState& state);

  NiPoint3 m_kLastCameraPos = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kLastActorPos = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fLastUpdateTime = 0.0f;
  float m_fDirBlend = 1.0f;
  NiPoint3 m_kPathNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kDirection = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kDirectionFrom = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kTargetPos = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kTargetFloor = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kPrevFloor = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kPrevTarget = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fRotBlend = 1.0f;
  NiQuaternion m_kRotTarget;
  NiQuaternion m_kRotCurrent;
  NiQuaternion m_kRotFrom;
  NiPick m_kWallPick{0, 8};
  NiPick m_kFadePick{0, 8};
  CONT_WALL m_kWalls;
  CONT_PLANE m_kActivePlanes;
  CONT_PLANE m_kPendingPlanes;
  CONT_PLANE m_kRemovedPlanes;
  CONT_FADE m_kFades;
  bool m_bFixed = false;
  int32_t m_iPositionMode = 0;
  QdCameraAdjustInfo m_kAdjustInfo;
  float m_fLastZoom = -1.0f;
  // The current and far placements, zoom and raise kept by SaveCameraPos.
  QdCameraInfo m_kSavedCurrent;
  QdCameraInfo m_kSavedFar;
  float m_fSavedZoom = 0.0f;
  float m_fSavedUp = 0.0f;
  float m_fLastAxisValue = 0.0f;
};
