/*
 * Stores the command key as one byte after the base's data and reads it back in the same order.
 */
#include "client/world/skill/QdSkillOptionCommandKey.h"

NiImplementTypeRecord(QdSkillOptionCommandKey, QdSkillOption);

bool QdSkillOptionCommandKey::WriteToFile(FILE* file) const {
  return QdSkillOption::WriteToFile(file) && std::fwrite(&m_byCommandKey, 1, 1, file) == 1;
}

bool QdSkillOptionCommandKey::ReadFromFile(FILE* file) {
  // Read into a local first, so a failed read leaves the present key unchanged.
  uint8_t commandKey = 0;
  if (!QdSkillOption::ReadFromFile(file) || std::fread(&commandKey, 1, 1, file) != 1) return false;
  m_byCommandKey = commandKey;
  return true;
}
