#pragma once
// Battle-square records written out byte by byte: members, teams, points
// updates and a ground definition, joined into packets by the tests.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

namespace bsbytes {

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> kParts) {
  Bytes kOut;
  for (const Bytes& kPart : kParts) kOut.insert(kOut.end(), kPart.begin(), kPart.end());
  return kOut;
}

inline Kt::Stream BsStream(const Bytes& kBytes) {
  Kt::Stream kStream;
  if (!kBytes.empty()) kStream.Push(kBytes.data(), kBytes.size());
  return kStream;
}

// A GUID whose first byte is the number and the rest 0; GUIDs order by
// that byte.
inline Bytes GuidBytes(uint8_t byNo) {
  Bytes kOut(16, 0);
  kOut[0] = byNo;
  return kOut;
}

inline Kt::GUID GuidOf(uint8_t byNo) {
  Kt::Stream kStream = BsStream(GuidBytes(byNo));
  Kt::GUID kGuid;
  kStream.Pop(kGuid);
  return kGuid;
}

// GUID 1, "Al", level 30, class 2, 250 points, tallies 3 and 1, 4 medals.
inline Bytes MemberAl() {
  return Cat({GuidBytes(1),
              {0x02, 0x00, 0x00, 0x00, 0x41, 0x00, 0x6C, 0x00},
              {0x1E, 0x00, 0x02, 0x00, 0xFA, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x00, 0x04, 0x00}});
}

// GUID 2, "Bo", level 41, class 5, 90 points, no tallies, 1 medal.
inline Bytes MemberBo() {
  return Cat({GuidBytes(2),
              {0x02, 0x00, 0x00, 0x00, 0x42, 0x00, 0x6F, 0x00},
              {0x29, 0x00, 0x05, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00}});
}

// Red (id 1): 500 points, 7 medals, Al in the map, nobody in the list.
inline Bytes RedWithAl() {
  return Cat({{0x01, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00},
              {0x01, 0x00, 0x00, 0x00},
              GuidBytes(1),
              MemberAl(),
              {0x00, 0x00, 0x00, 0x00}});
}

// Blue (id 2): 80 points, 2 medals, Bo in the map and Bo again below.
inline Bytes BlueWithBo() {
  return Cat({{0x02, 0x00, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
              {0x01, 0x00, 0x00, 0x00},
              GuidBytes(2),
              MemberBo(),
              {0x01, 0x00, 0x00, 0x00},
              MemberBo()});
}

// A team with no members: id, 0 points, 0 medals, two empty containers.
inline Bytes EmptyTeam(uint8_t byId) {
  return {byId, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Points update: 600 points, 9 medals; GUID 1 gets 320 points, tallies 5
// and 2, 6 medals; GUID 9 (nobody) gets 1 point.
inline Bytes RedPointsUpdate() {
  return Cat({{0x58, 0x02, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
              GuidBytes(1),
              {0x40, 0x01, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 0x06, 0x00},
              GuidBytes(9),
              {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}});
}

// The 61-byte ground header: ground 7, flag 1, name text 460100, levels 10
// to 60, 20 members, 0, 2024-03-15 13:45:30, then zeros.
inline Bytes GroundHeader() {
  return Cat({{0x07, 0x00, 0x00, 0x00, 0x01, 0x44, 0x05, 0x07, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00,
               0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD8, 0xBC, 0xD6, 0x7A},
              Bytes(32, 0)});
}

// The header, one keyed record (key 3), a personal tier (100 points: item
// 20001 ×2), no second tiers, a team tier (300 points: item 20002 ×1) and no
// fourth tiers.
inline Bytes GroundInfo() {
  return Cat({GroundHeader(),
              {0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00},
              Bytes(20, 0xAB),
              {0x01, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x21, 0x4E, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00},
              Bytes(8, 0),
              {0x00, 0x00, 0x00, 0x00},
              {0x01, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x22, 0x4E, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},
              Bytes(8, 0),
              {0x00, 0x00, 0x00, 0x00}});
}

}  // namespace bsbytes
