#pragma once
// The demo's fire-love messages: a said line holding "fireworks" brings the
// speaker three megaphone messages of the fire-love kind (50604), each with
// the two names it announces and no item, so the client queues them and
// shows them one after the other.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoFireLove {
 public:
  static constexpr uint32_t kFireLoveKind = 3;

  // Sends the messages when the said line asks for them.
  static void Answer(WorldStep& step, const std::wstring& line);
  // One message: an unused leading value, the kind, the sender's name, the
  // two names, the item (0: none) and an empty link list.
  static Kt::Stream MakeMessage(const std::wstring& sender, const std::wstring& first, const std::wstring& second);
};

}  // namespace testserver
