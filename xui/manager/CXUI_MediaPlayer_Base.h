#pragma once
// The sound back-end: sound files by path and sounds of the game's sound
// table by ID.
#include <string>

namespace XUI {

class CXUI_MediaPlayer_Base {
 public:
  virtual ~CXUI_MediaPlayer_Base() = default;
  virtual bool VPlayByPath(const std::wstring& path) = 0;
  virtual bool VPlayByID(const std::wstring& id) = 0;
};

}  // namespace XUI
