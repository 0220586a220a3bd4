#pragma once
// One entry test of a channel and the message to answer when it fails.
#include <cstdint>
#include <map>
#include <vector>

#pragma pack(push, 1)
struct SRestrictOption {
  // 1 attribute equals first; 2 age in full years, 3 counted age, both in
  // [first, second]; 4 flag word shares a bit with the low 16 bits of first;
  // any other type passes.
  int16_t nType = 0;
  int32_t iErrorMsg = 0;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(SRestrictOption) == 14);

// Options by option id.
using CONT_DEF_RESTRICTION = std::map<int32_t, SRestrictOption>;

// A channel's restriction row: its entry limit and option ids in order.
struct SChannelRestriction {
  int16_t nRealm = 0;
  int16_t nChannel = 0;
  int32_t iMaxUser = 0;
  std::vector<int32_t> kOptionIds;
};

// What a restriction reads of the user who asks to enter.
struct SRestrictUser {
  uint8_t byAttribute = 0;
  int16_t nBirthYear = 0;
  int16_t nBirthMonth = 0;
  uint16_t wFlags = 0;
};
