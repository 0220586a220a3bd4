#pragma once
// One status-effect definition shown on one actor, and the steps that put
// its visuals onto the actor and take them off again. Hiding and showing
// may alternate any number of times; the definition's abilities are added
// once at creation and taken off once at removal.
#include <cstdint>
#include <map>
#include <set>
#include <string>

class IStatusEffectActor;
class IStatusEffectPilot;
class NiAVObject;
class QdStatusEffect;
struct SStatusEffectParticle;

class QdStatusEffectInstance {
 public:
  QdStatusEffectInstance(QdStatusEffect* pkDefinition, bool bSecondary);
  QdStatusEffectInstance(const QdStatusEffectInstance&) = delete;
  QdStatusEffectInstance& operator=(const QdStatusEffectInstance&) = delete;

  int32_t GetSerial() const { return m_iSerial; }
  QdStatusEffect* GetDefinition() const { return m_pkDefinition; }
  int32_t GetHidden() const { return m_iHidden; }
  void SetHidden(int32_t iHidden) { m_iHidden = iHidden; }
  bool IsShown() const { return m_iHidden != 1; }
  uint32_t GetStartTick() const { return m_uiStartTick; }
  void SetStartTick(uint32_t uiTick) { m_uiStartTick = uiTick; }
  float GetEndAlpha() const { return m_fEndAlpha; }
  int32_t GetEffectID() const { return m_iEffectID; }
  void SetEffectID(int32_t iID) { m_iEffectID = iID; }
  int32_t GetEffectValue() const { return m_iEffectValue; }
  void SetEffectValue(int32_t iValue) { m_iEffectValue = iValue; }
  int32_t GetKey() const { return m_iKey; }
  void SetKey(int32_t iKey) { m_iKey = iKey; }
  bool IsSecondary() const { return m_bSecondary; }
  const std::map<int32_t, int32_t>& GetWorldSlots() const { return m_kWorldSlots; }
  bool IsParticleAttached(int32_t iParticleSerial) const { return m_kAttached.count(iParticleSerial) != 0; }
  // Empty when absent.
  std::string GetParam(const std::string& kKey) const;
  void SetParam(const std::string& kKey, const std::string& kValue) { m_kParams[kKey] = kValue; }

  void Attach(IStatusEffectPilot* pkPilot, bool bNewlyAdded);
  void Detach(IStatusEffectPilot* pkPilot);
  void AttachEffectAbil(IStatusEffectPilot* pkPilot);
  void DetachEffectAbil(IStatusEffectPilot* pkPilot);
  void ApplyEquipItem(IStatusEffectActor* pkActor);
  void RestoreEquipItem(IStatusEffectActor* pkActor);
  void StartTransform(IStatusEffectActor* pkActor);
  void EndTransform(IStatusEffectActor* pkActor);
  void PlaySound(IStatusEffectActor* pkActor);
  void StopSound();
  void ShowSkillText(IStatusEffectPilot* pkPilot);
  void StartAction(IStatusEffectPilot* pkPilot);
  void StartWhiteOut(IStatusEffectPilot* pkPilot);
  void StopWhiteOut(IStatusEffectPilot* pkPilot);

  // The transformation the definition gives the pilot's actor: the male
  // or female form by ability 3 when the definition has both.
  static std::string ChooseTransformID(const QdStatusEffect& kDefinition, IStatusEffectPilot* pkPilot);

 private:
  void AttachParticles(IStatusEffectPilot* pkPilot, bool bDetachList, bool bForce);
  void AttachParticle(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord, int64_t iSlot, bool bForce);
  void DetachParticles(IStatusEffectPilot* pkPilot);
  void ChangeTexture(IStatusEffectPilot* pkPilot, bool bRestore);
  void ChangeTextureRecursive(NiAVObject* pkObject, bool bRestore);
  float ParticleScale(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord) const;
  bool IsParticleShown(IStatusEffectActor& kActor, const SStatusEffectParticle& kRecord) const;

  int32_t m_iSerial;
  QdStatusEffect* m_pkDefinition;
  int32_t m_iHidden = 0;
  uint32_t m_uiStartTick = 0;
  float m_fEndAlpha = 1.0f;
  int32_t m_iEffectID = 0;
  int32_t m_iEffectValue = 0;
  int32_t m_iKey = 0;
  bool m_bSecondary;
  // Particle record serial -> world slot, for particles set into the world.
  std::map<int32_t, int32_t> m_kWorldSlots;
  // Particle record serials attached by this instance.
  std::set<int32_t> m_kAttached;
  std::map<std::string, std::string> m_kParams;
};
