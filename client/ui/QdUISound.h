#pragma once
// The window library's sound back-end: every request goes to the sound
// manager as an interface sound (type 1, the sound's own volume, heard
// from 80 to 180 units). Also behind the script functions PlaySound,
// PlaySoundByID and StopSoundByID.
#include <list>
#include <map>
#include <string>

#include "xui/manager/CXUI_MediaPlayer_Base.h"

struct lua_State;

class QdUISound : public XUI::CXUI_MediaPlayer_Base {
 public:
  static constexpr int32_t SOUND_TYPE = 1;
  static constexpr float MIN_DISTANCE = 80.0f;
  static constexpr float MAX_DISTANCE = 180.0f;

  static QdUISound& Instance();

  // Always true: a sound that cannot play is silent.
  bool VPlayByPath(const std::wstring& kPath) override;
  bool VPlayByID(const std::wstring& kID) override;
  // Advanced with the frame time.
  void Update(float fFrameTime);

  // The three script functions.
  static void RegisterScript(lua_State* L);
  static bool PlaySoundScript(const char* pcPath);
  static bool PlaySoundByIDScript(const char* pcID);
  static bool StopSoundByIDScript(const char* pcID);
};
