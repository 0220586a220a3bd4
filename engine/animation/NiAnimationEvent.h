#pragma once
// An action bound to a text key of a sequence (a sound, a particle effect,
// the fade-out of an attached effect, or only the key), read from and
// written to animation-state files. The kinds are made by their codes.
#include <cstdint>
#include <memory>

#include "engine/animation/NiTextKey.h"
#include "engine/scene/NiObject.h"

class NiKFMStream;

class NiAnimationEvent : public NiObject {
  NiDeclareTypeRecord

 public:
  enum EventType : uint32_t { TEXT_KEY = 2, SOUND = 4, EFFECT = 5, FADE_OUT_EFFECT = 6, NUM_EVENT_TYPES = 7 };

  ~NiAnimationEvent() override;

  // A new event of the kind with its initial values and no key; null for a
  // code without a kind.
  static NiAnimationEvent* CreateAnimationEvent(uint32_t uiType);

  virtual EventType GetEventType() const = 0;
  virtual void LoadFromKFM(NiKFMStream& kStream, uint32_t uiVersion) = 0;
  virtual void SaveToKFM(NiKFMStream& kStream) const = 0;

  // Null until the event is loaded or given one.
  NiTextKey* GetKey() const { return m_pkKey.get(); }
  void SetKey(const NiTextKey& kKey) { m_pkKey = std::make_unique<NiTextKey>(kKey); }

 protected:
  NiAnimationEvent();
  // The key record: its text, then its time.
  void LoadKey(NiKFMStream& kStream);
  void SaveKey(NiKFMStream& kStream) const;

 private:
  std::unique_ptr<NiTextKey> m_pkKey;
};
