#pragma once
// A sound placed by its world transform. The class keeps the requested
// settings; the back-end applies them to a voice when it plays and whenever
// a setter is called while a voice exists.
#include <cstdint>
#include <string>

#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPoint3.h"

class NiAudioSource : public NiAVObject {
  NiDeclareTypeRecord
 public:
  enum Type { TYPE_3D = 0, TYPE_AMBIENT = 1 };
  enum Status { DONE = 0, PLAYING = 1, STOPPED = 2, FREE = 3, PLAYING_RELEASED = 4, NOT_SET = 6 };
  static constexpr uint16_t DIRECTIONAL_MASK = 0x1;
  static constexpr uint16_t LOADED_MASK = 0x2;
  static constexpr uint16_t STREAMED_MASK = 0x4;
  static constexpr uint16_t SHARED_MASK = 0x8;
  static constexpr float NO_FADE = -1.0f;

  // Registers with the audio system, which must exist.
  explicit NiAudioSource(int type);
  ~NiAudioSource() override;

  int GetType() const { return m_iType; }
  virtual void SetShared(bool shared) { SetSourceFlag(SHARED_MASK, shared); }
  bool GetShared() const { return (m_usSourceFlags & SHARED_MASK) != 0; }
  virtual void SetStreamed(bool streamed) { SetSourceFlag(STREAMED_MASK, streamed); }
  bool GetStreamed() const { return (m_usSourceFlags & STREAMED_MASK) != 0; }
  void SetLoaded(bool loaded) { SetSourceFlag(LOADED_MASK, loaded); }
  bool IsLoaded() const { return (m_usSourceFlags & LOADED_MASK) != 0; }
  void SetDirectional(bool directional) { SetSourceFlag(DIRECTIONAL_MASK, directional); }
  bool IsDirectional() const { return (m_usSourceFlags & DIRECTIONAL_MASK) != 0; }
  uint16_t GetSourceFlags() const { return m_usSourceFlags; }

  // A new path unloads the old sound first; the same path keeps it.
  virtual void SetFilename(const char* path);
  const std::string& GetFilename() const { return m_kFilename; }
  // The file name with its extension, without drive and folder.
  const std::string& GetShortName() const { return m_kShortName; }

  virtual bool Load();
  virtual bool Unload();
  virtual bool SetCone(float innerAngle, float outerAngle, float outerGain);
  virtual void GetCone(float& innerAngle, float& outerAngle, float& outerGain);
  void SetDirection(const NiPoint3& direction) { m_kDirection = direction; }
  const NiPoint3& GetDirection() const { return m_kDirection; }
  void SetUp(const NiPoint3& up) { m_kUp = up; }
  const NiPoint3& GetUp() const { return m_kUp; }
  virtual bool SetDistanceRange(float minimum, float maximum);
  // The stored range; the back-end asks the device while a voice exists.
  virtual void GetDistanceRange(float& minimum, float& maximum) const;
  virtual bool SetGain(float gain);
  virtual float GetGain() const { return m_fGain; }
  // Fades from the current gain to the target from `start` on.
  bool FadeToGain(float target, float start, float duration);
  float GetFadeStartTime() const { return m_fFadeStartTime; }
  virtual bool SetPlaybackRate(int rate);
  virtual int GetPlaybackRate() const { return m_iPlaybackRate; }
  virtual void SetLoopCount(int count) { m_iLoopCount = count; }
  int GetLoopCount() const { return m_iLoopCount; }

  virtual bool Play() = 0;
  virtual bool Stop() = 0;
  virtual bool Rewind() = 0;
  virtual Status GetStatus() = 0;
  // Where playing is (or starts): seconds, or the device's position unit.
  virtual bool SetPlayTime(float seconds) = 0;
  virtual float GetPlayTime() = 0;
  virtual bool GetPlayLength(float& seconds) = 0;
  virtual bool SetPlayPosition(int position) = 0;
  virtual int GetPlayPosition() = 0;

  // Runs the scene update, then any pending fade.
  virtual void Update(float time);

  // The getters give the stored values; the back-end asks the device while
  // a voice exists.
  virtual bool SetReverbLevel(float level);
  virtual float GetReverbLevel() const { return m_fReverbLevel; }
  virtual bool SetOcclusion(float occlusion);
  virtual float GetOcclusion() const { return m_fOcclusion; }
  virtual bool SetObstruction(float obstruction);
  virtual float GetObstruction() const { return m_fObstruction; }
  // Where and how the sound is placed as the device has it; here the
  // world translation, and the orientation outputs left as they are.
  virtual NiPoint3 GetPosition() { return GetWorldTranslate(); }
  virtual void GetOrientation(NiPoint3& /*direction*/, NiPoint3& /*up*/) {}
  virtual void SetVelocity(float x, float y, float z);
  virtual void GetVelocity(float& x, float& y, float& z) const;
  const float* GetStoredVelocity() const { return m_afVelocity; }
  virtual void ReleaseVoice() {}

  // Floats compare within a thousandth of the first value.
  bool IsEqual(const NiObject* other) const override;
  void LoadFromStream(NiNIFStream& stream) override;
  void SaveToStream(NiNIFStream& stream) override;

 protected:
  static bool NearlyEqual(float a, float b);
  void CopyMembers(NiAudioSource* destination, NiCloneContext& context);
  void SetSourceFlag(uint16_t mask, bool on);

  uint16_t m_usSourceFlags = 0;
  std::string m_kFilename;
  std::string m_kShortName;
  int m_iType = TYPE_3D;
  int m_iLoopCount = 1;
  float m_fConeInner = 0.0f;
  float m_fConeOuter = 0.0f;
  float m_fConeGain = 0.0f;
  NiPoint3 m_kDirection{-1.0f, 0.0f, 0.0f};
  NiPoint3 m_kUp{0.0f, 1.0f, 0.0f};
  float m_fMinDistance = 0.0f;
  float m_fMaxDistance = 0.0f;
  float m_fGain = 0.0f;
  int m_iPlaybackRate = 0;
  float m_fPlayTime = 0.0f;
  int m_iPlayPosition = 0;
  float m_fReverbLevel = 0.0f;
  float m_fOcclusion = 0.0f;
  float m_fObstruction = 0.0f;
  float m_fFadeStartGain = 0.0f;
  float m_fFadeTargetGain = 0.0f;
  float m_fFadeStartTime = NO_FADE;
  float m_fFadeDuration = 0.0f;
  float m_afVelocity[3] = {0.0f, 0.0f, 0.0f};

};
