#pragma once
// A chat log line as the dispatcher hands it to the chat manager: the chat
// mode it is filed under (1 after a reset) and its sub-kind.
#include <cstdint>

class SChatLog {
 public:
  SChatLog() = default;
  explicit SChatLog(uint8_t mode) : chatMode_(mode) {}

  void SetChatMode(uint8_t mode) { chatMode_ = mode; }
  // Empties the line and files it under the mode.
  void ResetWithMode(uint8_t mode) {
    *this = SChatLog();
    SetChatMode(mode);
  }
  void SetSubKind(uint8_t kind) { subKind_ = kind; }

  uint8_t ChatMode() const { return chatMode_; }
  uint8_t SubKind() const { return subKind_; }

 private:
  uint8_t chatMode_ = 1;
  uint8_t subKind_ = 0;
};
