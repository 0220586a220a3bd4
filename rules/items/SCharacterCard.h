#pragma once
// A character card: the public profile of a character. It travels in
// packets, is kept in the database by the servers, and its four attributes
// give a bonus option (the plus option).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}
class IDBQuery;
class IDBResult;

struct SCharacterCard {
  // The longest character name the card windows' other packets take, in
  // UTF-16 units; the card record itself reads its texts whole.
  static constexpr uint32_t kMaxNameLength = 20;

  Kt::GUID CharGuid;
  std::wstring Name;
  uint8_t Age = 0;
  uint8_t Sex = 0;  // its text is 600500 + Sex
  int32_t Region = 0;
  int64_t TotalPopular = 0;
  int64_t Popular = 0;
  std::wstring Comment;
  bool Flag = false;
  uint8_t Constellation = 0;  // attribute kind 2
  uint8_t Blood = 0;          // attribute kind 1
  uint8_t Interest = 0;       // attribute kind 3
  uint8_t Style = 0;          // attribute kind 4
  int32_t BgNo = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  // False, the card unchanged, for a record cut short or a text too long.
  bool ReadFromPacket(Kt::Stream& stream);
  // One result row; the name is no value of the row and stays.
  bool ReadFromDB(IDBResult& row);
  void WriteToDBQuery(IDBQuery& query) const;
  // The option the four attributes' groups select; false when an attribute
  // or the group combination has no row.
  bool GetPlusOption(int32_t& optionNo, int16_t& optionValue) const;

  bool operator==(const SCharacterCard& other) const;
  bool operator!=(const SCharacterCard& other) const { return !(*this == other); }
};
