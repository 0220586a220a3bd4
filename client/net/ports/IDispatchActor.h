#pragma once
// An actor as the cases use it: what it tells about its owner, its
// equipment, its name plate, gauges and numbers, its effects, particles and
// sounds, and its skills and actions. Particles that cannot be attached are
// not kept: the actor's side deletes them.
#include <cstdint>
#include <string>

#include "base/util/POINT3.h"
#include "rules/skills/SSkillSet.h"

class IDispatchAction;
class IDispatchEnergyGauge;
class IDispatchPilot;
class ScriptObject;

namespace Kt {
class GUID;
}

class IDispatchActor {
 public:
  virtual ~IDispatchActor() = default;

  virtual const Kt::GUID& GetGuid() = 0;
  virtual IDispatchPilot* GetPilot() = 0;
  // The script value of the actor (its script class).
  virtual ScriptObject ScriptValue() = 0;
  // The pilot is the local player's.
  virtual bool IsMyActor() = 0;
  // The actor belongs to the local player: pilot, control flag or owner.
  virtual bool IsUnderMyControl() = 0;
  // The owner (caller) of the actor's unit is the local player.
  virtual bool IsOwnedByMyPlayer() = 0;
  // The actor's unit is the local player's active pet.
  virtual bool IsMyPet() = 0;
  // A pet's actor (QdActorPet).
  virtual bool IsPetActor() = 0;
  virtual float GetEffectScale() = 0;
  virtual POINT3 GetPos() = 0;
  // The world translation of the mark node; false without one.
  virtual bool GetMarkNodePos(POINT3& out) = 0;
  // The world position of a named node; false when the node is missing.
  virtual bool GetNodeWorldPos(const std::string& node, POINT3& out) = 0;

  // Equipment.
  virtual void EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) = 0;
  virtual void UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) = 0;
  virtual void EquipAllItem() = 0;
  virtual void EquipItemProc(int32_t itemNo, bool first, bool second, int32_t mode) = 0;
  virtual void SetItemColor(int32_t part, int32_t color, bool flag) = 0;
  // Re-applies the appearance after equipment slot 6 changed.
  virtual void RefreshAppearance(bool flag) = 0;
  // The player's sub-player actor, and the active pet's actor; null when none.
  virtual IDispatchActor* GetSubPlayerActor() = 0;
  virtual IDispatchActor* GetMyPetActor() = 0;

  // Name plate, gauges, numbers and balloons.
  virtual void UpdateName(const std::wstring& name) = 0;
  virtual void RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) = 0;
  virtual void ShowHpMpNumber(int32_t amount, bool isHp) = 0;
  virtual void ShowExpNumber(int32_t value) = 0;
  virtual void ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t difference) = 0;
  virtual void ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) = 0;
  virtual void HideChatBalloon() = 0;
  virtual void ShowJobSkillCreateResult(const Kt::GUID& consumed, const Kt::GUID& created) = 0;
  // An item of the player changed or arrived: a creation the crafting
  // window asked for shows it.
  virtual void OnItemCreated(const Kt::GUID& item) = 0;
  // The coloured shadow under the actor (with the current world).
  virtual void UpdateColorShadow(bool first, bool second) = 0;
  virtual void SetHide(bool hide) = 0;
  virtual void SetCanHit(bool canHit) = 0;
  virtual void SetUnitState(int32_t state) = 0;
  // Null without an energy gauge.
  virtual IDispatchEnergyGauge* GetEnergyGauge() = 0;
  virtual void PlayAwakePointMaxEffect() = 0;
  virtual void SetMPBarValue(int32_t oldMp, int32_t newMp) = 0;
  // A pet's colour texture from its colour ability.
  virtual void ApplyColor() = 0;

  // Effects, particles and sounds.
  virtual void AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) = 0;
  virtual bool IsDieEffectApplied() = 0;
  // False when the particle could not be attached at the node.
  virtual bool AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) = 0;
  virtual bool AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point,
                                     float scale) = 0;
  virtual void AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) = 0;

  // Skills and actions.
  virtual void CutSkillCoolTime(int32_t rate) = 0;
  virtual void RebuildCoolTimes() = 0;
  virtual void ReloadSkillSlots() = 0;
  // The actor's skill sets become a copy of the unit's.
  virtual void TakeSkillSets(const CONT_USER_SKILLSET& sets) = 0;
  virtual void StartSkillStep(int32_t skillNo, bool start) = 0;
  virtual void StartSkillCoolTime(int32_t actionNo) = 0;
  virtual void PlayStepAnimation(bool flag) = 0;
  // Null without a current action.
  virtual IDispatchAction* GetAction() = 0;
  // The current action switches to the named one on its next update; false
  // without a current action.
  virtual bool TryMustChangeAction(const std::string& name) = 0;
  virtual void TransitAction(const std::string& name) = 0;
  virtual void ReleaseLinkedActor() = 0;
  virtual int32_t GetComboKey() = 0;
  virtual bool IsNowFollowing() = 0;
  virtual bool HasFollowList() = 0;
};
