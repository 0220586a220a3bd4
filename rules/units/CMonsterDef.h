#pragma once
// A monster definition: the abilities of the monster table's row and its
// ability rows, its number and its name text number (answered as ability
// 2030).
#include <cstdint>
#include <string>

#include "rules/units/CAbilObject.h"

class CMonsterDef : public CAbilObject {
 public:
  // The 64-bit types are refused (logged, 0).
  int32_t GetAbil(uint16_t type) const override;
  int64_t GetAbil64(uint16_t type) const override { return CAbilObject::GetAbil64(type); }

  // The definition's own number, the monster's class number.
  int32_t GetNo() const { return m_iNo; }
  void SetNo(int32_t no) { m_iNo = no; }
  int32_t GetNameNo() const { return m_iNameNo; }
  void SetNameNo(int32_t nameNo) { m_iNameNo = nameNo; }

  // The 32-bit abilities only: the numbers and the 64-bit abilities stay.
  virtual void WriteToPacket(Kt::Stream& stream) const { WriteAbil32ToPacket(stream); }

 private:
  int32_t m_iNo = 0;
  int32_t m_iNameNo = 0;
};

// The read both definition kinds share: ability 2030 is the name text
// number, the 64-bit types are logged under the caller's name and answer 0.
int32_t DefinitionAbil(const CAbilObject& def, int32_t nameNo, uint16_t type, const char* function, int line);

// The name text of a monster definition; false without a definition or text.
bool MonsterDefName(const CMonsterDef* def, std::wstring& name);
