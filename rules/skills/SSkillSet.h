#pragma once
// One skill set: up to ten skills the actor plays one after the other, each
// after its delay.
#include <cstdint>
#include <map>

#pragma pack(push, 1)
struct SSkillSet {
  uint8_t bySetNo = 0;
  uint8_t byDelay[10] = {};      // tenths of a second before the slot's skill
  uint8_t bySkillType[10] = {};  // type byte of the slot's skill
  int32_t iSkillNo[10] = {};     // 0: empty
  int32_t iCheckSkillNo[10] = {};

  bool IsEmpty() const {
    for (int i = 0; i < 10; ++i) {
      if (byDelay[i] != 0 || iSkillNo[i] != 0) return false;
    }
    return true;
  }
};
#pragma pack(pop)
static_assert(sizeof(SSkillSet) == 101);

using CONT_USER_SKILLSET = std::map<uint8_t, SSkillSet>;
