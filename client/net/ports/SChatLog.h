#pragma once
// One chat log line: who said it, what, in which colour, under which chat
// mode (1 after a reset) and under which hold key (0 shows it at once, any
// other key holds it until the key is released).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/net/records/SItemLinkList.h"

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
  void SetHoldKey(uint32_t key) { holdKey_ = key; }

  uint8_t ChatMode() const { return chatMode_; }
  uint32_t HoldKey() const { return holdKey_; }

  // Application seconds when the line was logged.
  float time = 0.0f;
  Kt::GUID sender;
  std::wstring name;
  std::wstring text;
  // ARGB, set from the mode when the line is logged.
  uint32_t color = 0;
  // Item and character links; a received line's last group names its
  // sender.
  SItemLinkList links;
  // Set on some received lines: the log windows take the mode's alternate
  // colour, and a whisper does not enter the whisper history.
  bool alternate = false;

 private:
  uint8_t chatMode_ = 1;
  uint32_t holdKey_ = 0;
};
