#pragma once
// What a gathering gives, as the item tooltips show it: the gathering
// record an item names (its job skill, reward and required experience)
// and the reward row of up to four items.
#include <cstdint>

struct SJobSkillGatherRecord {
  int32_t skillNo = 0;
  int32_t rewardNo = 0;
  int32_t needExp = 0;  // ten-thousandths of the experience shown
};

struct SJobSkillGatherReward {
  struct Entry {
    int32_t itemNo = 0;
    int32_t grade = 0;
    int32_t count = 0;
  };
  Entry entries[4];
};

// None of the tables the client reads holds gathering records or their
// reward rows yet: both look-ups find nothing until the gathering tables
// are read.
bool JobSkill_FindGatherRecord(int32_t recordNo, SJobSkillGatherRecord& out);
bool JobSkill_FindGatherReward(int32_t rewardNo, SJobSkillGatherReward& out);
