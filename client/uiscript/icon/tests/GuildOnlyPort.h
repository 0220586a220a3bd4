/*
 * A guild port for tests that need only the guild's GUID: GuildGuid gives a fixed value, while the
 * other overrides do nothing or answer 0 or false.
 */
#pragma once
// The guild of the guild inventory's moves: its GUID is 80..8F.
#include <cstdint>
#include <cstring>

#include "base/text/GUID.h"
#include "client/uiscript/IUIChatGuildPort.h"

namespace icontest {

// Sixteen different, rising values make a misplaced or swapped byte visible.
constexpr uint8_t kGuildGuidBytes[16] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
                                         0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F};

class GuildOnly : public IUIChatGuildPort {
 public:
  void ShowMsgBoxLogTT(int32_t) override {}
  void AnswerGuildRequest(const Kt::GUID&, bool) override {}
  void SendGuildCommand32(int32_t) override {}
  void SendGuildCommand33(const Kt::GUID&) override {}
  int32_t GuildMark() override { return 0; }
  int32_t GuildLevel() override { return 0; }
  Kt::GUID GuildGuid() override {
    Kt::GUID guid;
    static_assert(sizeof guid == sizeof kGuildGuidBytes, "a GUID is 16 bytes");
    // Copying raw memory keeps the bytes in exactly this order; the size check above stops the
    // copy from overrunning or leaving bytes unset.
    std::memcpy(&guid, kGuildGuidBytes, sizeof guid);
    return guid;
  }
  int64_t PendingRequestAmount() override { return 0; }
  void ClearPendingRequest() override {}
  void RefreshView(int32_t) override {}
  bool SendFriendCommand(int32_t, const Kt::GUID&) override { return false; }
};

}  // namespace icontest
