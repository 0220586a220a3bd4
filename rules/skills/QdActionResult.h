#pragma once
// What one action did to one target: missed, dodged, blocked or killed, the
// damage or heal value, the hit points left, the effects put on it and a set
// of extra per-target abilities.
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/units/CAbilObject.h"

class CUnit;

class QdActionResult : public CAbilObject {
 public:
  static constexpr int kElementKinds = 5;

  QdActionResult() { Init(); }

  void Init();

  void SetValue(int32_t value) { m_iValue = value; }
  int32_t GetValue() const { return m_iValue; }
  void SetMissed(bool missed) { m_bMissed = missed; }
  bool GetMissed() const { return m_bMissed; }
  void SetBlocked(uint8_t blocked) { m_byBlocked = blocked; }
  uint8_t GetBlocked() const { return m_byBlocked; }
  void SetComic(bool comic) { m_bComic = comic; }
  bool GetComic() const { return m_bComic; }
  void SetDead(bool dead) { m_bDead = dead; }
  bool GetDead() const { return m_bDead; }
  void SetInvalid(bool invalid) { m_bInvalid = invalid; }
  bool GetInvalid() const { return m_bInvalid; }
  void SetDodged(bool dodged) { m_bDodged = dodged; }
  bool GetDodged() const { return m_bDodged; }
  void SetCritical(bool critical) { m_bCritical = critical; }
  bool GetCritical() const { return m_bCritical; }
  void SetEffectFailed(bool failed) { m_bEffectFailed = failed; }
  bool GetEffectFailed() const { return m_bEffectFailed; }
  void SetSetHPOnly(bool hpOnly) { m_bSetHPOnly = hpOnly; }
  bool GetSetHPOnly() const { return m_bSetHPOnly; }
  void SetEffectApplied(bool applied) { m_bEffectApplied = applied; }
  bool GetEffectApplied() const { return m_bEffectApplied; }
  void SetRollFlag(bool rolled) { m_bRollFlag = rolled; }
  bool GetRollFlag() const { return m_bRollFlag; }
  void SetExtraValue(int32_t value) { m_iExtraValue = value; }
  int32_t GetExtraValue() const { return m_iExtraValue; }
  void SetExtraCode(uint8_t code) { m_byExtraCode = code; }
  uint8_t GetExtraCode() const { return m_byExtraCode; }

  // The client reads three flags of the record's second byte by what they
  // mean to it: bit 1 a revival, bit 2 a hit reaction, bit 0 extension 0.
  void SetRevive(bool revive) { m_bSetHPOnly = revive; }
  bool GetRevive() const { return m_bSetHPOnly; }
  void SetHitReaction(bool reaction) { m_bEffectApplied = reaction; }
  bool GetHitReaction() const { return m_bEffectApplied; }
  void SetExtension0(bool set) { m_bEffectFailed = set; }
  bool GetExtension0() const { return m_bEffectFailed; }

  // Kept by the client beside the record, never sent: the shape of the
  // target that was hit, whether miss and block marks stay hidden, and
  // whether the result came from the server.
  void SetABVIndex(uint8_t index) { m_byABVIndex = index; }
  uint8_t GetABVIndex() const { return m_byABVIndex; }
  void SetSilent(int32_t silent) { m_iSilent = silent; }
  int32_t GetSilent() const { return m_iSilent; }
  void SetConfirmed(bool confirmed) { m_bConfirmed = confirmed; }
  bool GetConfirmed() const { return m_bConfirmed; }

  // The restore entry of a skill: the result only carries the hit points.
  void SetRestoreHP(bool restore) { m_bSetHPOnly = restore; }
  // Kept for the server's processing of a hit; not part of the record.
  void SetAbsorbedDamage(int32_t damage) { m_iAbsorbedDamage = damage; }
  int32_t GetAbsorbedDamage() const { return m_iAbsorbedDamage; }
  void SetIgnoreDefence(bool ignore) { m_bIgnoreDefence = ignore; }
  bool GetIgnoreDefence() const { return m_bIgnoreDefence; }
  void SetNoDamageAction(bool none) { m_bNoDamageAction = none; }
  bool GetNoDamageAction() const { return m_bNoDamageAction; }
  void SetDamageAction(bool action) { m_bDamageAction = action; }
  bool GetDamageAction() const { return m_bDamageAction; }
  void SetGuardianDamage(bool guardian) { m_bGuardianDamage = guardian; }
  bool GetGuardianDamage() const { return m_bGuardianDamage; }

  void SetRemainHP(int32_t hp) {
    m_iRemainHP = hp;
    m_bHasRemainHP = true;
  }
  int32_t GetRemainHP() const { return m_iRemainHP; }
  bool HasRemainHP() const { return m_bHasRemainHP; }
  // Missed, dodged or blocked with the value 1, as the scripts see it.
  bool IsMissed() const { return m_bMissed || m_bDodged || m_byBlocked == 1; }

  void AddEffect(int32_t effectNo) { m_kEffects.push_back(effectNo); }
  int GetEffectNum() const { return static_cast<int>(m_kEffects.size()); }
  // 0 outside the list.
  int32_t GetEffect(int index) const;
  void ClearEffects() { m_kEffects.clear(); }
  void CopyEffects(const QdActionResult& other) { m_kEffects = other.m_kEffects; }

  void AddAttachedEffect(int32_t effectNo, int32_t value) { m_kAttachedEffects.emplace_back(effectNo, value); }
  int GetAttachedEffectCount() const { return static_cast<int>(m_kAttachedEffects.size()); }
  // Null outside the list.
  const std::pair<int32_t, int32_t>* GetAttachedEffect(int index) const;
  void ClearAttachedEffects() { m_kAttachedEffects.clear(); }

  // kind 1 to 5; other kinds set nothing and read false.
  void SetElementMark(int kind, bool set);
  bool GetElementMark(int kind) const;
  // Sets at most the mark of the highest rate (the lower kind on a tie): a
  // roll of 0 to 9999 at most (rate / 100) x 500. Nothing changes without an
  // owner or with every rate 0.
  void RollElementMark(const CUnit* owner, const int32_t (&rates)[kElementKinds]);

  // One result's body; an invalid result ends after the abilities. False
  // when the stream runs short.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

 private:
  bool m_bMissed = false;
  uint8_t m_byBlocked = 0;
  bool m_bComic = false;
  bool m_bDead = false;
  bool m_bInvalid = false;
  bool m_bDodged = false;
  bool m_bCritical = false;
  bool m_bHasRemainHP = false;
  bool m_bEffectFailed = false;
  bool m_bSetHPOnly = false;
  bool m_bEffectApplied = false;
  bool m_bRollFlag = false;
  int32_t m_iValue = 0;
  int32_t m_iRemainHP = 0;
  int32_t m_iExtraValue = 0;
  uint8_t m_byExtraCode = 0;
  std::vector<int32_t> m_kEffects;
  std::vector<std::pair<int32_t, int32_t>> m_kAttachedEffects;
  bool m_bElementMark[kElementKinds] = {};
  int32_t m_iAbsorbedDamage = 0;
  bool m_bIgnoreDefence = false;
  bool m_bNoDamageAction = false;
  bool m_bDamageAction = false;
  bool m_bGuardianDamage = false;
  uint8_t m_byABVIndex = 0;
  int32_t m_iSilent = 0;
  bool m_bConfirmed = false;
};
