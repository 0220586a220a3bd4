#pragma once
// The plainest unit: a GUID, a definition number, a level, a position and
// one hit point (the battle square's flag).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/units/CUnit.h"

struct SCustomUnitInfo {
  Kt::GUID kGuid;
  int32_t iDefNo = 0;
  int16_t sLevel = 0;
  POINT3 kPos;
};

class QdCustomUnit : public CUnit {
 public:
  // E_FAIL for a null record.
  Kt::HRESULT Create(const void* info) override;
  EUnitType UnitType() const override { return UT_CUSTOM_UNIT; }
  void WriteToPacket(Kt::Stream& stream, uint16_t flags) override;
  uint16_t ReadFromPacket(Kt::Stream& stream) override;
  // True while the check time is below the argument; each true answer moves
  // it 1500 on.
  bool CheckUpdateTime(uint32_t time) override;

  bool SetInfo(const SCustomUnitInfo* info);
};
