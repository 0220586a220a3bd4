#pragma once
// The box answers' way into the guild and friend managers.
#include "client/uiscript/IUIChatGuildPort.h"

class GuildChatPort : public IUIChatGuildPort {
 public:
  void ShowMsgBoxLogTT(int32_t textNo) override;
  void AnswerGuildRequest(const Kt::GUID& owner, bool accept) override;
  void SendGuildCommand32(int32_t value) override;
  void SendGuildCommand33(const Kt::GUID& owner) override;
  int32_t GuildMark() override;
  int32_t GuildLevel() override;
  Kt::GUID GuildGuid() override;
  // The pending request is the player's own guild application.
  int64_t PendingRequestAmount() override;
  void ClearPendingRequest() override;
  // The view is the entrance board's page.
  void RefreshView(int32_t view) override;
  bool SendFriendCommand(int32_t command, const Kt::GUID& friendGuid) override;
};
