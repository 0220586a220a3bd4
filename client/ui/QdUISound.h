#pragma once
// The window library's sound back-end: every request goes to the sound
// manager as an interface sound (type 1, the sound's own volume, heard
// from 80 to 180 units). Also behind the script functions PlaySound,
// PlaySoundByID and StopSoundByID.
#include <list>
#include <map>
#include <string>

#include "engine/system/NiPointer.h"
#include "xui/manager/CXUI_MediaPlayer_Base.h"

class NiAudioSource;
class NiObject;
class QdUIServices;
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
  // Sources kept playing until they finish, and sound objects held by name
  // until shutdown; the player adds none of its own.
  void KeepSource(NiAudioSource* pkSource);
  void HoldSound(const std::string& kName, NiObject* pkSound);
  size_t SourceCount() const { return m_kSources.size(); }
  size_t HeldSoundCount() const { return m_kHeldSounds.size(); }
  // Advances every kept source by the frame time; those no longer playing
  // leave the list and go to the services for deletion off the main
  // thread, which would otherwise wait for the audio system.
  void Update(float fFrameTime, QdUIServices& kServices);
  // Stops and lets go of every source, then of every held sound.
  void Shutdown();

  // The three script functions.
  static void RegisterScript(lua_State* L);
  static bool PlaySoundScript(const char* pcPath);
  static bool lwPlaySoundByID(const char* pcID);
  static bool StopSoundByIDScript(const char* pcID);

 private:
  QdUISound() = default;
  ~QdUISound() override;

  std::map<std::string, NiPointer<NiObject>> m_kHeldSounds;
  std::list<NiPointer<NiAudioSource>> m_kSources;
};
