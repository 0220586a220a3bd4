#pragma once
// One effect lying on a unit for a time: its number and type, who cast it,
// when it began and ends, how often it ticks and its arguments. CItemEffect
// is the effect an item causes, keyed by the item number.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/IGObject.h"
#include "rules/skills/SActArg.h"

class CEffectDef;
class CItemDef;

// What an effect begins from.
struct SEffectCreateInfo {
  int32_t iType = 0;  // only the low byte is used
  int32_t iEffectNo = 0;
  int32_t iValue = 0;
  SActArg kActArg;
  int32_t iElapsedTime = 0;
  int32_t iTickTime = 0;
  int32_t iStartTime = 0;  // 0: now
  int32_t iEndTime = 0;    // 0: computed
  Kt::TimeStamp kExpireTime;  // null: none
  uint32_t dwFlags = 0;
};

class CEffect : public IGObject {
 public:
  // Bits of Update's result.
  static constexpr int32_t kTicked = 2;
  static constexpr int32_t kExpired = 4;
  static constexpr int32_t kTickReset = 16;

  CEffect() = default;
  CEffect(const CEffect& other) = default;
  CEffect& operator=(const CEffect& other) = default;
  ~CEffect() override = default;

  int32_t Reserved2(int32_t) override { return 0; }
  int32_t Reserved3(int32_t) override { return 0; }
  int32_t Reserved4(int32_t, int32_t) override { return 0; }

  virtual void Clear();
  virtual int32_t GetLevel();
  virtual int32_t GetEffectKey() const { return m_iEffectNo; }
  // The key, or with byGroup any key of the same group.
  virtual bool IsSameEffect(int32_t key, bool byGroup);
  // A begin of an invalid type without restart leaves the effect cleared;
  // without a definition the effect begins with a duration of 0.
  virtual void Begin(const SEffectCreateInfo& info, bool restart);
  // 0 not saved, 1 saved with its elapsed time, 2 with its expiry.
  virtual int32_t GetSaveMode();
  virtual int32_t GetAbil(uint16_t type);

  static int32_t GetLevel(int32_t effectNo);
  const CEffectDef* GetDef() const;
  int32_t GetDurationTime();
  int32_t Update(int32_t dt, int32_t flag);
  bool IsSendType() const { return m_byType != 3 && m_byType != 7 && m_byType != 8; }

  int32_t GetEffectNo() const { return m_iEffectNo; }
  uint8_t GetType() const { return m_byType; }
  int32_t GetValue() const { return m_iValue; }
  void SetValue(int32_t value) { m_iValue = value; }
  int32_t AddValue(int32_t delta) { return m_iValue += delta; }
  int32_t GetElapsedTime() const { return m_iElapsedTime; }
  int32_t GetTickTime() const { return m_iTickTime; }
  void SetTickTime(int32_t time) { m_iTickTime = time; }
  int32_t GetStartTime() const { return m_iStartTime; }
  void SetStartTime(int32_t time) { m_iStartTime = time; }
  int32_t GetEndTime() const { return m_iEndTime; }
  void SetEndTime(int32_t time) { m_iEndTime = time; }
  // The second time value, the client's own; Clear zeroes it.
  int32_t GetTime2() const { return m_iClientValue; }
  void SetTime2(int32_t time) { m_iClientValue = time; }
  int32_t GetAddedDuration() const { return m_iAddedDuration; }
  void SetAddedDuration(int32_t ms) { m_iAddedDuration = ms; }
  const Kt::TimeStamp& GetExpireTime() const { return m_kExpireTime; }
  void SetExpireTime(const Kt::TimeStamp& time) { m_kExpireTime = time; }
  const Kt::GUID& GetCaster() const { return m_kCaster; }
  void SetCaster(const Kt::GUID& caster) { m_kCaster = caster; }
  SActArg& GetCustomData() { return m_kActArg; }
  Kt::HRESULT GetActArg(int32_t number, int32_t& value) const { return m_kActArg.Get(number, value); }
  Kt::HRESULT SetActArg(int32_t number, int32_t value) { return m_kActArg.Set(number, value); }

  void AddCaster(const Kt::GUID& caster);
  bool HasCaster(const Kt::GUID& caster) const;
  bool RemoveCaster(const Kt::GUID& caster);
  void PopCaster();
  size_t GetCasterCount() const { return m_kCasterList.size(); }
  bool AddGuid(const Kt::GUID& guid);
  bool EraseGuid(const Kt::GUID& guid);
  bool HasGuid(const Kt::GUID& guid) const;
  Kt::GUID GetGuidAt(int index) const;
  int32_t GetLinkedEffect(int index) const;
  int32_t FindLinkedEffect(int32_t effectNo, bool byGroup) const;
  void AddLinkedEffect(int32_t effectNo);
  void RemoveLinkedEffect(int32_t effectNo);
  void SetLinkedEffects(const std::vector<int32_t>& effects) { m_kLinkedEffects = effects; }
  const std::vector<int32_t>& GetLinkedEffects() const { return m_kLinkedEffects; }

 protected:
  void ClearBase();

  Kt::TimeStamp m_kExpireTime;
  uint8_t m_byType = 0;
  int32_t m_iEffectNo = 0;
  int32_t m_iValue = 0;
  int32_t m_iElapsedTime = 0;
  int32_t m_iTickTime = 0;
  int32_t m_iEndTime = 0;
  SActArg m_kActArg;
  Kt::GUID m_kCaster;
  int32_t m_iClientValue = 0;
  int32_t m_iStartTime = 0;
  std::vector<Kt::GUID> m_kGuidList;
  std::vector<Kt::GUID> m_kCasterList;
  std::vector<int32_t> m_kLinkedEffects;
  int32_t m_iAddedDuration = 0;
};

class CItemEffect : public CEffect {
 public:
  static constexpr uint8_t kItemEffectType = 6;

  CItemEffect() = default;

  void Clear() override;
  int32_t GetLevel() override;
  int32_t GetEffectKey() const override { return m_iItemNo; }
  bool IsSameEffect(int32_t key, bool byGroup) override;
  void Begin(const SEffectCreateInfo& info, bool restart) override;
  int32_t GetAbil(uint16_t type) override;

  static int32_t GetLevel(int32_t itemNo);
  int32_t GetItemNo() const { return m_iItemNo; }
  int32_t GetItemGroup() const { return m_iItemGroup; }

 private:
  int32_t m_iItemNo = 0;
  int32_t m_iItemGroup = 0;
};
