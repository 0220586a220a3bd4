#pragma once
// One entry of the realm quest list: a quest and the realm quest key it
// carries.
#include <cstdint>
#include <string>

struct tagRealmQuestInfo {
  std::wstring kRealmQuestID;
  int32_t iQuestID = 0;
};
