#pragma once
// The audio system over the sound system: opens the device, hands out its
// sources and tells the device the distance unit and room type.
#include "engine/audio/NiAudioSystem.h"
#include "platform/sound/Mss.h"

class NiMilesSource;

class NiMilesAudioSystem : public NiAudioSystem {
  NiDeclareTypeRecord
 public:
  NiMilesAudioSystem();
  ~NiMilesAudioSystem() override;

  bool Startup(const char* redistributionFolder) override;
  void Shutdown() override;
  NiAudioSource* CreateSource(int type) override;
  const char* GetLastError() override;
  bool SetUnitsPerMeter(float units) override;
  bool HasRoomTypes() override;
  bool SetRoomType(int type) override;
  int GetRoomType() override;

  // Another shared source of the same type and short name.
  NiMilesSource* FindDuplicateMilesSource(NiMilesSource* source);
  // No other registered source uses the same sound data.
  bool IsSoleUserOfData(NiMilesSource* source);
  int GetActiveVoiceCount();
  HDIGDRIVER GetDriver() const { return m_hDriver; }
  // Kept only.
  void SetWindowHandle(void* window) { m_pvWindow = window; }
  void* GetWindowHandle() const { return m_pvWindow; }
  // A property of the device's output filter; four-byte values.
  bool SetOutputFilterProperty(const char* name, const void* value);
  bool GetOutputFilterProperty(const char* name, void* result);

 private:
  HDIGDRIVER m_hDriver = nullptr;
  void* m_pvWindow = nullptr;
};
