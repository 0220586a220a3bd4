#pragma once
// One house chat room, in its wire order. A member limit of 0 marks the
// house-wide room everyone present may talk in. The password only goes
// back to the server: no window or log shows it.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/text/GUID.h"
#include "client/features/housing/SMyhomeChatMember.h"

namespace Kt {
class Stream;
}

struct SMyhomeChatRoom {
  using CONT_MEMBER = std::map<Kt::GUID, SMyhomeChatMember>;
  // The GUID, three empty texts, the limit and two empty counts.
  static constexpr uint64_t kMinWireSize = 16 + 3 * 4 + 4 + 4 + 4;

  Kt::GUID guid;
  std::wstring title;
  std::wstring notice;
  std::wstring password;
  uint32_t memberLimit = 0;
  CONT_MEMBER members;
  // Carried with the room; nothing here reads it.
  std::set<Kt::GUID> guids;

  bool IsAllChat() const { return memberLimit == 0; }
  // False, nothing changed, when the stream ends inside the room or a count
  // cannot fit in what is left.
  bool ReadFrom(Kt::Stream& stream);
};
