#pragma once
// The chat manager's small records: a filter of a log list, a notice
// level's colours, a notice waiting for the screen, a sent line and a known
// chat partner.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

// The modes a log list shows (bit mode mod 32) and the list control's id
// inside the chat output window.
struct SChatFilter {
  uint32_t bits = 0;
  std::wstring listId;
};

struct SNoticeLevelColor {
  uint32_t firstColor = 0;
  uint32_t secondColor = 0;
  uint8_t flag = 0;
};

// Laid out as the 12 bytes a notice form keeps as its custom data.
#pragma pack(push, 1)
struct SNoticeData {
  uint32_t firstColor = 0xFF000000u;
  uint32_t secondColor = 0xFF000000u;
  uint8_t flag = 0;
  uint8_t padding[3] = {0, 0, 0};
};
#pragma pack(pop)
static_assert(sizeof(SNoticeData) == 12, "a notice form's custom data is 12 bytes");

struct SNoticeLine {
  SNoticeData data;
  std::wstring text;
};

struct SChatInputLog {
  float time = 0.0f;
  std::wstring text;
  uint32_t value = 0;
};

struct SChatUserInfo {
  uint8_t kind = 0;
  std::wstring name;
  Kt::GUID guid;
};

// A slash command of the command table: the word (upper case), the mode it
// selects and, for a whisper, 3 when the line names its target.
struct SChatCommand {
  std::wstring text;
  uint8_t mode = 0;
  int32_t minCount = 0;
};

// One flood check's parameters: its interval or window (seconds), its count
// and its penalty (seconds added to the block).
struct SSpamCheck {
  float seconds = 0.0f;
  uint32_t count = 0;
  float penalty = 0.0f;
};

// A queued connect notice: who came on, as what, and the line shown.
struct SNotifyConnect {
  uint8_t kind = 0;
  std::wstring name;
  int32_t classNo = 0;
  int32_t image = 0;
  Kt::GUID guid;
  std::wstring message;
};
