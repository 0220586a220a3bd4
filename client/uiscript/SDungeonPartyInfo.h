#pragma once
// One open dungeon party as the server lists it; the fields this window
// does not use travel unchanged into the list item.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SDungeonPartyInfo {
  Kt::GUID entryGuid;
  Kt::GUID partyGuid;
  std::wstring text1;
  int32_t value1 = 0;
  int32_t value2 = 0;
  int32_t mapNo = 0;
  std::wstring title;
  std::wstring text2;
  uint8_t members = 0;
  uint8_t maxMembers = 0;
  int32_t value3 = 0;
  uint8_t closed = 0;
  int32_t value4 = 0;
  int32_t value5 = 0;
  int32_t value6 = 0;

  // The caption of the party's kind, the third byte of value3; empty for a
  // kind without one.
  std::wstring KindText() const;
  // False when the stream ends inside the record.
  bool ReadFrom(Kt::Stream& stream);
  void WriteTo(Kt::Stream& stream) const;

 private:
  // Every field in wire order, for reading and writing alike.
  template <typename Self, typename Field>
  static bool Walk(Self& self, Field&& field) {
    return field(self.entryGuid) && field(self.partyGuid) && field(self.text1) && field(self.value1) &&
           field(self.value2) && field(self.mapNo) && field(self.title) && field(self.text2) && field(self.members) &&
           field(self.maxMembers) && field(self.value3) && field(self.closed) && field(self.value4) &&
           field(self.value5) && field(self.value6);
  }
};
