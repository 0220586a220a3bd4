#pragma once
// One per-skill option of a character, stored in the character's
// "SkillOption.Dat" after its type. Each kind writes and reads its own data;
// a read that cannot take the whole of it answers false.
#include <cstdint>
#include <cstdio>

#include "engine/scene/NiObject.h"

class QdSkillOption : public NiObject {
  NiDeclareTypeRecord

 public:
  virtual uint32_t GetType() const = 0;
  virtual bool WriteToFile(FILE* file) const;
  virtual bool ReadFromFile(FILE* file);
  virtual QdSkillOption* Clone() const = 0;
};
