#pragma once
// What actions, their callbacks and native states, target lists, the effect
// stack and the hit displays ask of a character actor. The common actor
// implements it; the script class of actors exposes the same operations.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "engine/system/NiPoint3.h"

class CSkillDef;
class CUnit;
class IActionPilot;
class NiAVObject;
class NiNode;
class QdAction;
class QdActionSlot;
struct SInputSlotInfo;

class IActionActor {
 public:
  // Script values that kept the actor read as nil once it is gone.
  virtual ~IActionActor() { ScriptBorrowRegistry::Leave(this); }

  // Who it is.
  virtual IActionPilot* GetPilot() const = 0;
  virtual Kt::GUID GetPilotGuid() const = 0;
  virtual CUnit* GetUnit() const = 0;
  virtual std::string GetID() const = 0;
  // The local player's own actor.
  virtual bool IsMyActor() const = 0;
  // The local player's, by its pilot, its control flag or its owner.
  virtual bool IsUnderMyControl() const = 0;
  virtual bool IsEnemy(const IActionActor* other) const = 0;
  // Every bit of the mask is set in the unit's type.
  virtual bool IsUnitType(uint32_t mask) const = 0;
  // The actor's ability, falling back to the pilot's.
  virtual int32_t GetAbil(uint16_t type) const = 0;
  // The actor's own named texts; empty when absent.
  virtual std::string GetParam(const std::string& name) const = 0;
  virtual void SetParam(const std::string& name, const std::string& value) = 0;
  // The caster stamp of the unit, copied into the actions it performs.
  virtual uint32_t GetCasterStamp() const = 0;
  // For a placed object its attribute flags (bit 0x1: targetable); every
  // other object answers 0x1.
  virtual uint32_t GetObjectAttributeFlags() const = 0;
  virtual IActionActor* GetCallerActor() const = 0;
  virtual IActionActor* GetSubPlayer() const = 0;

  // Its actions.
  virtual QdAction* GetAction() const = 0;
  virtual QdAction* GetReservedTransitAction() const = 0;
  // An action number of 0 keeps the one of the action's XML.
  virtual QdAction* CreateAction(const std::string& name, bool flag, const SInputSlotInfo* input, uint8_t direction,
                                 int32_t actionNo) = 0;
  // Takes the action over whatever the answer.
  virtual bool ProcessAction(QdAction* action, bool mine, bool start) = 0;
  // Creates the named action and queues it as the next one; null when none.
  virtual QdAction* ReserveTransitAction(const std::string& name, uint8_t direction) = 0;
  virtual QdAction* ReserveTransitActionByActionNo(int32_t actionNo, uint8_t direction) = 0;
  virtual void ClearReservedAction() = 0;
  // Appends to the action queue, which takes the action over.
  virtual void QueueAction(QdAction* action) = 0;
  // The name of a kind of the default-action table.
  virtual std::string GetDefaultActionName(int32_t kind) const = 0;
  virtual void ClearAllActionEffect() = 0;
  virtual bool CheckRequirementForAction(QdAction* action, bool flag) = 0;
  // Whether the unit can pay what the skill costs now (health, mana, summon
  // room, energy); the flags tell the player why not and log it.
  virtual bool CheckNextActionCost(const CSkillDef* skill, const CUnit* unit, bool showMessage, bool log) const = 0;
  virtual std::string GetNormalAttackActionID() const = 0;
  virtual bool AddEffect(int32_t effectNo, int32_t value, float rate, const Kt::GUID& caster, int32_t instanceID,
                         uint32_t syncStamp, bool unconfirmed, const CSkillDef* skill) = 0;
  virtual bool CheckStatusEffectExist(const std::string& name) const = 0;
  // Casting and cool times.
  virtual int32_t GetCastingSkillNo() const = 0;
  virtual void ClearCasting() = 0;
  virtual void RegisterKeySkill(int32_t skillNo) = 0;
  virtual void StartSkillCoolTime(int32_t skillNo) = 0;
  // The cool time running under a key skill number: its start tick and
  // length in milliseconds; false when none runs.
  virtual bool FindKeySkillCoolTime(int32_t /*keySkillNo*/, uint32_t& /*startTick*/, uint32_t& /*duration*/) const {
    return false;
  }
  // Whether the toggle skill of a key skill number is switched on.
  virtual bool IsToggleSkillOn(int32_t /*keySkillNo*/) const { return false; }
  // The effects the equipped items define for skills: kind 1 on enter,
  // 4 on a text key (with its text); detaching removes them all.
  virtual void AttachEquipSkillEffect(int32_t kind, const std::string& keyText) = 0;
  virtual void DetachEquipSkillEffect() = 0;
  // Sets the shown value of the energy gauge when the actor has one.
  virtual void SetEnergyGaugeValue(int32_t value) = 0;
  // Cancels the current action (its number and instance) towards the next.
  virtual void CancelAction(int32_t actionNo, int32_t instanceID, const std::string& next, bool flag) = 0;
  // Another animation-state file; with reload the actor manager follows.
  virtual void ChangeKFM(const std::string& kfmPath, bool reload) = 0;

  // Where it is.
  // The controller's position, else the node's.
  virtual NiPoint3 GetPos() const = 0;
  virtual NiPoint3 GetTranslate() const = 0;
  virtual NiPoint3 GetWorldTranslate() const = 0;
  virtual NiPoint3 GetVelocity() const = 0;
  virtual NiPoint3 GetLookingDir() const = 0;
  // The node's translation, or the actor's position without the node.
  virtual NiPoint3 GetNodeTranslate(const std::string& node) const = 0;
  virtual NiPoint3 GetNodeWorldPos(const std::string& node) const = 0;
  virtual NiPoint3 GetABVShapeWorldPos(int32_t index) const = 0;
  // The centre that hits aim at.
  virtual NiPoint3 GetHitABVCenterPos() const = 0;
  virtual uint8_t GetABVIndex() const = 0;
  virtual NiAVObject* GetNIFRoot() const = 0;
  virtual NiAVObject* GetHeadNode() const = 0;
  // The node selection markers sit on; null when the actor has none.
  virtual NiAVObject* GetMarkerNode() const = 0;
  virtual float GetEffectScale() const = 0;
  virtual float GetWorldScale() const = 0;
  // The root of the item model equipped at the position bits, or null.
  virtual NiAVObject* GetItemModelRoot(uint32_t equipPosition) const = 0;
  // The first node of that model hung into the actor's own scene, or null.
  virtual NiNode* GetItemAttachedNode(uint32_t equipPosition) const = 0;
  // The trigger the actor stands in (its type and ID); false when none.
  virtual bool GetCurrentTrigger(int32_t& type, std::string& id) const = 0;
  // Hidden (SetHide) and the half-transparent hiding.
  virtual bool IsHide() const = 0;
  virtual bool IsHalfHidden() const = 0;
  // Hides or shows the actor with its name and gauges, and its shadow.
  virtual void SetHide(bool hide) = 0;
  virtual void SetHideShadow(bool hide) = 0;

  // Its state.
  virtual bool IsRidingPet() const = 0;
  virtual bool IsStun() const = 0;
  virtual bool IsMeetFloor() const = 0;
  virtual bool IsMeetSide() const = 0;
  virtual bool IsCheckMeetFloor() const = 0;
  virtual bool IsJumping() const = 0;
  virtual bool IsSlide() const = 0;
  virtual bool IsBlowUp() const = 0;
  virtual bool IsDownState() const = 0;
  virtual bool IsAnimationDone() const = 0;
  virtual bool IsNowFollowing() const = 0;
  // Standing on a moving map object.
  virtual bool IsOnRidingObject() const = 0;
  virtual bool IsOnlyMoveAction() const = 0;
  // The unit has a target.
  virtual bool HasTarget() const = 0;
  // Direction bits: 1 left, 2 right, 4 up, 8 down.
  virtual uint8_t GetDirection() const = 0;
  virtual bool ContainsDirection(uint8_t bits) const = 0;
  virtual bool GetWalkingToTarget() const = 0;
  virtual float GetJumpAccumHeight() const = 0;
  // The last floor found under the actor; z is -100000 when none was.
  virtual NiPoint3 GetLastFloorPos() const = 0;
  virtual void ResetLastFloorPos() = 0;
  // The direction of the path the actor moves along, and of its movement.
  virtual NiPoint3 GetPathNormal() const = 0;
  virtual NiPoint3 GetMovingDir() const = 0;
  // The fixed point a camera may follow instead of the actor's position.
  virtual NiPoint3 GetFollowPoint() const = 0;
  virtual float GetTotalDownTime() const = 0;
  virtual void SetTotalDownTime(float seconds) = 0;
  virtual int32_t GetEquippedWeaponType() const = 0;
  // The unit's ability 4220.
  virtual int32_t GetSpecificIdle() const = 0;
  virtual float GetAlpha() const = 0;
  virtual float GetAnimationLength(const std::string& name) const = 0;
  // The attribute of the slot entry of the current action's animation;
  // empty when absent.
  virtual std::string GetAnimationInfo(const std::string& key, int32_t actionNo) const = 0;
  // The actor's slot-name table; null when it has none.
  virtual QdActionSlot* GetActionSlot() const = 0;
  virtual bool GetCanHit() const = 0;
  virtual void SetCanHit(bool canHit) = 0;

  // Moving.
  virtual bool Walk(uint8_t direction, float speed, float frameTime, bool flag) = 0;
  virtual void Stop() = 0;
  virtual void StartJump(float force) = 0;
  virtual void StopJump() = 0;
  virtual void FreeMove(bool on) = 0;
  virtual void SetMovingDelta(const NiPoint3& delta) = 0;
  virtual void SetMovingDir(const NiPoint3& direction) = 0;
  // The moving direction a walk in the direction bits takes, without the
  // walk.
  virtual void TakeMovingDirection(uint8_t direction) = 0;
  // Without the flag the position goes through the physics controller.
  virtual void SetTranslate(const NiPoint3& position, bool dontUseController) = 0;
  virtual bool LookAt(const NiPoint3& point, bool flag1, bool flag2, bool flag3) = 0;
  virtual void ConcilDirection(const NiPoint3& direction, bool flag) = 0;
  virtual void ToLeft(bool left, bool flag) = 0;
  virtual void IncRotate(float radians) = 0;
  virtual void BackMoving(bool on) = 0;
  virtual void FindPathNormal(bool flag) = 0;
  virtual bool ClimbUpLadder() = 0;
  virtual void UseSkipUpdateWhenNotVisible(bool skip) = 0;
  virtual void MoveByDirection(uint8_t direction, float distance, float factor, bool flag) = 0;

  // Animation.
  // True plays the slot's first animation, false a weighted random one.
  virtual void PlayCurrentSlot(bool firstOnly) = 0;
  virtual void PlayNext() = 0;
  virtual void ResetAnimation() = 0;
  virtual void SetAnimSpeed(float ratio) = 0;
  virtual void SetComboCount(int32_t count) = 0;

  // Display.
  virtual void AttachParticle(int32_t slot, const std::string& node, const std::string& particle) = 0;
  virtual void AttachParticleS(int32_t slot, const std::string& node, const std::string& particle, float scale) = 0;
  virtual void AttachParticleToPoint(int32_t slot, const NiPoint3& point, const std::string& particle) = 0;
  virtual void AttachParticleToPointS(int32_t slot, const NiPoint3& point, const std::string& particle,
                                      float scale) = 0;
  virtual bool DetachFrom(int32_t slot, bool flag) = 0;
  // Hangs the object under the named node in a keyed slot; false when it
  // cannot.
  virtual bool AttachTo(int32_t slot, const std::string& node, NiAVObject* object) = 0;
  virtual void AttachSound(int32_t ignored, const std::string& soundID, float a, float b, float c) = 0;
  virtual void StartBodyTrail(const std::string& texture, int32_t a, int32_t b) = 0;
  virtual void EndBodyTrail() = 0;
  virtual void SetTargetAlpha(float from, float to, float seconds, bool flag) = 0;
  virtual void SetTargetScale(float scale, float value) = 0;
  // Hides or shows the parts whose kind bit is 1 shifted by the kind.
  virtual void HideParts(int32_t kind, bool hide) = 0;
  // How many requests keep the parts of that kind hidden.
  virtual int32_t GetPartsHideCount(int32_t kind) const = 0;

  // Hits.
  virtual void RefreshHPGaugeBar(int32_t oldHP, int32_t newHP, IActionActor* attacker, bool store) = 0;
  virtual void AddChainAttack(int32_t actionNo) = 0;
  virtual void SetSendBlowStatus(bool send, int32_t a, int32_t b) = 0;
  // Kind 0 miss, 2 block.
  virtual void ShowTextMark(const NiPoint3& position, int32_t kind) = 0;
  virtual void ShowDamageNum(const NiPoint3& from, const NiPoint3& to, int32_t value, bool mine, bool critical,
                             int32_t kind, int32_t relation, int32_t lastValue) = 0;
  virtual void StartHitFlash(bool start) = 0;
};
