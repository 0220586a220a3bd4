#pragma once
// A unit another unit summons for a while: built from its class definition
// and the summon record, it learns the skills its abilities list and loses
// its hit points when its life time has run out.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/tagTypeValue.h"

struct SClassDefView;
struct SSummonedStatus;

struct SSummonedUnitInfo {
  Kt::GUID kGuid;
  Kt::GUID kCallerGuid;
  tagTypeValue kClassKey;
  uint8_t bNoLifeTime = 0;
  std::map<uint16_t, int32_t> kAbil;
};

class QdSummoned : public QdControlUnit {
 public:
  using CUnit::SetAbil;
  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_SUMMONED; }
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  int32_t AutoHeal(uint32_t elapsed, float rate) override;
  bool IsUsable() const override { return m_bUsable != 0; }
  bool ChangeClassLevel(const tagTypeValue& /*key*/) override { return true; }
  bool SetLevelLimit(int16_t /*level*/) override { return true; }
  int32_t GetAbil(uint16_t type) const override;

  bool SetInfo(const SSummonedUnitInfo* info);
  void ApplyClassDef(const SClassDefView* def);
  void ApplyStatus(const SSummonedStatus& status);
  // Stores the calculated value of the type, scaled by the rate in
  // ten-thousandths (0: unscaled), as its base value and recalculates it.
  void SetCalcAbilBase(uint16_t type, int32_t rate);
  // The servers' save record.
  void WriteSaveData(Kt::Stream& stream);

  uint32_t GetLifeTime() const { return m_dwLifeTime; }
  // The share of its caller's summon capacity it takes: the signed 16-bit
  // value after the life time in its wire record.
  int16_t GetSupply() const { return static_cast<int16_t>(m_wSupply); }
  void SetLifeTime(uint32_t ms) { m_dwLifeTime = ms; }
  bool IsLifeTimeOver() const { return m_bLifeTimeOver != 0; }

 private:
  uint32_t m_dwLifeTime = 0;
  uint8_t m_bLifeTimeOver = 0;  // no countdown: unlimited, or run out
  uint8_t m_byExtra1 = 0;       // carried by the save record only
  uint16_t m_wSupply = 0;
  uint8_t m_bUsable = 0;
  uint8_t m_byExtra2 = 0;  // carried by the wire record only
};
