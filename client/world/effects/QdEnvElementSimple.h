#pragma once
// An environment effect shown as one particle effect that never ages, set
// into the world while its intensity is above 0, following the camera and
// wrapping its particles around it, its alpha the intensity. Switching off
// only detaches it: switching on again re-attaches the loaded effect.
#include <string>
#include <utility>
#include <vector>

#include "client/world/effects/QdEnvElement.h"
#include "engine/system/NiPointer.h"

class NiNode;
class QdPSysBoundedPositionModifier;
class QdPSysColorModifierDecorator;

class QdEnvElementSimple : public QdEnvElement {
 public:
  using ModifierPair = std::pair<NiPointer<QdPSysBoundedPositionModifier>, NiPointer<QdPSysColorModifierDecorator>>;
  // Where elements get their effects: the program's particle manager
  // unless replaced (null restores it).
  using EffectCreator = NiPointer<NiNode> (*)(const std::string& kID);
  static void SetEffectCreator(EffectCreator pfnCreator);

  explicit QdEnvElementSimple(const std::string& kParticleID);
  ~QdEnvElementSimple() override;

  void Update(NiCamera* pkCamera, float fTime, float fFrameTime) override;
  void SetIntensity(float fIntensity) override;
  void Activate();
  void Deactivate();
  void LoadParticle();
  void ReleaseParticle();
  void AttachToWorld();
  void DetachFromWorld();

  bool IsActive() const { return m_bActive; }
  NiNode* GetParticle() const { return m_spParticle; }
  int32_t GetWorldSlot() const { return m_iWorldSlot; }
  const std::vector<ModifierPair>& GetModifiers() const { return m_kModifiers; }
  const std::string& GetParticleID() const { return m_kParticleID; }

 private:
  NiPointer<NiNode> m_spParticle;
  int32_t m_iWorldSlot = -1;
  std::vector<ModifierPair> m_kModifiers;
  bool m_bActive = false;
  std::string m_kParticleID;
};
