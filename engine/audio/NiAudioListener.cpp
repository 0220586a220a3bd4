/*
 * Streams, compares and registers the listener's direction and up vector on top of the scene
 * object's own data.
 */
#include "engine/audio/NiAudioListener.h"

#include "engine/audio/NiAudioSystem.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"

NiImplementTypeRecord(NiAudioListener, NiAVObject);

NiAudioListener::NiAudioListener() {
  SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  SetRotate(NiMatrix3::IDENTITY);
}

void NiAudioListener::LoadFromStream(NiNIFStream& stream) {
  NiAVObject::LoadFromStream(stream);
  // Direction comes before up, in the order SaveToStream writes them.
  NiLoadPoint(stream, m_kDirection);
  NiLoadPoint(stream, m_kUp);
}

void NiAudioListener::SaveToStream(NiNIFStream& stream) {
  NiAVObject::SaveToStream(stream);
  NiSavePoint(stream, m_kDirection);
  NiSavePoint(stream, m_kUp);
}

bool NiAudioListener::IsEqual(const NiObject* other) const {
  if (!NiAVObject::IsEqual(other)) return false;
  const auto* listener = static_cast<const NiAudioListener*>(other);
  // The vectors must match exactly, and the stored velocity is not compared.
  return m_kDirection == listener->m_kDirection && m_kUp == listener->m_kUp;
}

bool NiAudioListener::RegisterForSave(NiNIFStream& stream) {
  if (!NiAVObject::RegisterForSave(stream)) return false;
  // Reached only when the base class accepts the registration; without an audio system the
  // listener is saved alone.
  if (NiAudioSystem* system = NiAudioSystem::GetAudioSystem()) system->RegisterForSave(stream);
  return true;
}
