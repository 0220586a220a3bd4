#pragma once
// The demo's megaphone: a said line holding "megaphone" is called out again
// to the speaker as a server megaphone message (50604, scope 3, kind 0)
// with the line as its message, no item and no links, so the client shows
// it in its megaphone window and its chat.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "tools/testserver/WorldPacketTable.h"

namespace testserver {

class DemoMegaphone {
 public:
  static constexpr uint16_t kMegaphone = 50604;
  static constexpr uint32_t kServerScope = 3;
  static constexpr uint32_t kPlainKind = 0;

  // Calls the line out when it asks for the megaphone.
  static void Answer(WorldStep& step, const std::wstring& line);
  // One message: the scope, the kind, the sender's name, the message, the
  // second name, the item (0: none) and an empty link list.
  static Kt::Stream MakeMessage(uint32_t scope, uint32_t kind, const std::wstring& sender,
                                const std::wstring& message, const std::wstring& second);
};

}  // namespace testserver
