#pragma once
// An actor as the packet cases see it, over the actor of a pilot. Particles
// come from the particle manager at the given scale and hang under their
// slot; sounds play on the actor. The actor shows no job-skill creation
// result, so that notice is passed over here.
#include <string>

#include "base/text/GUID.h"
#include "client/features/dispatch/DispatchAction.h"
#include "client/features/dispatch/DispatchEnergyGauge.h"
#include "client/net/ports/IDispatchActor.h"

class QdActor;

class DispatchActor : public IDispatchActor {
 public:
  void Bind(QdActor* actor, IDispatchPilot* pilot);
  QdActor* Actor() const { return m_pkActor; }

  const Kt::GUID& GetGuid() override { return m_kGuid; }
  IDispatchPilot* GetPilot() override { return m_pkPilot; }
  ScriptObject ScriptValue() override;
  bool IsMyActor() override;
  bool IsUnderMyControl() override;
  bool IsOwnedByMyPlayer() override;
  bool IsMyPet() override;
  bool IsPetActor() override;
  float GetEffectScale() override;
  POINT3 GetPos() override;
  bool GetMarkNodePos(POINT3& out) override;
  bool GetNodeWorldPos(const std::string& node, POINT3& out) override;

  void EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) override;
  void UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) override;
  void EquipAllItem() override;
  void EquipItemProc(int32_t itemNo, bool first, bool second, int32_t mode) override;
  void SetItemColor(int32_t part, int32_t color, bool flag) override;
  void RefreshAppearance(bool flag) override;
  // The sub-player's actor of a twin-class player, as the registry finds it.
  IDispatchActor* GetSubPlayerActor() override;
  // A player's active pet (the pet item's GUID) as the registry finds it.
  IDispatchActor* GetMyPetActor() override;

  void UpdateName(const std::wstring& name) override;
  void RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) override;
  void ShowHpMpNumber(int32_t amount, bool isHp) override;
  // The experience number rises as the actor's count number.
  void ShowExpNumber(int32_t value) override;
  void ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t change) override;
  void ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) override;
  void HideChatBalloon() override;
  // The actor has no display of its own for a job-skill creation result; the
  // job-skill window refreshes its slots from the same notice.
  void ShowJobSkillCreateResult(const Kt::GUID&, const Kt::GUID&) override {}
  void OnItemCreated(const Kt::GUID& item) override;
  // The coloured ground shadow, in the current world.
  void UpdateColorShadow(bool removeFirst, bool classRank4) override;
  void SetHide(bool hide) override;
  void SetCanHit(bool canHit) override;
  void SetUnitState(int32_t state) override;
  // The gauge over the actor; null while it has none.
  IDispatchEnergyGauge* GetEnergyGauge() override;
  void PlayAwakePointMaxEffect() override;
  void SetMPBarValue(int32_t oldMp, int32_t newMp) override;
  // A pet takes its colour again; other actors have none.
  void ApplyColor() override;

  // The flag goes to the actor as its show switch.
  void AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) override;
  // The actor has taken its death effect.
  bool IsDieEffectApplied() override;
  bool AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) override;
  bool AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point, float scale) override;
  void AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) override;

  void CutSkillCoolTime(int32_t rate) override;
  void RebuildCoolTimes() override;
  // The actor keeps no copy of the learned skills: it reads the unit's list
  // whenever it checks or numbers a skill, so there is nothing to reload.
  void ReloadSkillSlots() override {}
  void TakeSkillSets(const CONT_USER_SKILLSET& sets) override;
  void StartSkillStep(int32_t skillNo, bool start) override;
  void StartSkillCoolTime(int32_t actionNo) override;
  void PlayStepAnimation(bool flag) override;
  IDispatchAction* GetAction() override;
  bool TryMustChangeAction(const std::string& name) override;
  void TransitAction(const std::string& name) override;
  // Following a leader ends.
  void ReleaseLinkedActor() override;
  // The basic combos are keyed by the equipped weapon's type.
  int32_t GetComboKey() override;
  bool IsNowFollowing() override;
  // Someone follows the actor.
  bool HasFollowList() override;

 private:
  QdActor* m_pkActor = nullptr;
  IDispatchPilot* m_pkPilot = nullptr;
  Kt::GUID m_kGuid;
  DispatchAction m_kAction;
  DispatchEnergyGauge m_kEnergyGauge;
};
