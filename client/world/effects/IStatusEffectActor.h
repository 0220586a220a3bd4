#pragma once
// What the status effects ask of the actor that shows them: its list of
// shown effects, parts, particles, actions, colours and transformation. The
// actor implements it; every answer has a neutral default so that an actor
// without a feature ignores the step.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/system/NiColor.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class IStatusEffectPilot;
class NiAVObject;
class QdParticle;
class QdStatusEffectInstance;

class IStatusEffectActor {
 public:
  virtual ~IStatusEffectActor() = default;

  virtual IStatusEffectPilot* GetPilot() { return nullptr; }

  // The shown and hidden instances in order. Adding runs the definition's
  // "_Begin" script; removing runs "_End" and deletes the instance.
  virtual const std::vector<QdStatusEffectInstance*>& GetStatusEffectInstances() const = 0;
  virtual void AddStatusEffectInstance(QdStatusEffectInstance* pkInstance) = 0;
  virtual void RemoveStatusEffectInstance(QdStatusEffectInstance* pkInstance) = 0;

  virtual NiPoint3 GetPos() const { return NiPoint3(0.0f, 0.0f, 0.0f); }
  virtual NiPoint3 GetTranslate() const { return GetPos(); }
  virtual NiMatrix3 GetRotate() const { return NiMatrix3(); }
  virtual NiPoint3 GetPathNormal() const { return NiPoint3(0.0f, -1.0f, 0.0f); }
  virtual NiPoint3 GetNodeWorldPos(const std::string&) const { return GetPos(); }
  virtual NiMatrix3 GetNodeWorldRotate(const std::string&) const { return GetRotate(); }
  // The world position of the unit node, false without one.
  virtual bool GetUnitNodePos(NiPoint3&) const { return false; }
  virtual NiAVObject* GetModelRoot() { return nullptr; }
  virtual float GetEffectScale() const { return 1.0f; }
  virtual float GetBaseScale() const { return 1.0f; }
  virtual bool IsMyActor() const { return false; }
  virtual bool IsUnderMyControl() const { return false; }

  // Particles on the actor, by slot key (a 64-bit key: instance serials
  // times a million pass 32 bits in a long session).
  virtual bool AttachTo(int64_t, const std::string&, QdParticle*) { return false; }
  virtual bool AttachToPoint(int64_t, const NiPoint3&, QdParticle*) { return false; }
  virtual void DetachFrom(int64_t, bool) {}
  // The particles the actor keeps under the game-rules effect number.
  virtual void DetachEffectParticles(int32_t) {}
  virtual void NotifyParticleAttached(bool) {}
  virtual void AttachToSound(const std::string&) {}

  // Hides per position are counted by the actor.
  virtual void HidePart(int32_t, bool) {}
  virtual void HideNode(const std::string&, bool) {}
  virtual void SetDefaultAttackAction(const std::string&) {}
  virtual void SetInvisible(bool) {}
  virtual float GetAlpha() const { return 1.0f; }
  virtual void SetAlphaTransition(float, float, float, bool) {}
  virtual void SetBodyScaleTransition(float, int32_t) {}
  virtual void UpdateName(const std::wstring&) {}
  virtual void SetEquipOverride(const std::map<int32_t, int32_t>&, int32_t) {}
  virtual void EquipAllItem() {}
  virtual void ChangePart(int32_t, int32_t) {}
  virtual void ShowStatText(const NiPoint3&, int32_t, bool) {}
  virtual void ShowAvoidText(const NiPoint3&, int32_t) {}

  // The current action; no action answers false to HasAction.
  virtual bool HasAction() const { return false; }
  virtual std::string GetActionID() const { return std::string(); }
  virtual std::string GetActionType() const { return std::string(); }
  virtual int32_t GetActionNo() const { return 0; }
  virtual int32_t GetActionInstanceID() const { return 0; }
  virtual void SetActionOption(uint32_t) {}
  virtual void SetActionParam(int32_t, const std::string&) {}
  virtual void CancelAction(int32_t, int32_t, const std::string&, int32_t) {}
  virtual void ReserveTransitAction(const std::string&, int32_t) {}
  virtual void TransitAction(const std::string&) {}
  virtual void AddChangeAction(const std::string&, const std::string&) {}
  virtual void RemoveChangeAction(const std::string&) {}

  // The state all shown effects make together.
  virtual void SetHeadSize(float, float) {}
  virtual void SetFreezed(bool, bool, bool) {}
  virtual void SetNotActionShift(bool) {}
  virtual void SetOnlyMoveAction(bool) {}
  virtual void SetOnlyDefaultAttack(bool) {}
  virtual void SetHide(bool) {}
  virtual void SetHideShadow(bool) {}
  virtual void SetStun(bool) {}
  virtual void SetDiffuseTransition(const NiColor&, float) {}
  virtual void SetSpecularTransition(const NiColor&, float) {}
  virtual std::string GetTransformID() const { return std::string(); }
  virtual bool IsTransformed() const { return false; }
  virtual void Transformation(const std::string&, const std::string&, int32_t) {}
  virtual void RestoreTransformation(const std::string&) {}

  // What the manager shows around an effect.
  virtual bool IsRidingPet() const { return false; }
  virtual IStatusEffectActor* GetRidingActor() { return nullptr; }
  virtual IStatusEffectActor* GetSubPlayerActor() { return nullptr; }
  virtual IStatusEffectActor* GetCallerActor() { return nullptr; }
  virtual void SetNameEffect(int32_t, int32_t) {}
  virtual void ClearNameEffect(int32_t) {}
  virtual void AddHeadBuffIcon(int32_t) {}
  virtual void RemoveHeadBuffIcon(int32_t) {}
  virtual void ClearHeadBuffIcons() {}
  virtual bool HasToggledSkill(int32_t) const { return false; }
  virtual void SetToggledSkill(int32_t, bool) {}
};
