#pragma once
// An actor as the status effects see it: the instances shown on it, kept
// here and mirrored into the actor's own effect list (which runs their
// scripts), and the actor's looks, actions and state, each step handed to
// the actor's own member. Steps the actor has no member for keep the
// interface's neutral answer.
#include <map>
#include <vector>

#include "client/world/effects/IStatusEffectActor.h"
#include "engine/system/NiPointer.h"

class QdActor;
class QdClientStatusEffectPilot;

class QdClientStatusEffectActor : public IStatusEffectActor {
 public:
  QdClientStatusEffectActor(QdClientStatusEffectPilot& kPilot, QdActor& kActor);
  // The instances left go with the face. The face holds its actor, so the
  // actor outlives it.
  ~QdClientStatusEffectActor() override;
  QdClientStatusEffectActor(const QdClientStatusEffectActor&) = delete;
  QdClientStatusEffectActor& operator=(const QdClientStatusEffectActor&) = delete;

  QdActor& GetActor() const { return m_kActor; }
  IStatusEffectPilot* GetPilot() override;

  const std::vector<QdStatusEffectInstance*>& GetStatusEffectInstances() const override { return m_kInstances; }
  void AddStatusEffectInstance(QdStatusEffectInstance* pkInstance) override;
  void RemoveStatusEffectInstance(QdStatusEffectInstance* pkInstance) override;

  NiPoint3 GetPos() const override;
  NiPoint3 GetTranslate() const override;
  NiMatrix3 GetRotate() const override;
  NiPoint3 GetPathNormal() const override;
  NiPoint3 GetNodeWorldPos(const std::string& kNode) const override;
  // The named node of the model; the actor's own rotation without one.
  NiMatrix3 GetNodeWorldRotate(const std::string& kNode) const override;
  // The world translation of the actor's unit node.
  bool GetUnitNodePos(NiPoint3& kPos) const override;
  NiAVObject* GetModelRoot() override;
  float GetEffectScale() const override;
  float GetBaseScale() const override;
  bool IsMyActor() const override;
  bool IsUnderMyControl() const override;

  // The effects' 64-bit slot keys each take one of the actor's
  // status-effect slots.
  bool AttachTo(int64_t iSlot, const std::string& kNode, QdParticle* pkParticle) override;
  bool AttachToPoint(int64_t iSlot, const NiPoint3& kPoint, QdParticle* pkParticle) override;
  void DetachFrom(int64_t iSlot, bool bDefaultDelete) override;
  // The particles a transformation of the effect attached.
  void DetachEffectParticles(int32_t iEffectNo) override;
  void AttachToSound(const std::string& kSoundID) override;

  void HidePart(int32_t iPosition, bool bHide) override;
  void HideNode(const std::string& kNode, bool bHide) override;
  void SetDefaultAttackAction(const std::string& kActionID) override;
  // Invisibility is the actor's stealth.
  void SetInvisible(bool bInvisible) override;
  float GetAlpha() const override;
  void SetAlphaTransition(float fFrom, float fTo, float fSeconds, bool bKeep) override;
  void SetBodyScaleTransition(float fScale, int32_t iMilliseconds) override;
  void UpdateName(const std::wstring& kName) override;
  void SetEquipOverride(const std::map<int32_t, int32_t>& kItems, int32_t iOtherItemNo) override;
  void EquipAllItem() override;
  void ChangePart(int32_t iPosition, int32_t iItemNo) override;
  // Stat texts are the world's skill texts; avoidance texts its simple
  // texts.
  void ShowStatText(const NiPoint3& kPosition, int32_t iIndex, bool bUp) override;
  void ShowAvoidText(const NiPoint3& kPosition, int32_t iIndex) override;

  bool HasAction() const override;
  std::string GetActionID() const override;
  std::string GetActionType() const override;
  int32_t GetActionNo() const override;
  int32_t GetActionInstanceID() const override;
  void SetActionParam(int32_t iIndex, const std::string& kValue) override;
  void SetActionOption(uint32_t uiBits) override;
  void CancelAction(int32_t iActionNo, int32_t iInstanceID, const std::string& kNext, int32_t iFlag) override;
  void ReserveTransitAction(const std::string& kActionID, int32_t iDirection) override;
  void TransitAction(const std::string& kActionID) override;
  void AddChangeAction(const std::string& kFrom, const std::string& kTo) override;
  void RemoveChangeAction(const std::string& kFrom) override;

  void SetHeadSize(float fSize, float fSpeed) override;
  void SetFreezed(bool bFrozen, bool bAnimation, bool bWide) override;
  void SetOnlyMoveAction(bool bOn) override;
  void SetOnlyDefaultAttack(bool bOn) override;
  void SetHide(bool bHide) override;
  void SetHideShadow(bool bHide) override;
  void SetStun(bool bStun) override;
  // Only actions marked to ignore it start while the lock holds.
  void SetNotActionShift(bool bOn) override;
  // The diffuse colour is the model's tint; the specular one the colour
  // transit of its materials.
  void SetDiffuseTransition(const NiColor& kColor, float fSeconds) override;
  void SetSpecularTransition(const NiColor& kColor, float fSeconds) override;
  std::string GetTransformID() const override;
  bool IsTransformed() const override;
  void Transformation(const std::string& kID, const std::string& kNextAction, int32_t iEffectNo) override;
  void RestoreTransformation(const std::string& kNextAction) override;

  bool IsRidingPet() const override;
  IStatusEffectActor* GetRidingActor() override;
  IStatusEffectActor* GetCallerActor() override;
  IStatusEffectActor* GetSubPlayerActor() override;
  // The name effect is the count-down over the name.
  void SetNameEffect(int32_t iEffectNo, int32_t iMilliseconds) override;
  void ClearNameEffect(int32_t iEffectNo) override;
  void AddHeadBuffIcon(int32_t iEffectNo) override;
  void RemoveHeadBuffIcon(int32_t iEffectNo) override;
  void ClearHeadBuffIcons() override;
  bool HasToggledSkill(int32_t iSkillNo) const override;
  void SetToggledSkill(int32_t iSkillNo, bool bOn) override;

 private:
  const NiAVObject* FindMainModelNode(const std::string& kNode) const;

  QdClientStatusEffectPilot& m_kPilot;
  QdActor& m_kActor;
  const NiPointer<QdActor> m_spKeptActor;
  std::vector<QdStatusEffectInstance*> m_kInstances;
};
