#pragma once
// The actor's body in the world's physics scene: a capsule controller that
// carries every move, jump, fall and slide, and up to ten kinematic attack
// bounding volumes that follow bones. One step a frame turns the requested
// velocity into a controller move and reads back floor, side and ceiling.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/QdControllerHitCallBack.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "platform/physics/NxController.h"
#include "platform/physics/NxGeometry.h"

class NiPhysXKinematicSrc;
class NiPhysXScene;
class NiPhysXTransformDest;
class NxActor;
class NxScene;
class QdActor;
class QdObject;

class ActorPhysics {
 public:
  static constexpr int32_t kMaxABVShapes = 10;
  static constexpr float kInitialFallAcceleration = -800.0f;
  static constexpr float kDownwardPull = -98.0f;
  // The capsule's centre stands this high above its lowest point.
  static constexpr float kCentreHeight = 25.0f;

  // The fall acceleration every actor's jumps and falls use (negative is
  // downward); a value of 0 or above is refused.
  static float FallAcceleration();
  static bool SetFallAcceleration(float fAcceleration);
  // Moves the character controllers of every actor; once per physics step.
  static void UpdateControllers();

  explicit ActorPhysics(QdActor& kOwner);
  ~ActorPhysics();
  ActorPhysics(const ActorPhysics&) = delete;
  ActorPhysics& operator=(const ActorPhysics&) = delete;

  // The controller at the actor's translation and an attack bounding volume
  // for every shape of the definition whose bone exists.
  void Init(NiPhysXScene* pkScene, int32_t iGroup);
  // Safe without Init and twice.
  void Release();
  // Lets go of the attack bounding volumes of this actor only: a later Init
  // of this actor makes none of them again; other actors of the definition
  // keep theirs. The shared definition is left as it is: one actor's script
  // would otherwise strip every later actor of the kind of its hit volumes
  // while the earlier ones kept theirs.
  void ReleaseABVShapes();
  // Each attack volume's source follows its record's node again, once the
  // model was rebuilt; a volume whose node is missing keeps its source.
  void ResetABVShapes();
  // The bodies a ridable model carries in its own file: each physics scene
  // of the file joins the scene at the actor's place, and each of its
  // kinematic bodies whose node the actor has follows that node, in group
  // iGroup + 1. Faults skip only the body concerned; released with the rest.
  void InitRiding(NiPhysXScene* pkScene, int32_t iGroup, const std::string& kModelPath);
  // Moves each carried body to its node's world translation, keeping its
  // orientation.
  void UpdateRidingPositions();
  size_t GetRidingBodyCount() const { return m_kRidingSrcs.size(); }
  // One physics step; true when the floor contact changed.
  bool Step(float fAccumTime, float fFrameTime);
  // Whether the world's physics lock is taken around creation and the step
  // (the program's unit-adding workers build actors meanwhile); the release
  // paths always take it.
  static bool LockWhileAddingUnits();
  // The moving platform the actor stands on (a ridable map object), found
  // by a short ray down after each step; null when none.
  QdObject* GetMovingObject() const;

  NxController* GetController() const { return m_pkController; }
  NiPhysXScene* GetPhysXScene() const { return m_pkScene; }
  NxScene* GetScene() const { return GetNxScene(); }
  // The index of the attack volume whose shape it is; -1 for another shape.
  int32_t ABVIndexOf(const NxShape* pkShape) const;
  NxActor* GetABVActor(int32_t iIndex) const;
  // The controller's position (the point its last move reached when
  // asked); false without a controller.
  bool GetControllerPos(bool bDebug, NiPoint3& kPos) const;
  void PlaceController(const NiPoint3& kPos);
  void SetMeetFloor(bool bMeet) { bMeetFloor = bMeet; }
  // The node drives the controller's body (false) or the other way round.
  void InitPhysical(bool bControllerDrives);
  // Whether the controller's pose reaches the node this frame; asked every
  // frame, also of an actor without physics.
  void SetDestActive(bool bActive) {
    if (m_pkDest != nullptr) ActivateDest(bActive);
  }

  // A jump whose apex lies the height above the start; 0 starts a fall
  // from rest, and a negative height counts as 0.
  void StartJump(float fHeight);
  void StopJump() { bJump = false; }
  // A jump onto the target with the height above the higher end; the
  // horizontal speed that lands there.
  float StartTeleJump(const NiPoint3& kTarget, float fHeight);
  // The move kept on valid ground by the ledge guard: as asked over
  // static floor, turned along the edge, or only its vertical part.
  NiPoint3 GetAdjustedMoveDelta(const NiPoint3& kDelta) const;
  // The floor ray from the point straight down over the active groups,
  // kept in kFloorRaycastHit.
  void UpdateBottomHit(const NiPoint3& kFrom);

 private:
  // What every frame of the actor asks, beside the flags it checks.
  NiPhysXScene* m_pkScene = nullptr;
  NxController* m_pkController = nullptr;
  NxActor* m_pkControllerActor = nullptr;
  NiPhysXKinematicSrc* m_pkSrc = nullptr;
  NiPhysXTransformDest* m_pkDest = nullptr;

 public:
  uint32_t uiActiveGroup = 0x25303;
  bool bMeetFloor = false;
  // The floor-test switch: the actions' fall checks ask it before the
  // floor contact.
  bool bCheckMeetFloor = true;
  bool bSlide = false;
  bool bMeetSide = false;
  bool bMovable = true;
  bool bFreeMove = false;
  bool bStartFall = false;
  bool bJump = false;
  bool bCheckFloorEdge = true;
  bool bNoSlopeSlide = true;
  bool bPosChanged = false;
  float fJumpTime = 0.0f;
  float fJumpAccumHeight = 0.0f;
  float fJumpSpeed = 0.0f;
  float fSlideStartTime = 0.0f;
  float fUpdateFrameTime = 0.0f;
  uint32_t dwBlockedTime = 0;
  NiPoint3 kMovingDelta;
  NiPoint3 kLastMovingDelta;
  NiPoint3 kMovingObjectDelta;
  NiPoint3 kLastFloorPos;
  NiPoint3 kSlideDir;
  NiPoint3 kLastControllerPos;
  NxControllerShapeHit kLastShapeHit;
  NxRaycastHit kFloorRaycastHit;

 private:
  void ActivateDest(bool bActive);
  NxScene* GetNxScene() const;
  void CreateABVShapes(int32_t iGroup);
  void ReleaseABV(int32_t iIndex);
  // True when the slide was blocked.
  bool UpdateSlide(float fAccumTime, float fFrameTime);
  NiPoint3 GetAdjustedMoveDeltaByAngle(const NiPoint3& kDelta, float fAngle) const;
  bool HasStaticFloorBelow(const NiPoint3& kFrom) const;
  void ReportWallStuck(const NiPoint3& kStart);
  void UpdateFloor(float fAccumTime, uint32_t uiFlags, bool bSlideBlocked, float fVerticalSpeed);
  uint32_t MoveController(const NiPoint3& kDelta, uint32_t uiGroups, float fMinDistance);
  // Keeps the controller on the platform's top while it sinks under it;
  // kPos, the point the move reached, is lifted with it.
  uint32_t SnapToMovingObject(NiPoint3& kPos);
  void CheckRideOnObject();
  void ReleaseRiding();
  void AddRidingSources(NiPhysXScene& kProp, NiPhysXScene& kScene, int32_t iGroup);

  QdActor& m_kOwner;
  QdControllerHitCallBack m_kHitCallBack;
  std::array<NxActor*, kMaxABVShapes> m_apkABVActor{};
  std::array<NiPhysXKinematicSrc*, kMaxABVShapes> m_apkABVSrc{};
  // Shapes this actor let go of; they stay off for it.
  uint32_t m_uiReleasedABV = 0;
  std::vector<NiPointer<NiPhysXScene>> m_kRidingProps;
  std::vector<NiPointer<NiPhysXKinematicSrc>> m_kRidingSrcs;
  // Kept by its pilot's GUID: the object may leave the world first.
  Kt::GUID m_kMovingObject;
};
