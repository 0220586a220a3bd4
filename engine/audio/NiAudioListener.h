#pragma once
// The ear: a scene object whose world transform places the listener. The
// back-end hands position, orientation and velocity to the device.
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPoint3.h"

class NiAudioListener : public NiAVObject {
  NiDeclareTypeRecord
 public:
  NiAudioListener();

  virtual void SetDirection(const NiPoint3& direction) { m_kDirection = direction; }
  virtual const NiPoint3& GetDirection() const { return m_kDirection; }
  virtual void SetUp(const NiPoint3& up) { m_kUp = up; }
  virtual const NiPoint3& GetUp() const { return m_kUp; }
  // Pushes the listener to the device.
  virtual void Update() = 0;
  virtual NiPoint3 GetPosition() = 0;
  virtual NiPoint3 GetVelocity() = 0;
  virtual void GetOrientation(NiPoint3& direction, NiPoint3& up) = 0;
  virtual void ReleaseHook() {}
  void LoadFromStream(NiNIFStream& stream) override;
  void SaveToStream(NiNIFStream& stream) override;
  // The scene object's part, and the same direction and up.
  bool IsEqual(const NiObject* other) const override;
  // A saved listener carries the audio system's record.
  bool RegisterForSave(NiNIFStream& stream) override;
  const float* GetStoredVelocity() const { return m_afVelocity; }

 protected:
  NiPoint3 m_kDirection{1.0f, 0.0f, 0.0f};
  NiPoint3 m_kUp{0.0f, 1.0f, 0.0f};
  float m_afVelocity[3] = {0.0f, 0.0f, 0.0f};
};
