#pragma once
// An effect under exactly its number on the unit (any unit kind), or its
// absence.
#include <cstdint>

#include "rules/npc/QdNpcEventCondition.h"

class QdNpcEventCondition_Effect : public QdNpcEventCondition {
 public:
  bool ParseXml(const TiXmlElement* element) override;
  bool Check(CUnit* unit) const override;

  int32_t GetEffectNo() const { return m_iEffectNo; }
  bool IsHave() const { return m_bIsHave != 0; }

 private:
  int32_t m_iEffectNo = 0;
  uint8_t m_bIsHave = 1;
};
