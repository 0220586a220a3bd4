/*
 * Fills a unit from one SCustomUnitInfo record after a reset, and sends its position behind the
 * base unit's data, in the order the reader takes it.
 */
#include "rules/units/QdCustomUnit.h"

#include "rules/units/UnitCheckTime.h"

Kt::HRESULT QdCustomUnit::Create(const void* info) {
  Init();
  // Callers have to pass an SCustomUnitInfo or null, since the void pointer carries no type to
  // test.
  if (!SetInfo(static_cast<const SCustomUnitInfo*>(info))) return Kt::E_FAIL;
  SetAbil(4204, 0, false, false);
  return Kt::S_OK;
}

bool QdCustomUnit::SetInfo(const SCustomUnitInfo* info) {
  if (info == nullptr) return false;
  SetID(info->kGuid);
  SetPos(info->kPos);
  SetAbil(2, info->iDefNo, false, false);
  SetAbil(1, info->sLevel, false, false);
  SetAbil(7003, 1, false, false);
  return true;
}

void QdCustomUnit::WriteToPacket(Kt::Stream& stream, uint16_t flags) {
  CUnit::WriteToPacket(stream, flags);
  stream.Push(GetPos());
}

uint16_t QdCustomUnit::ReadFromPacket(Kt::Stream& stream) {
  const uint16_t flags = CUnit::ReadFromPacket(stream);
  POINT3 pos;
  stream.Pop(pos);
  SetPos(pos);
  return flags;
}

// A check time of 1000 and an argument of 4000 answer true twice, at 1000 and 2500, then false at
// 4000.
bool QdCustomUnit::CheckUpdateTime(uint32_t time) { return StepCheckTime(m_iCheckTime, time); }
