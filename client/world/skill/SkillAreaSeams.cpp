#include "client/world/skill/SkillAreaSeams.h"

SkillAreaSeams& SkillAreaSeams::Get() {
  static SkillAreaSeams seams;
  return seams;
}
