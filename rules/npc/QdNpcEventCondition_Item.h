#pragma once
// An item the player holds (or does not hold) anywhere, among the worn
// items, in the safes or in the shared safes.
#include <cstdint>

#include "rules/npc/QdNpcEventCondition.h"

class QdNpcEventCondition_Item : public QdNpcEventCondition {
 public:
  enum EKind : int32_t { KIND_ANY = 0, KIND_EQUIP = 1, KIND_SAFE = 2, KIND_SHARE_SAFE = 3 };

  bool ParseXml(const TiXmlElement* element) override;
  // False for a unit that is no player.
  bool Check(CUnit* unit) const override;

  int32_t GetItemNo() const { return m_iItemNo; }
  bool IsHave() const { return m_bIsHave != 0; }
  int32_t GetKind() const { return m_iKind; }

 private:
  bool IsHeld(CUnit& unit) const;

  int32_t m_iItemNo = 0;
  uint8_t m_bIsHave = 1;
  int32_t m_iKind = KIND_ANY;
};
