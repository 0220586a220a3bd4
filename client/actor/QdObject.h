#pragma once
// The actor of a map object unit. A breakable object belongs to a stack of
// objects named by a group GUID; a ridable one travels along way points,
// back and forth or, once world events drive it, from one point to another,
// and carries the actors standing on it. Scripts reach it as an "Object".
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/IActorQuestMark.h"
#include "client/actor/QdActor.h"
#include "client/actor/WayPointPath.h"
#include "client/script/QdIScriptObject.h"

class TiXmlNode;

class QdObject : public QdActor, public QdIScriptObject {
  NiDeclareTypeRecord

      public : static constexpr uint32_t FLAG_BREAKABLE = 0x1;
  static constexpr uint32_t FLAG_RIDABLE = 0x2;
  static constexpr uint16_t kAbilSpeed = 7081;

  QdIWorldObject* CreateCopy() override;
  bool Update(float fTime, float fFrameTime) override;
  bool BeforeUse() override;
  bool BeforeCleanUp() override;
  QdIWorldObject* SetWorldEventStateID(int32_t iState, int64_t i64Time, bool bImmediate) override;
  // A map object is placed, never walked by its controller.
  void UpdatePhysX(float, float) override {}
  // A ridable object moves its node alone: the engine's plain pass.
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  // A ridable object also gets kinematic bodies from its model's physics.
  void InitPhysX(void* pkPhysXScene, int32_t iGroup) override;
  // Joins the breakable stack and refreshes the quest mark once the
  // loading completes.
  void DoLoadingComplete() override;

  // The quest mark over the object while the local player has a quest
  // in progress on its class here.
  void UpdateQuestMark();
  bool HasQuestMark() const { return m_spQuestMark != nullptr; }
  // Hides every part, or gives each back its own hidden state; the world's
  // lights stay as they are.
  using QdActor::HideParts;
  void HideParts();
  void RestorePartsVisibility();
  // A breakable object lets its attack volumes go and leaves its stack.
  void Break() override;
  IActionActor* GetActor() override { return this; }

  // The WayPoint elements from the node on, siblings included; faults are
  // reported and skipped.
  void ParseFromWorldXML(const TiXmlNode* pkNode);
  // Where a ridable object stands at the time (seconds on the world-event
  // clock); its current position when it does not move.
  NiPoint3 GetRidingObjectPosition(float fTime) override;
  // False for an object that is not ridable, no actor or a rider already.
  bool AddRider(QdActor* pkActor);
  void RemoveRider(QdActor* pkActor);
  const std::set<Kt::GUID>& GetRiders() const { return m_kRiders; }
  // (-1, -1, -1) without an attached node.
  NiPoint3 GetAttachedObjectPos() const override;
  // The scene node of the name, hidden and tied to the object.
  void SetAttachedObject(const char* pcName) override;
  bool HasFlag(uint32_t uiMask) const { return (m_uiFlags & uiMask) != 0; }
  void SetFlags(uint32_t uiFlags) { m_uiFlags = uiFlags; }
  void SetSpeed(int32_t iSpeed) { m_iSpeed = iSpeed; }
  const std::vector<SWayPoint>& GetWayPoints() const { return m_kWayPoints; }
  float GetCyclePeriod() const { return m_fCyclePeriod; }
  const Kt::GUID& GetParentGroupGUID() const override { return m_kParentGroup; }
  int32_t GetVerticalLocation() const override { return m_iVerticalLocation; }
  float GetHeight() const { return m_fHeight; }

 private:
  // Carries the riders by how far the object moved; riders gone are dropped.
  void CarryRiders(const NiPoint3& kMoved);
  void PlaceQuestMark();
  void SetPartsHidden(bool bAll);

  Kt::GUID m_kParentGroup;
  int32_t m_iVerticalLocation = 0;
  float m_fHeight = 0.0f;
  std::vector<SWayPoint> m_kWayPoints;
  float m_fCyclePeriod = 0.0f;
  NiAVObject* m_pkAttachedNode = nullptr;
  std::set<Kt::GUID> m_kRiders;
  NiPoint3 m_kPrevWorldPos;
  uint32_t m_uiFlags = 0;
  int32_t m_iSpeed = 0;
  bool m_bEventMode = false;
  int32_t m_iFromIndex = -1;
  std::unique_ptr<IActorQuestMark> m_spQuestMark;
};
