#pragma once
// A sound source over the sound system: a sample voice playing sound data
// from memory, or for a streamed ambient source a stream voice.
#include <cstdint>

#include "engine/audio/NiAudioSource.h"
#include "platform/sound/Mss.h"

class NiMilesSource : public NiAudioSource {
  NiDeclareTypeRecord
 public:
  explicit NiMilesSource(int type);
  ~NiMilesSource() override;

  void SetFilename(const char* path) override;
  // Only an ambient source can be streamed; a streamed source is not shared.
  void SetStreamed(bool streamed) override;
  void SetShared(bool shared) override;
  bool Load() override;
  // Sound data the caller holds; it is copied, the caller keeps its buffer.
  bool LoadFromMemory(const void* buffer, uint32_t size);
  bool Unload() override;
  void ReleaseVoice() override;

  bool Play() override;
  bool Stop() override;
  bool Rewind() override;
  Status GetStatus() override;
  void Update(float time) override;
  // Reaches the device only while the voice plays.
  void SetLoopCount(int count) override;
  bool SetPlayTime(float seconds) override;
  float GetPlayTime() override;
  bool GetPlayLength(float& seconds) override;
  bool SetPlayPosition(int position) override;
  int GetPlayPosition() override;
  // A property of the voice's filter stage; four-byte values.
  bool SetVoiceProperty(const char* name, const void* value);
  bool GetVoiceProperty(const char* name, void* result);

  // The getters read the device while there is a voice (cone and range a
  // 3D voice), else the stored values.
  bool SetCone(float innerAngle, float outerAngle, float outerGain) override;
  void GetCone(float& innerAngle, float& outerAngle, float& outerGain) override;
  void GetDistanceRange(float& minimum, float& maximum) const override;
  float GetGain() const override;
  int GetPlaybackRate() const override;
  bool SetDistanceRange(float minimum, float maximum) override;
  bool SetGain(float gain) override;
  bool SetPlaybackRate(int rate) override;
  bool SetReverbLevel(float level) override;
  bool SetOcclusion(float occlusion) override;
  bool SetObstruction(float obstruction) override;
  float GetReverbLevel() const override;
  float GetOcclusion() const override;
  float GetObstruction() const override;
  // As the device has them, engine frame; zero (the orientation untouched)
  // without a 3D voice.
  NiPoint3 GetPosition() override;
  void GetOrientation(NiPoint3& direction, NiPoint3& up) override;
  void GetVelocity(float& x, float& y, float& z) const override;
  // The base equality, and the same sound data.
  bool IsEqual(const NiObject* other) const override;

  const void* GetSoundData() const { return m_pvSoundData; }

  static NiObject* CreateObject() { return new NiMilesSource(TYPE_3D); }
  NiObject* CreateClone(NiCloneContext& context) override;
  // Old files hold a further name after a 3D source's fields; it is skipped
  // on load and written empty on save, so saved files read back aligned.
  void LoadFromStream(NiNIFStream& stream) override;
  void SaveToStream(NiNIFStream& stream) override;

 private:
  bool CreateVoice();
  bool Decode(const void* buffer, uint32_t size);
  bool Has3DVoice() const { return m_pvVoice != nullptr && m_iType == TYPE_3D; }
  bool HasLoadedVoice() const { return IsLoaded() && m_pvVoice != nullptr; }
  HSTREAM Stream() const { return static_cast<HSTREAM>(m_pvVoice); }
  HSAMPLE Sample() const;
  void Update3D();

  void* m_pvVoice = nullptr;
  void* m_pvSoundData = nullptr;
  Status m_eLastStatus = NOT_SET;
};
