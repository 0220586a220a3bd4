#pragma once
// A realm quest's state as the server reports it: the event, a flag, the
// realm's count and a further value.
#include <cstdint>
#include <string>

struct tagRealmQuestState {
  std::wstring kEventID;
  uint8_t byFlag = 0;
  uint32_t dwCount = 0;
  uint32_t dwValue = 0;
};
