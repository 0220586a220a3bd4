#pragma once
// One NPC's face picture for the full-screen dialog, and the room its text
// leaves beside it; an unknown face is empty.
#include <cstdint>
#include <string>

struct tagNpcFace {
  std::wstring kID;
  std::wstring kPath;
  int32_t iLimitWidth = 0;
};
