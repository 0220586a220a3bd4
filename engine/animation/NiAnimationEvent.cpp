/*
 * Makes events from their kind codes and handles the key record, which each derived kind places
 * within its own record.
 */
#include "engine/animation/NiAnimationEvent.h"

#include "engine/animation/NiAnimationEventEffect.h"
#include "engine/animation/NiAnimationEventFadeOutEffect.h"
#include "engine/animation/NiAnimationEventSound.h"
#include "engine/animation/NiAnimationEventTextKey.h"
#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEvent, NiObject);

NiAnimationEvent::NiAnimationEvent() = default;

NiAnimationEvent::~NiAnimationEvent() = default;

NiAnimationEvent* NiAnimationEvent::CreateAnimationEvent(uint32_t uiType) {
  switch (uiType) {
    case TEXT_KEY:
      return new NiAnimationEventTextKey;
    case SOUND:
      return new NiAnimationEventSound;
    case EFFECT:
      return new NiAnimationEventEffect;
    case FADE_OUT_EFFECT:
      return new NiAnimationEventFadeOutEffect;
    default:
      // Codes 0, 1, 3 and those from 7 up end here; NiAnimationEventSet fails its stream on the
      // null.
      return nullptr;
  }
}

void NiAnimationEvent::LoadKey(NiKFMStream& kStream) {
  // The text gets its own statement because the order in which constructor arguments are evaluated
  // is not fixed, and the file holds the text before the time.
  const NiFixedString kText = kStream.ReadFixedString();
  SetKey(NiTextKey(kStream.ReadF32(), kText));
}

void NiAnimationEvent::SaveKey(NiKFMStream& kStream) const {
  // An event without a key still writes both fields, with time 0, so that the fields after it stay
  // in place.
  kStream.WriteString(m_pkKey ? static_cast<const char*>(m_pkKey->GetText()) : nullptr);
  kStream.WriteF32(m_pkKey ? m_pkKey->GetTime() : 0.0f);
}
