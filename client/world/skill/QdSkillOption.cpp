/*
 * The base option has no data, so writing and reading just succeed.
 */
#include "client/world/skill/QdSkillOption.h"

NiImplementTypeRecord(QdSkillOption, NiObject);

bool QdSkillOption::WriteToFile(FILE*) const { return true; }

bool QdSkillOption::ReadFromFile(FILE*) { return true; }
