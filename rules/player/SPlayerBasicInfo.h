#pragma once
// A character's base record: 491 bytes on the wire and in the database,
// fields back to back in the order below (offsets in the comments). The
// character list of the selection stage and the player's own record carry
// it; bytes without a name here are carried unchanged.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/util/POINT3.h"
#include "rules/tables/FieldRecord.h"

// A map number and a position in it.
struct SMapPos {
  int32_t iMapNo = 0;
  POINT3 kPos;
};
static_assert(sizeof(SMapPos) == 16);

struct SPlayerBasicInfo : FieldRecord<SPlayerBasicInfo> {
  using Self = SPlayerBasicInfo;
  static constexpr uint32_t kWireSize = 491;
  static constexpr int kNameUnits = 20;  // 19 characters and a terminator
  static constexpr int kLookSlots = 7;   // look slots 0, 1, 2, 21, 22, 23, 24

  Kt::GUID kCharGuid;          // 0
  int32_t iClass = 0;          // 16: ability 2
  uint16_t wLevel = 0;         // 20: ability 1
  int64_t i64Abil512 = 0;      // 22
  int64_t i64Money = 0;        // 30: ability 513 at creation
  int32_t iHP = 0;             // 38: ability 101 at creation
  int32_t iMP = 0;             // 42: ability 105 at creation
  int32_t iAbil103 = 0;        // 46: at creation
  uint16_t wAbil1001 = 0;      // 50
  Kt::GUID kGuildGuid;         // 52
  Kt::GUID kCoupleGuid;        // 68
  Kt::GUID kGuid84;            // 84: sent at the end of every record
  uint8_t byKind = 0;          // 100: sent alone in the short own record
  SMapPos kRecentPos;          // 101: ability 114 and its position
  SMapPos kRecentPos2;         // 117: ability 115 (maps with attribute 0x10)
  int64_t i64Abil567 = 0;      // 133
  uint16_t wAbil568 = 0;       // 141
  int64_t i64Abil569 = 0;      // 143
  uint8_t abyUnnamed151[8] = {};
  uint16_t wAbil65101 = 0;     // 159
  uint8_t byFlag161 = 0;       // 161: sent with flag 0x8000
  char16_t szName[kNameUnits] = {};  // 162
  uint8_t abyUnnamed202[2] = {};
  uint8_t byAbil3 = 0;         // 204
  int32_t iAbil4 = 0;          // 205
  int32_t aiLook[kLookSlots] = {};  // 209
  uint8_t byAbil5 = 0;         // 237
  POINT3 kCreatePos;           // 238
  uint16_t awStats[5] = {};    // 250: abilities 21, 10, 13, 19, 16
  uint8_t byAbil65008 = 0;     // 260
  uint8_t byAbil65009 = 0;     // 261
  int32_t iPublicValue = 0;    // 262: sent in the record for other clients
  uint8_t abySkills[200] = {};  // 266: the learned-skill block of 200 bytes
  int32_t aiPlayTime[2] = {};   // 466: play-time start values
  int32_t aiBaseQuad[4] = {};   // 474
  uint8_t byAbil283 = 0;       // 490

  using Fields =
      FieldList<Field<&Self::kCharGuid>, Field<&Self::iClass>, Field<&Self::wLevel>, Field<&Self::i64Abil512>,
                Field<&Self::i64Money>, Field<&Self::iHP>, Field<&Self::iMP>, Field<&Self::iAbil103>,
                Field<&Self::wAbil1001>, Field<&Self::kGuildGuid>, Field<&Self::kCoupleGuid>, Field<&Self::kGuid84>,
                Field<&Self::byKind>, Field<&Self::kRecentPos>, Field<&Self::kRecentPos2>, Field<&Self::i64Abil567>,
                Field<&Self::wAbil568>, Field<&Self::i64Abil569>, Field<&Self::abyUnnamed151>,
                Field<&Self::wAbil65101>, Field<&Self::byFlag161>, Field<&Self::szName>,
                Field<&Self::abyUnnamed202>, Field<&Self::byAbil3>, Field<&Self::iAbil4>, Field<&Self::aiLook>,
                Field<&Self::byAbil5>, Field<&Self::kCreatePos>, Field<&Self::awStats>, Field<&Self::byAbil65008>,
                Field<&Self::byAbil65009>, Field<&Self::iPublicValue>, Field<&Self::abySkills>,
                Field<&Self::aiPlayTime>, Field<&Self::aiBaseQuad>, Field<&Self::byAbil283>>;

  void Clear() { *this = SPlayerBasicInfo(); }
  // Neither saved map (114, 115) is set: the character selection tests it.
  bool HasNoSavedMap() const { return kRecentPos.iMapNo == 0 && kRecentPos2.iMapNo == 0; }
  // The name field as text, up to its terminator.
  std::wstring GetName() const;
  // Cut to 19 UTF-16 units and a terminator.
  void SetName(const std::wstring& name);
};
static_assert(SPlayerBasicInfo::MinWireSize() == SPlayerBasicInfo::kWireSize);
