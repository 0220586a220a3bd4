#pragma once
// What the game shows when a second window of an open unique type is refused.
#include <cstdint>
#include <string>

namespace XUI {

struct tagUniqueErrInfo {
  int32_t ERR_NO = 0;
  std::wstring ERR_SOUND;
};

}  // namespace XUI
