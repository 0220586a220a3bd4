#pragma once
// What the box answers ask of the chat, friends and guild client.
#include <cstdint>

#include "base/text/GUID.h"

class IUIChatGuildPort {
 public:
  virtual ~IUIChatGuildPort() = default;

  // The text logged as a message-box line and shown in the common box.
  virtual void ShowMsgBoxLogTT(int32_t textNo) = 0;
  virtual void AnswerGuildRequest(const Kt::GUID& owner, bool accept) = 0;
  virtual void SendGuildCommand32(int32_t value) = 0;
  virtual void SendGuildCommand33(const Kt::GUID& owner) = 0;
  virtual int32_t GuildMark() = 0;
  // The player's guild's level; 0 without a guild.
  virtual int32_t GuildLevel() = 0;
  virtual Kt::GUID GuildGuid() = 0;
  // The guild's pending request: its 64-bit amount, its clearing and the
  // request view's refresh.
  virtual int64_t PendingRequestAmount() = 0;
  virtual void ClearPendingRequest() = 0;
  virtual void RefreshView(int32_t view) = 0;
  // The friend command for a friend of the list; false when the GUID is not
  // in the list.
  virtual bool SendFriendCommand(int32_t command, const Kt::GUID& friendGuid) = 0;
};
