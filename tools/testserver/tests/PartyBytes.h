#pragma once
// The party's bytes as they travel, written by hand: the default option,
// the request that makes the party "Ab" and a member record.
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {

// "Ab" as a wide text.
inline const Bytes kPartyNameAb = {0x02, 0, 0, 0, 0x41, 0, 0x62, 0};
// The default party option: experience 3, item rule 0x30000, public title,
// level 3, no title, attribute 1, continent 1, four members, area 0, state 0.
inline const Bytes kPartyOption = {0x03, 0, 0x03, 0x01, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0,
                                   0x01, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0};
// 15027: the party "Ab" with the default option.
inline const Bytes kCreatePartyAb = Join(Join({0xB3, 0x3A}, kPartyNameAb), kPartyOption);

// A member record after its GUID: level, HP and MP at 10000, class, the
// ground (number 0, null instance, channel 0), the name, the counter, the
// member GUID, the value, the place and the home, all 0.
inline Bytes MemberRest(uint8_t level, uint8_t classNo, const Bytes& name) {
  Bytes head = {level, 0, 0x10, 0x27, 0x10, 0x27, classNo, 0, 0, 0};
  return Join(Join(Join(head, Bytes(22, 0)), name), Bytes(4 + 16 + 4 + 12 + 6, 0));
}

}  // namespace roadtest
