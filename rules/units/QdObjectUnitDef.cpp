/*
 * Hands ability lookups to DefinitionAbil together with the name number, and writes and reads
 * number, name number and 32-bit abilities in one order that both methods must keep.
 */
#include "rules/units/QdObjectUnitDef.h"

#include "base/text/Stream.h"
#include "rules/units/CMonsterDef.h"

int32_t QdObjectUnitDef::GetAbil(uint16_t type) const {
  return DefinitionAbil(*this, m_iNameNo, type, "QdObjectUnitDef::GetAbil", 47);
}

void QdObjectUnitDef::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_iNo);
  stream.Push(m_iNameNo);
  WriteAbil32ToPacket(stream);
}

bool QdObjectUnitDef::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(m_iNo);
  stream.Pop(m_iNameNo);
  return ReadAbil32FromPacket(stream);
}
