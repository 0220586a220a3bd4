#pragma once
// One projectile: a scene file that flies from a caster towards a place or a
// unit on behalf of an action, raises its script's events as it flies,
// finds the units it hits and has them reported. The manager keeps one per
// definition id, parsed from the XML element PROJECTILE and never flown;
// every projectile in flight is a clone of a definition. Reference counted;
// main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/app/QdIXmlObject.h"
#include "client/world/projectile/SProjectileCollItem.h"
#include "client/world/projectile/SProjectileOption.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiQuaternion.h"

class CSkillDef;
class IActionActor;
class NiAudioSource;
class NiCamera;
class NiCullingProcess;
class QdTrailNode;
class TiXmlElement;

class QdProjectile : public QdIXmlObject, public NiRefObject {
 public:
  enum EState : int32_t {
    STATE_CREATED = 0,
    STATE_LOADING = 1,
    STATE_DELAYED = 2,
    STATE_FLYING = 3,
    STATE_ARRIVED = 4,
    STATE_REMOVING = 5,
  };
  enum EMovingType : int32_t {
    MOVING_STRAIGHT = 0,
    MOVING_SIN_CURVE = 1,
    MOVING_BEZIER = 2,
    MOVING_HOMING = 3,
    MOVING_STAY = 4,
  };
  // What the projectile aims at, read by scripts.
  enum ETargetType : int32_t { TARGET_NONE = 0, TARGET_OBJECTS = 1, TARGET_LOCATION = 2 };
  // Script events called only when the definition enables them.
  enum EEvent : uint32_t {
    EVENT_LOADING_START = 0x1,
    EVENT_LOADING = 0x2,
    EVENT_FLYING_START = 0x4,
    EVENT_FLYING = 0x8,
    EVENT_ARRIVED_AT_TARGET = 0x10,
    EVENT_ANIMATION = 0x20,
    EVENT_LOST_TARGET = 0x40,
    EVENT_UPDATE = 0x80,
    EVENT_COLLISION = 0x100,
  };
  // The sphere a projectile without one tests with.
  static constexpr float DEFAULT_COLLISION_RANGE = 30.0f;

  QdProjectile();
  // Detaches and releases the scene, finishes the trail and applies the
  // results still pending on the targets.
  ~QdProjectile() override;

  // The definition: one element and then its following siblings, in a loop.
  bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) override;
  // A projectile to fly, made from this definition.
  NiPointer<QdProjectile> Clone() const;

  // Flight (loading, firing, the frame, the end).
  void LoadToHelper(IActionActor* actor, const char* nodeName);
  void LoadToWeapon(IActionActor* actor);
  void LoadToPosition(const NiPoint3& position);
  void DelayFire(float delay, bool noAutoAim);
  void Fire(bool noAutoAim);
  bool Update(float time, float frameTime);
  void OnArrivedAtTarget();
  void OnRemove();
  void StartTrail();
  void Draw(NiCullingProcess& culling, const NiCamera* camera);
  // A projectile shows whole in the first pass: the second draws nothing.
  void DrawSecondPass(NiCullingProcess& culling, const NiCamera* camera);
  // Turns the scene so that its first axis points from one point to the
  // other (when the definition turns it at all).
  void UpdateDirection(const NiPoint3& from, const NiPoint3& to);

  // Targets and hits.
  void SetTargetLoc(const NiPoint3& location);
  void SetTargetObject(const QdActionTargetInfo& info);
  void SetTargetObjectList(const QdActionTargetList& list, bool keepLocation);
  void SetTargetGuidFromServer(const Kt::GUID& guid) { m_kTargetGuid = guid; }
  // Results that arrive later for the same targets.
  void ModifyTargetList(QdActionTargetList& incoming);
  void CheckCollision();
  // Null past the end.
  QdActionTargetInfo* GetActionTargetInfo(int32_t index);
  // The event "_OnTargetListModified" (always called); its false answer
  // removes the projectile.
  void OnTargetListModified();

  // The scene.
  void SetScale(float scale);
  float GetScale() const;
  void SetAlpha(float alpha);
  void SetRotate(const NiQuaternion& rotation);
  void SetWorldPos(const NiPoint3& position);
  NiPoint3 GetWorldPos() const;
  // Unit vectors: from the target location to the projectile, then its right
  // and up.
  NiPoint3 GetDirection() const;
  NiPoint3 GetRight() const;
  NiPoint3 GetUp() const;
  // (0, 0, 0) without scene or node.
  NiPoint3 GetNodeWorldPos(const char* name) const;
  NiNode* GetNif() const { return m_spNif; }
  // A sound of the table on the scene; an empty id plays nothing, distances
  // of 0 take the table's, a minimum above the maximum is swapped.
  NiAudioSource* AttachSound(const char* soundID, float minDistance, float maxDistance);

  // Values.
  void SetParamValue(const std::string& name, const std::string& value) { m_kParamMap[name] = value; }
  // Null when absent.
  const char* GetParamValue(const std::string& name) const;
  void SetParam(float speed, float acceleration, float mass);
  void SetParam_SinCurveLineType(float height, float angle);
  void SetParam_Bezier4SplineType(const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2, const NiPoint3& p3);
  void SetParentActionInfo(int32_t actionNo, int32_t instanceID, int32_t timeStamp);
  void SetParentPilotGuid(const Kt::GUID& guid) { m_kParentPilotGuid = guid; }
  void SetUID(int32_t uid) { m_iUID = uid; }
  void SetPenetrationCount(int32_t count) { m_iPenetrationCount = count; }
  void SetFireNode(const std::string& node) { m_kFireNode = node; }
  void SetTargetEndNode(const std::string& node) { m_kTargetEndNode = node; }
  void SetMovingType(int32_t type) { m_iMovingType = type; }
  void SetSpeed(float speed) { m_fSpeed = speed; }
  void SetHide(bool hide) { m_bHide = hide; }
  void SetMultipleAttack(bool multiple) { m_bMultipleAttack = multiple; }
  void SetCollisionCheckSec(float seconds) { m_fCollisionCheckSec = seconds; }
  void SetVelocity(const NiPoint3& velocity) { m_kVelocity = velocity; }
  void SetHomingTime(float seconds) { m_fHomingTime = seconds; }
  void SetClearTargetOnFire(bool clear) { m_bClearTargetOnFire = clear; }
  void SetBroadcasted(bool sent) { m_bBroadcasted = sent; }
  void SetCheckCollision(bool check) { m_bCheckCollision = check; }
  void SetOptionInfo(const QdProjectile& other) { m_kOption = other.m_kOption; }

  const std::string& GetProjectileID() const { return m_kID; }
  int32_t GetState() const { return m_iState; }
  int32_t GetTargetType() const { return m_iTargetType; }
  float GetSpeed() const { return m_fSpeed; }
  float GetAccel() const { return m_fAccel; }
  float GetMass() const { return m_fMass; }
  float GetOriginalSpeed() const { return m_fOriginalSpeed; }
  float GetOriginalAccel() const { return m_fOriginalAccel; }
  int32_t GetMovingType() const { return m_iMovingType; }
  bool GetHide() const { return m_bHide; }
  bool GetMultipleAttack() const { return m_bMultipleAttack; }
  bool GetAutoDirection() const { return m_bAutoDirection; }
  bool GetNoShadow() const { return m_bNoShadow; }
  bool GetIgnoreDefRange() const { return m_bIgnoreDefRange; }
  bool GetCollIsOnlyTargetLoc() const { return m_bCollIsOnlyTargetLoc; }
  bool GetBroadcasted() const { return m_bBroadcasted; }
  bool GetCheckCollision() const { return m_bCheckCollision; }
  bool GetClearTargetOnFire() const { return m_bClearTargetOnFire; }
  float GetAutoGroundZ() const { return m_fAutoGroundZ; }
  float GetCollisionScale() const { return m_fCollisionScale; }
  float GetHomingTime() const { return m_fHomingTime; }
  float GetHomingDelayTime() const { return m_fHomingDelayTime; }
  float GetStayTime() const { return m_fStayTime; }
  float GetCollisionCheckSec() const { return m_fCollisionCheckSec; }
  float GetFireTime() const { return m_fFireTime; }
  float GetMovedDistance() const { return m_fMovedDistance; }
  int32_t GetUID() const { return m_iUID; }
  int32_t GetParentActionNo() const { return m_iParentActionNo; }
  int32_t GetParentActionInstanceID() const { return m_iParentActionInstanceID; }
  int32_t GetParentActionTimeStamp() const { return m_iParentActionTimeStamp; }
  const Kt::GUID& GetParentPilotGuid() const { return m_kParentPilotGuid; }
  const Kt::GUID& GetTargetGuid() const { return m_kTargetGuid; }
  int32_t GetPenetrationCount() const { return m_iPenetrationCount; }
  const std::string& GetFireNode() const { return m_kFireNode; }
  const std::string& GetTargetEndNode() const { return m_kTargetEndNode; }
  const std::string& GetScript() const { return m_kScript; }
  uint32_t GetEventFlag() const { return m_dwEventFlag; }
  const NiPoint3& GetFireStartPos() const { return m_kFireStartPos; }
  const NiPoint3& GetTargetLoc() const { return m_kTargetLoc; }
  SProjectileOption& GetOption() { return m_kOption; }
  const SProjectileOption& GetOption() const { return m_kOption; }
  QdActionTargetList& GetTargetList() { return m_kTargetList; }
  int32_t GetTargetCount() const { return m_kTargetList.size(); }
  const std::vector<SProjectileCollItem>& GetCollSphereList() const { return m_kCollSphereList; }
  const std::string& GetTrailTexture() const { return m_kTrailTexture; }
  int32_t GetTrailTotalTime() const { return m_iTrailTotalTime; }
  float GetTrailWidth() const { return m_fTrailWidth; }
  const std::string& GetTrailAttach() const { return m_kTrailAttach; }
  bool IsReadyForDeletion() const { return m_bCanDelete; }

 private:
  // Parsing: the nodes from the first through its siblings; grouping
  // elements go one level deeper.
  bool ParseNodes(const TiXmlNode* node, int depth);
  bool ParseElement(const TiXmlElement& element, int depth);
  void ParseProjectileAttributes(const TiXmlElement& element);
  bool LoadNif(const TiXmlElement& element);
  void ParseParam(const TiXmlElement& element);
  void ParseEvent(const TiXmlElement& element);
  void ParseCollItem(const TiXmlElement& element);

  // Flight.
  void LoadScene(IActionActor& actor, NiNode* parent);
  static NiNode* WeaponEffectNode(const IActionActor& actor);
  void UpdateFlying(float time, float frameTime);
  void TrackTarget(float frameTime);
  // Each mover places the scene, or raises the arrival.
  void MoveStraight(float time, float elapsed);
  void MoveAlongCurve(float time, float elapsed, const NiPoint3 (&points)[4]);
  void MoveHoming(float time, float elapsed);
  void MoveSinCurve(float time, float elapsed);
  void MoveStay(float time, float elapsed);
  void Arrive(float time);
  // The scene moved to the point along the direction to the next one; a
  // point that is not finite does not move it.
  void PlaceAlong(const NiPoint3& point, const NiPoint3& next, float time);
  void FollowGround(const NiPoint3& previous, float time, NiPoint3& position);
  void CheckWalls(const NiPoint3& from, const NiPoint3& to);
  bool HasLiveParticles() const;
  bool HasParticleSystem() const;
  float SpeedFactor(const CSkillDef* skill) const;
  void DetachFromParent();

  // Events; false answers remove the projectile.
  void RaiseEvent(uint32_t bit, const char* suffix);
  int32_t RaiseCollision(IActionActor* hitActor);
  // Hits.
  bool FindHit(QdActionTargetList& found);
  // The node that carries a collision sphere: the scene root when the
  // scene has no node of its name.
  NiAVObject* SphereNode(const SProjectileCollItem& sphere) const;
  void ReportHit(const CSkillDef* skill);

  float m_fOriginalSpeed = 0.0f;
  float m_fOriginalAccel = 0.0f;
  float m_fSpeed = 0.0f;
  float m_fAccel = 0.0f;
  NiPoint3 m_kVelocity = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kTargetLoc = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fMass = 0.0f;
  NiPoint3 m_kFireStartPos = NiPoint3(0.0f, 0.0f, 0.0f);
  float m_fFireTime = 0.0f;
  int32_t m_iMovingType = MOVING_STRAIGHT;
  bool m_bAutoDirection = true;
  float m_fSinCurveHeight = 0.0f;
  float m_fSinCurveAngle = 0.0f;
  NiPoint3 m_kBezierPoint[4] = {};
  std::vector<SProjectileCollItem> m_kCollSphereList;
  bool m_bCollIsOnlyTargetLoc = false;
  std::string m_kScript;
  std::string m_kTexPath;
  std::string m_kID;
  int32_t m_iState = STATE_CREATED;
  bool m_bMultipleAttack = false;
  bool m_bCanDelete = false;
  uint32_t m_dwEventFlag = 0;
  QdActionTargetList m_kTargetList;
  Kt::GUID m_kParentPilotGuid;
  NiPointer<NiNode> m_spNif;
  std::map<std::string, std::string> m_kParamMap;
  int32_t m_iUID = -1;
  int32_t m_iParentActionNo = 0;
  int32_t m_iParentActionInstanceID = 0;
  int32_t m_iParentActionTimeStamp = 0;
  QdTrailNode* m_pkTrailNode = nullptr;
  std::string m_kTrailTexture;
  int32_t m_iTrailTotalTime = 0;
  int32_t m_iTrailBrightTime = 0;
  float m_fTrailExtendLength = 0.0f;
  std::string m_kTrailAttach = "arrow_head";
  float m_fTrailWidth = 4.0f;
  float m_fDelayStartTime = 0.0f;
  float m_fDelayTime = 0.0f;
  bool m_bHide = false;
  bool m_bNoAutoAim = false;
  bool m_bCheckCollision = false;
  bool m_bBroadcasted = false;
  float m_fLastCollisionTime = 0.0f;
  float m_fCollisionCheckSec = 0.5f;
  bool m_bNoShadow = false;
  float m_fAutoGroundZ = 0.0f;
  bool m_bIgnoreDefRange = false;
  float m_fCollisionScale = 1.0f;
  Kt::GUID m_kTargetGuid;
  std::string m_kFireNode;
  std::string m_kTargetEndNode;
  float m_fHomingTime = 0.0f;
  float m_fHomingDelayTime = 0.0f;
  float m_fStayTime = 0.0f;
  float m_fMovedDistance = 0.0f;
  bool m_bClearTargetOnFire = true;
  int32_t m_iPenetrationCount = 0;
  SProjectileOption m_kOption;
  int32_t m_iTargetType = TARGET_NONE;
};
