/*
 * Implements the actor interface for tests without a scene or animation. Getters read public
 * fields; commands append to `calls` or to a typed list, and some also change what a getter reads,
 * as SetTranslate does with `position`. An action from CreateAction belongs to the caller until it
 * is processed or queued; then it joins `owned`, as a reserved one does at once, and the
 * destructor returns it to the pool. PlayNext is the one command that drives an action, by
 * advancing the current one.
 */
#pragma once
// An actor for the action tests: its answers are fields the test sets, and
// what it is asked to do is kept as lines ("StartJump 12.5") in `calls`.
// Actions it creates come from the action pool (null where the pool has
// none); actions it is handed are released to the pool when it goes.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "engine/scene/NiAVObject.h"

class FakeActionActor : public IActionActor {
 public:
  // One AddEffect call.
  struct SEffectCall {
    int32_t iEffectNo = 0;
    int32_t iValue = 0;
    Kt::GUID kCaster;
    int32_t iInstanceID = 0;
    uint32_t uiStamp = 0;
    bool bUnconfirmed = false;
  };
  // One ShowDamageNum call; two of its integer arguments are not kept.
  struct SDamageNum {
    NiPoint3 kFrom;
    NiPoint3 kTo;
    int32_t iValue = 0;
    bool bMine = false;
    bool bCritical = false;
    int32_t iRelation = 0;
  };

  // An action reserved through ReserveTransitAction is in `owned` already and needs no step of its
  // own. `current` is released apart from the list, so an action must not be in both places, or
  // the pool is given it twice.
  ~FakeActionActor() override {
    QdActionPool& pool = QdActionPool::Instance();
    for (QdAction*& action : owned) pool.ReleaseAction(action);
    if (current != nullptr) pool.ReleaseAction(current);
  }

  IActionPilot* GetPilot() const override { return pilot; }
  // A field of its own, not taken from the pilot or unit; ActionTestCharacter copies the unit's ID
  // into it.
  Kt::GUID GetPilotGuid() const override { return guid; }
  CUnit* GetUnit() const override { return unit; }
  std::string GetID() const override { return id; }
  bool IsMyActor() const override { return mine; }
  bool IsUnderMyControl() const override { return underControl; }
  // The presence of the key counts and its value is not read: an entry set to false still makes an
  // enemy, so erase it to end that.
  bool IsEnemy(const IActionActor* other) const override { return enemies.count(other) != 0; }
  // Needs the whole mask: with unitType 0x1, mask 0x1 matches and 0x3 does not. ContainsDirection,
  // by contrast, is content with one shared bit.
  bool IsUnitType(uint32_t mask) const override { return (unitType & mask) == mask; }
  // Reads the `abils` map and not the unit, so a value set on the unit is not seen here. Missing
  // types give 0.
  int32_t GetAbil(uint16_t type) const override {
    const auto found = abils.find(type);
    return found != abils.end() ? found->second : 0;
  }
  // A parameter that was not set reads as an empty string, the same as one set to empty.
  std::string GetParam(const std::string& name) const override {
    const auto found = params.find(name);
    return found != params.end() ? found->second : std::string();
  }
  void SetParam(const std::string& name, const std::string& value) override { params[name] = value; }
  uint32_t GetCasterStamp() const override { return casterStamp; }
  uint32_t GetObjectAttributeFlags() const override { return objectFlags; }
  IActionActor* GetCallerActor() const override { return callerActor; }
  IActionActor* GetSubPlayer() const override { return subPlayer; }

  // Set by the test: ProcessAction does not make its action the current one.
  QdAction* GetAction() const override { return current; }
  QdAction* GetReservedTransitAction() const override { return reserved; }
  // Records the name even if the pool has no such action. The result is not put in `owned`, so the
  // caller has to hand it on or release it.
  QdAction* CreateAction(const std::string& name, bool, const SInputSlotInfo*, uint8_t direction, int32_t) override {
    created.push_back(name);
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    if (action != nullptr) action->SetDirection(direction);
    return action;
  }
  // The actor keeps the action for release even when `acceptProcess` makes the answer false. A
  // null action is recorded as an empty string and not kept.
  bool ProcessAction(QdAction* action, bool, bool) override {
    processed.push_back(action != nullptr ? action->GetID() : std::string());
    if (action != nullptr) owned.push_back(action);
    return acceptProcess;
  }
  // Recorded even if the pool has no such action; in that case an earlier reservation stays in
  // place. A successful one replaces `reserved`, while the former action waits in `owned` for
  // release.
  QdAction* ReserveTransitAction(const std::string& name, uint8_t direction) override {
    Record("ReserveTransitAction " + name + " " + std::to_string(direction));
    QdAction* action = QdActionPool::Instance().CreateAction(name);
    if (action == nullptr) return nullptr;
    action->SetDirection(direction);
    owned.push_back(action);
    reserved = action;
    return action;
  }
  // Creates nothing and leaves `reserved` alone, so the caller sees a reservation that failed.
  QdAction* ReserveTransitActionByActionNo(int32_t actionNo, uint8_t direction) override {
    Record("ReserveTransitActionByActionNo " + std::to_string(actionNo) + " " + std::to_string(direction));
    return nullptr;
  }
  // Drops the pointer; the action itself stays in `owned` until the destructor.
  void ClearReservedAction() override {
    Record("ClearReservedAction");
    reserved = nullptr;
  }
  // Kept twice: in `queued` for the test to look at and in `owned` for release.
  void QueueAction(QdAction* action) override {
    queued.push_back(action);
    owned.push_back(action);
  }
  // Kind 0 has a name; other kinds get an empty string.
  std::string GetDefaultActionName(int32_t kind) const override { return kind == 0 ? defaultAction : std::string(); }
  void ClearAllActionEffect() override { Record("ClearAllActionEffect"); }
  bool CheckRequirementForAction(QdAction*, bool) override { return meetsRequirement; }
  bool CheckNextActionCost(const CSkillDef*, const CUnit*, bool, bool) const override { return affordsSkills; }
  std::string GetNormalAttackActionID() const override { return normalAttack; }
  // The float and the skill definition are not recorded. The unit's own effects are not touched,
  // so a test checks `effects` and not the unit.
  bool AddEffect(int32_t effectNo, int32_t value, float, const Kt::GUID& caster, int32_t instanceID, uint32_t stamp,
                 bool unconfirmed, const CSkillDef*) override {
    effects.push_back({effectNo, value, caster, instanceID, stamp, unconfirmed});
    return true;
  }
  // As with IsEnemy, the key alone counts, even with the value false.
  bool CheckStatusEffectExist(const std::string& name) const override { return statusEffects.count(name) != 0; }
  int32_t GetCastingSkillNo() const override { return castingSkillNo; }
  void ClearCasting() override { Record("ClearCasting"); }
  void RegisterKeySkill(int32_t skillNo) override { Record("RegisterKeySkill " + std::to_string(skillNo)); }
  void StartSkillCoolTime(int32_t skillNo) override { Record("StartSkillCoolTime " + std::to_string(skillNo)); }
  void AttachEquipSkillEffect(int32_t kind, const std::string& key) override {
    Record("AttachEquipSkillEffect " + std::to_string(kind) + " " + key);
  }
  void DetachEquipSkillEffect() override { Record("DetachEquipSkillEffect"); }
  void SetEnergyGaugeValue(int32_t value) override { Record("SetEnergyGaugeValue " + std::to_string(value)); }
  void CancelAction(int32_t actionNo, int32_t, const std::string& next, bool) override {
    Record("CancelAction " + std::to_string(actionNo) + " " + next);
  }
  void ChangeKFM(const std::string& kfmPath, bool reload) override {
    Record("ChangeKFM " + kfmPath + " " + (reload ? "1" : "0"));
  }

  // The three position getters share one field, so local and world positions agree here.
  NiPoint3 GetPos() const override { return position; }
  NiPoint3 GetTranslate() const override { return position; }
  NiPoint3 GetWorldTranslate() const override { return position; }
  NiPoint3 GetVelocity() const override { return velocity; }
  NiPoint3 GetLookingDir() const override { return lookingDir; }
  NiPoint3 GetNodeTranslate(const std::string& node) const override { return NodeOr(node); }
  NiPoint3 GetNodeWorldPos(const std::string& node) const override { return NodeOr(node); }
  // Spreads the shapes along z so that a test can tell them apart: from position (2, 0, 1), index
  // 3 gives (2, 0, 4).
  NiPoint3 GetABVShapeWorldPos(int32_t index) const override {
    return position + NiPoint3(0.0f, 0.0f, static_cast<float>(index));
  }
  NiPoint3 GetHitABVCenterPos() const override { return hitCenter; }
  uint8_t GetABVIndex() const override { return abvIndex; }
  NiAVObject* GetNIFRoot() const override { return nifRoot; }
  NiAVObject* GetHeadNode() const override { return headNode; }
  NiAVObject* GetMarkerNode() const override { return markerNode; }
  float GetEffectScale() const override { return effectScale; }
  float GetWorldScale() const override { return worldScale; }
  // Equip positions without an entry give null, which lets a test play an empty slot. The nodes
  // are not owned.
  NiAVObject* GetItemModelRoot(uint32_t equipPosition) const override {
    const auto found = itemModels.find(equipPosition);
    return found != itemModels.end() ? found->second : nullptr;
  }
  NiNode* GetItemAttachedNode(uint32_t equipPosition) const override {
    const auto found = attachedNodes.find(equipPosition);
    return found != attachedNodes.end() ? found->second : nullptr;
  }
  // An empty triggerID means no trigger; both outputs then stay as the caller left them.
  bool GetCurrentTrigger(int32_t& type, std::string& id) const override {
    if (triggerID.empty()) return false;
    type = triggerType;
    id = triggerID;
    return true;
  }
  bool IsHide() const override { return hidden; }
  bool IsHalfHidden() const override { return halfHidden; }
  // Changes what IsHide reports as well as recording the call, whereas SetHideShadow just records.
  void SetHide(bool hide) override {
    hidden = hide;
    Record(std::string("SetHide ") + (hide ? "1" : "0"));
  }
  void SetHideShadow(bool hide) override { Record(std::string("SetHideShadow ") + (hide ? "1" : "0")); }

  bool IsRidingPet() const override { return ridingPet; }
  bool IsStun() const override { return stun; }
  bool IsMeetFloor() const override { return onFloor; }
  bool IsMeetSide() const override { return meetSide; }
  bool IsCheckMeetFloor() const override { return checkFloor; }
  bool IsJumping() const override { return jumping; }
  bool IsSlide() const override { return slide; }
  bool IsBlowUp() const override { return blowUp; }
  bool IsDownState() const override { return down; }
  bool IsAnimationDone() const override { return animationDone; }
  bool IsNowFollowing() const override { return following; }
  bool IsOnRidingObject() const override { return onRidingObject; }
  bool IsOnlyMoveAction() const override { return onlyMove; }
  bool HasTarget() const override { return hasTarget; }
  uint8_t GetDirection() const override { return direction; }
  bool ContainsDirection(uint8_t bits) const override { return (direction & bits) != 0; }
  bool GetWalkingToTarget() const override { return walkingToTarget; }
  float GetJumpAccumHeight() const override { return jumpAccumHeight; }
  NiPoint3 GetLastFloorPos() const override { return lastFloor; }
  // Puts z back to the starting value of `lastFloor`; x and y keep what they had.
  void ResetLastFloorPos() override { lastFloor.z = -100000.0f; }
  NiPoint3 GetPathNormal() const override { return pathNormal; }
  NiPoint3 GetMovingDir() const override { return movingDir; }
  NiPoint3 GetFollowPoint() const override { return followPoint; }
  float GetTotalDownTime() const override { return totalDownTime; }
  void SetTotalDownTime(float seconds) override { totalDownTime = seconds; }
  int32_t GetEquippedWeaponType() const override { return weaponType; }
  int32_t GetSpecificIdle() const override { return specificIdle; }
  float GetAlpha() const override { return alpha; }
  // Animations not listed have length 1.0 rather than 0, so code that waits for or divides by the
  // length still works.
  float GetAnimationLength(const std::string& name) const override {
    const auto found = animationLengths.find(name);
    return found != animationLengths.end() ? found->second : 1.0f;
  }
  std::string GetAnimationInfo(const std::string& key, int32_t) const override {
    const auto found = animationInfo.find(key);
    return found != animationInfo.end() ? found->second : std::string();
  }
  bool GetCanHit() const override { return canHit; }
  void SetCanHit(bool value) override { canHit = value; }

  // Records the step without moving: `position` stays as it was, and the answer is `walkResult`.
  bool Walk(uint8_t dir, float speed, float frameTime, bool) override {
    walks.push_back({dir, speed, frameTime});
    return walkResult;
  }
  void Stop() override { Record("Stop"); }
  void StartJump(float force) override { Record("StartJump " + Number(force)); }
  void StopJump() override { Record("StopJump"); }
  void FreeMove(bool on) override { Record(std::string("FreeMove ") + (on ? "1" : "0")); }
  void SetMovingDelta(const NiPoint3& delta) override { movingDelta = delta; }
  void SetMovingDir(const NiPoint3& dir) override { movingDir = dir; }
  void TakeMovingDirection(uint8_t dir) override { Record("TakeMovingDirection " + std::to_string(dir)); }
  // `position` holds the latest point and `translates` the whole sequence, so a test can check the
  // path as well as the end.
  void SetTranslate(const NiPoint3& point, bool) override {
    position = point;
    translates.push_back(point);
  }
  // Keeps the point but does not turn the actor: GetLookingDir goes on answering `lookingDir`.
  bool LookAt(const NiPoint3& point, bool, bool, bool) override {
    lookAts.push_back(point);
    return false;
  }
  void ConcilDirection(const NiPoint3&, bool) override { Record("ConcilDirection"); }
  void ToLeft(bool left, bool) override { Record(std::string("ToLeft ") + (left ? "1" : "0")); }
  // Adds up over calls: two with 0.5 leave 1.0 in `rotation`.
  void IncRotate(float radians) override { rotation += radians; }
  void BackMoving(bool on) override { Record(std::string("BackMoving ") + (on ? "1" : "0")); }
  void FindPathNormal(bool) override { Record("FindPathNormal"); }
  bool ClimbUpLadder() override { return canClimb; }
  void UseSkipUpdateWhenNotVisible(bool skip) override { skipWhenInvisible = skip; }
  void MoveByDirection(uint8_t dir, float distance, float, bool) override {
    Record("MoveByDirection " + std::to_string(dir) + " " + Number(distance));
  }

  void PlayCurrentSlot(bool firstOnly) override { Record(std::string("PlayCurrentSlot ") + (firstOnly ? "1" : "0")); }
  // The actor plays the next slot of its current action.
  void PlayNext() override {
    Record("PlayNext");
    // Without a current action there is no slot to advance, and the call is just recorded.
    if (current != nullptr) current->NextSlot();
  }
  void ResetAnimation() override { Record("ResetAnimation"); }
  void SetAnimSpeed(float ratio) override { animSpeed = ratio; }
  void SetComboCount(int32_t count) override { Record("SetComboCount " + std::to_string(count)); }

  void AttachParticle(int32_t slot, const std::string& node, const std::string& particle) override {
    Record("AttachParticle " + std::to_string(slot) + " " + node + " " + particle);
  }
  // The point goes to `particlePoints` and the line holds slot and particle.
  // AttachParticleToPointS adds to the same list, so the points of both stand in call order.
  void AttachParticleToPoint(int32_t slot, const NiPoint3& point, const std::string& particle) override {
    Record("AttachParticleToPoint " + std::to_string(slot) + " " + particle);
    particlePoints.push_back(point);
  }
  // std::to_string writes six decimals, so scale 1.5 is recorded as 1.500000 and not as the 1.5
  // that Number would give.
  void AttachParticleS(int32_t slot, const std::string& node, const std::string& particle, float scale) override {
    Record("AttachParticleS " + std::to_string(slot) + " " + node + " " + particle + " " + std::to_string(scale));
  }
  // The scale is not in the line; a test can check slot, particle and point.
  void AttachParticleToPointS(int32_t slot, const NiPoint3& point, const std::string& particle, float) override {
    Record("AttachParticleToPointS " + std::to_string(slot) + " " + particle);
    particlePoints.push_back(point);
  }
  bool DetachFrom(int32_t slot, bool) override {
    Record("DetachFrom " + std::to_string(slot));
    return true;
  }
  // A null object and one without a name both record an empty name, which leaves a space at the
  // end of the line.
  bool AttachTo(int32_t slot, const std::string& node, NiAVObject* object) override {
    const char* name = object != nullptr ? static_cast<const char*>(object->GetName()) : nullptr;
    Record("AttachTo " + std::to_string(slot) + " " + node + " " + (name != nullptr ? name : ""));
    return attachResult;
  }
  void AttachSound(int32_t, const std::string& soundID, float, float, float) override {
    Record("AttachSound " + soundID);
  }
  void StartBodyTrail(const std::string& texture, int32_t, int32_t) override { Record("StartBodyTrail " + texture); }
  void EndBodyTrail() override { Record("EndBodyTrail"); }
  // The three numbers go through Number, so a fade from 1 to 0 in half a second reads
  // "SetTargetAlpha 1 0 0.5".
  void SetTargetAlpha(float from, float to, float seconds, bool) override {
    Record("SetTargetAlpha " + Number(from) + " " + Number(to) + " " + Number(seconds));
  }
  void SetTargetScale(float scale, float value) override {
    Record("SetTargetScale " + Number(scale) + " " + Number(value));
  }
  // Keeps a running count for nested hiding: hide, hide, show leaves 1. Showing more often than
  // hiding takes it below 0.
  void HideParts(int32_t kind, bool hide) override {
    Record("HideParts " + std::to_string(kind) + " " + (hide ? "1" : "0"));
    partsHideCount[kind] += hide ? 1 : -1;
  }
  int32_t GetPartsHideCount(int32_t kind) const override {
    const auto found = partsHideCount.find(kind);
    return found != partsHideCount.end() ? found->second : 0;
  }
  QdActionSlot* GetActionSlot() const override { return actionSlot; }

  void RefreshHPGaugeBar(int32_t oldHP, int32_t newHP, IActionActor*, bool store) override {
    Record("RefreshHPGaugeBar " + std::to_string(oldHP) + " " + std::to_string(newHP) + " " + (store ? "1" : "0"));
  }
  void AddChainAttack(int32_t actionNo) override { Record("AddChainAttack " + std::to_string(actionNo)); }
  void SetSendBlowStatus(bool send, int32_t, int32_t) override {
    Record(std::string("SetSendBlowStatus ") + (send ? "1" : "0"));
  }
  void ShowTextMark(const NiPoint3&, int32_t kind) override { Record("ShowTextMark " + std::to_string(kind)); }
  void ShowDamageNum(const NiPoint3& from, const NiPoint3& to, int32_t value, bool isMine, bool critical, int32_t,
                     int32_t relation, int32_t) override {
    damageNumbers.push_back({from, to, value, isMine, critical, relation});
  }
  void StartHitFlash(bool start) override { Record(std::string("StartHitFlash ") + (start ? "1" : "0")); }

  // How many recorded lines begin with the text.
  int Count(const std::string& prefix) const {
    int count = 0;
    // compare gives 0 on a match, and the comparison then adds 1. A prefix can take in other
    // calls: "SetHide" also counts "SetHideShadow 1", while "SetHide " with the space does not.
    for (const std::string& call : calls) count += call.compare(0, prefix.size(), prefix) == 0;
    return count;
  }
  // Needs the whole line with its arguments; Count suits a call whose arguments do not matter.
  bool Has(const std::string& line) const {
    for (const std::string& call : calls) {
      if (call == line) return true;
    }
    return false;
  }
  void Record(const std::string& line) { calls.push_back(line); }
  // %g keeps six significant digits and drops trailing zeros: 3 gives "3", 12.5 gives "12.5" and
  // 1234567 gives "1.23457e+06". Expected lines have to be written that way.
  static std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }

  // Answers.
  IActionPilot* pilot = nullptr;
  Kt::GUID guid;
  CUnit* unit = nullptr;
  std::string id = "actor";
  bool mine = false;
  bool underControl = false;
  std::map<const IActionActor*, bool> enemies;
  // The type of an actor used alone; ActionTestCharacter overwrites it with the type of its unit.
  uint32_t unitType = 0x1;
  std::map<uint16_t, int32_t> abils;
  std::map<std::string, std::string> params;
  uint32_t casterStamp = 0;
  uint32_t objectFlags = 0x1;
  IActionActor* callerActor = nullptr;
  IActionActor* subPlayer = nullptr;
  // Released by the destructor, so it should come from the pool and not be held by the test as
  // well.
  QdAction* current = nullptr;
  QdAction* reserved = nullptr;
  bool acceptProcess = true;
  std::string defaultAction = "a_idle";
  bool meetsRequirement = true;
  // Whether every skill's cost is paid (CheckNextActionCost).
  bool affordsSkills = true;
  std::string normalAttack;
  std::map<std::string, bool> statusEffects;
  int32_t castingSkillNo = 0;
  NiPoint3 position = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 velocity = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 lookingDir = NiPoint3(1.0f, 0.0f, 0.0f);
  std::map<std::string, NiPoint3> nodes;
  uint8_t abvIndex = 0;
  NiPoint3 hitCenter = NiPoint3(0.0f, 0.0f, 0.0f);
  NiAVObject* nifRoot = nullptr;
  NiAVObject* headNode = nullptr;
  NiAVObject* markerNode = nullptr;
  float effectScale = 1.0f;
  float worldScale = 1.0f;
  std::map<uint32_t, NiAVObject*> itemModels;
  std::map<uint32_t, NiNode*> attachedNodes;
  int32_t triggerType = 0;
  std::string triggerID;
  bool attachResult = true;
  bool hidden = false;
  // Hides minus shows for a kind, kept by HideParts; a kind without an entry counts as 0.
  std::map<int32_t, int32_t> partsHideCount;
  QdActionSlot* actionSlot = nullptr;
  bool halfHidden = false;
  bool ridingPet = false;
  bool stun = false;
  bool onFloor = true;
  bool meetSide = false;
  bool checkFloor = true;
  bool jumping = false;
  bool slide = false;
  bool blowUp = false;
  bool down = false;
  bool animationDone = false;
  bool following = false;
  bool onRidingObject = false;
  bool onlyMove = false;
  bool hasTarget = false;
  uint8_t direction = 0;
  bool walkingToTarget = false;
  float jumpAccumHeight = 0.0f;
  // Starts at z -100000, the value that ResetLastFloorPos restores, so an actor begins as if just
  // reset.
  NiPoint3 lastFloor = NiPoint3(0.0f, 0.0f, -100000.0f);
  NiPoint3 pathNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 followPoint = NiPoint3(0.0f, 0.0f, 0.0f);
  float totalDownTime = 0.0f;
  int32_t weaponType = 0;
  int32_t specificIdle = 0;
  float alpha = 1.0f;
  std::map<std::string, float> animationLengths;
  std::map<std::string, std::string> animationInfo;
  bool canHit = true;
  bool walkResult = true;
  bool canClimb = false;

  // Records.
  struct SWalk {
    uint8_t direction;
    float speed;
    float frameTime;
  };
  // Shared by many commands, so it keeps their order relative to one another; the typed lists
  // below show order just within their own kind.
  std::vector<std::string> calls;
  std::vector<std::string> created;
  std::vector<std::string> processed;
  std::vector<QdAction*> queued;
  // The list the destructor releases. `queued` and `reserved` may show the same pointers, but they
  // are just views and are not released themselves.
  std::vector<QdAction*> owned;
  std::vector<SEffectCall> effects;
  std::vector<SWalk> walks;
  std::vector<NiPoint3> translates;
  std::vector<NiPoint3> lookAts;
  std::vector<NiPoint3> particlePoints;
  std::vector<SDamageNum> damageNumbers;
  NiPoint3 movingDelta = NiPoint3(0.0f, 0.0f, 0.0f);
  // Written by SetMovingDir and read back by GetMovingDir, so a test can also set it as an answer.
  NiPoint3 movingDir = NiPoint3(0.0f, 0.0f, 0.0f);
  float rotation = 0.0f;
  float animSpeed = 0.0f;
  // Starts true, so a call that passes true leaves no visible change; a test can detect the call
  // that turns it off.
  bool skipWhenInvisible = true;

 private:
  // An unlisted node is taken to be at the actor's position, so a test has to list just the nodes
  // whose place matters.
  NiPoint3 NodeOr(const std::string& node) const {
    const auto found = nodes.find(node);
    return found != nodes.end() ? found->second : position;
  }
};
