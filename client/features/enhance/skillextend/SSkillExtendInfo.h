#pragma once
// One skill a monster card can extend, as its window lists it.
#include <cstdint>
#include <string>

#include "xui/base/tagIconRecord.h"

struct SSkillExtendInfo {
  // The player's class may use the skill.
  bool usable = false;
  int32_t skillNo = 0;
  // The skill's number as the key, its resource number as the icon.
  XUI::tagIconRecord icon;
  std::wstring levelText;
  std::wstring classText;
  std::wstring skillName;
};
