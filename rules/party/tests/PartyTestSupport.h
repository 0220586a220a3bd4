#pragma once
// Shared pieces of the party tests: GUIDs counting up from a byte and
// member records made from one number.
#include <string>

#include "rules/party/tagPartyMember.h"
#include "rules/units/tests/UnitTestSupport.h"

namespace partytest {

inline Kt::GUID GuidOf(uint8_t first) { return CountingUnitGuid(first); }

// Character GUID counting from n, member GUID from 0x80 + n, named "M" + n.
inline tagPartyMember MemberOf(uint8_t n) {
  tagPartyMember member;
  member.CharGuid = GuidOf(n);
  member.MemberGuid = GuidOf(static_cast<uint8_t>(0x80 + n));
  member.Name = L"M" + std::to_wstring(n);
  return member;
}

}  // namespace partytest
