#pragma once
// An ordinary monster: derives its abilities from its monster definition,
// the spawn point's bag keys, its grade and its type index; abilities it
// does not hold itself read through to the definition.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "rules/units/tagAggro.h"

class CMonsterDef;
struct tagTblDefTable022;

struct SIgnoreTarget {
  Kt::GUID kGuid;
  POINT3 kPos;
  uint32_t dwTime = 0;
};

// What a server spawns a monster from.
struct SMonsterUnitInfo {
  Kt::GUID kGuid;
  int32_t iMonsterNo = 0;
  int32_t iRateBagNo = 0;
  int32_t iTypeIndex = 0;
  int32_t iBagKey3 = 0;
  int32_t iGradeNo = 0;
  std::wstring kName;
  tagTblDefTable019 kRegenInfo;
};

class QdMonster : public CUnit {
 public:
  QdMonster();

  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_MONSTER; }
  bool SetState(uint32_t state) override;
  void Clear() override;
  bool CheckUpdateTime(uint32_t elapsed) override;
  using CUnit::SetAbil;
  bool SetAbil(uint16_t type, int32_t value, bool send, bool broadcast) override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  bool IsTarget(CUnit* target, bool checkState, int32_t targetKinds, const CAbilObject* skillDef,
                int32_t rehitInterval) override;
  int32_t GetMaxCount() const override { return 20; }
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override;

  void AddIgnoreTarget(CUnit* unit, uint32_t time);
  bool CheckIgnoreTarget(CUnit* unit, uint32_t now);
  bool IsIgnoreTarget(const Kt::GUID& guid) const { return m_kIgnoreTarget.count(guid) != 0; }

  // The steps that derive the abilities.
  void SetCommonAbil();
  void CalcBaseAbil(int32_t rateBagNo, int32_t multiplier, int32_t bagKey1, int32_t bagKey2, int32_t bagKey3);
  void ApplyBagAbil(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3);
  void ApplyGradeAbil(int32_t gradeNo);
  void ApplyAbilRow(int32_t rowNo, bool fixed);
  // The groggy gauge (3381) as it would be once the grade's rows are applied.
  int32_t GaugeAfterGrade(int32_t gradeNo) const;
  void ApplyTypeScale(int32_t typeIndex);
  void ResetAbil6330();

  void SetRegenInfo(const tagTblDefTable019& row) { m_kRegenInfo = row; }
  const tagTblDefTable019& GetRegenInfo() const { return m_kRegenInfo; }
  void SetSpawnPos(float x, float y, float z) { m_kSpawnPos = POINT3(x, y, z); }
  const POINT3& GetSpawnPos() const { return m_kSpawnPos; }
  void SetMonsterValue(int32_t value) { m_iMonsterValue = value; }
  int32_t GetMonsterValue() const { return m_iMonsterValue; }
  const tagAggro& GetAggro() const { return m_kAggro; }

  // The bag row of the three keys: the greatest third key not above bagKey3;
  // null when a first or third key is not above 0.
  static const tagTblDefTable022* FindAbilBagRow(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3);

 protected:
  const CMonsterDef* Definition() const;
  // The monster's name text from its definition, when there is one.
  void TakeDefinitionName();

 private:
  void ClearRegenInfo();
  void ResetAggro();
  void SetWideOrNarrow(uint16_t type, int32_t value, bool send, bool broadcast);

  tagTblDefTable019 m_kRegenInfo;
  tagAggro m_kAggro;
  int32_t m_iMonsterValue = 0;
  POINT3 m_kSpawnPos;
  std::set<int32_t> m_kStateSet;
  std::map<Kt::GUID, SIgnoreTarget> m_kIgnoreTarget;
};
