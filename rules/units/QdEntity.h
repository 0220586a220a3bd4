#pragma once
// A unit with a limited life that another unit brings into the world, built
// from a class definition; it dies when its life time has run out.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/units/CUnit.h"

struct SClassDefView;

struct SEntityClassKey {
  int32_t iClass = 0;
  int16_t sLevel = 0;
};

struct SEntityUnitInfo {
  Kt::GUID kGuid;
  Kt::GUID kCallerGuid;
  Kt::GUID kEntityGuid;
  SEntityClassKey kClassKey;
  int32_t iAltClassNo = 0;
  uint8_t byUnitFlag = 0;
  uint8_t bExpired = 0;
  std::map<uint16_t, int32_t> kAbilMap;
};

class QdEntity : public CUnit {
 public:
  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_ENTITY; }
  void Clear() override;
  bool CheckUpdateTime(uint32_t time) override;
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  void Init() override;
  int32_t AutoHeal(uint32_t elapsed, float rate) override;
  int32_t GetClassNo() const override;
  int32_t GetAbil(uint16_t type) const override;

  bool SetInfo(const SEntityUnitInfo* info);
  void ApplyClassDef(const SClassDefView* def);
  // The bag row's abilities, as a monster takes them, without ability 507.
  void ApplyBagAbil(int32_t bagKey1, int32_t bagKey2, int32_t bagKey3, bool send, bool broadcast);
  static bool IsBagSkipAbil(uint16_t type) { return type == 507; }

  int32_t GetLifeTime() const { return m_iLifeTime; }
  bool IsExpired() const { return m_bExpired != 0; }
  const Kt::GUID& GetEntityGuid() const { return m_kEntityGuid; }

 private:
  int32_t m_iLifeTime = 0;
  Kt::GUID m_kEntityGuid;
  POINT3 m_kPointA;
  POINT3 m_kPointB;
  uint8_t m_byAbil3003Mask = 0;
  uint8_t m_bExpired = 0;
  SEntityClassKey m_kClassKey;
};
