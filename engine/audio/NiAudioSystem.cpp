/*
 * Keeps one listener and a list of plain source pointers, and passes whole-system commands on to
 * them. The constructor publishes the object through a static pointer, by which sources and
 * listeners find it. Update refreshes the listener first and then the sources, while shutdown
 * unloads the sources before it empties the list. The list walks go through a caller-held iterator
 * that is already one step ahead of the source being handled.
 */
#include "engine/audio/NiAudioSystem.h"

#include <algorithm>

#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiAudioSource.h"
#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiAudioSystem, NiObject);

NiAudioSystem* NiAudioSystem::ms_pkAudioSystem = nullptr;

NiAudioSystem::NiAudioSystem() { ms_pkAudioSystem = this; }

NiAudioSystem::~NiAudioSystem() {
  ShutdownSources();
  m_spListener = nullptr;
  // Cleared only if it still points here, so destroying an older system leaves a newer one
  // published.
  if (ms_pkAudioSystem == this) ms_pkAudioSystem = nullptr;
}

void NiAudioSystem::SetListener(NiAudioListener* listener) { m_spListener = listener; }

void NiAudioSystem::Shutdown() { ShutdownSources(); }

void NiAudioSystem::ShutdownSources() {
  for (NiAudioSource* source : m_kSources) source->Unload();
  m_kSources.clear();
  if (m_spListener != nullptr) m_spListener->ReleaseHook();
}

void NiAudioSystem::Update(float time, bool updateAll) {
  if (m_spListener == nullptr || !updateAll) return;
  m_spListener->Update();
  UpdateAllSources(time);
}

// Each walk moves on before the call, so a source may leave meanwhile.
void NiAudioSystem::PlayAllSources() {
  SourceIterator iterator;
  for (NiAudioSource* source = GetFirstSource(iterator); source; source = GetNextSource(iterator)) source->Play();
}

void NiAudioSystem::StopAllSources() {
  SourceIterator iterator;
  for (NiAudioSource* source = GetFirstSource(iterator); source; source = GetNextSource(iterator)) source->Stop();
}

void NiAudioSystem::UpdateAllSources(float time) {
  SourceIterator iterator;
  for (NiAudioSource* source = GetFirstSource(iterator); source; source = GetNextSource(iterator)) {
    source->Update(time);
  }
}

bool NiAudioSystem::SetUnitsPerMeter(float units) {
  // Written as a negated test so that NaN is refused along with 0 and negative values.
  if (!(units > 0.0f)) return false;
  m_fUnitsPerMeter = units;
  return true;
}

void NiAudioSystem::AddSource(NiAudioSource* source) { m_kSources.push_back(source); }

void NiAudioSystem::RemoveSource(NiAudioSource* source) {
  // A source that still has references stays listed, so the call is harmless while others hold it.
  if (source == nullptr || source->GetRefCount() != 0) return;
  auto found = std::find(m_kSources.begin(), m_kSources.end(), source);
  if (found != m_kSources.end()) m_kSources.erase(found);
}

NiAudioSource* NiAudioSystem::GetFirstSource(SourceIterator& iterator) {
  iterator = m_kSources.begin();
  return GetNextSource(iterator);
}

NiAudioSource* NiAudioSystem::GetNextSource(SourceIterator& iterator) {
  if (iterator == m_kSources.end()) return nullptr;
  // Erasing the returned source keeps the iterator valid, since std::list invalidates only the
  // erased element. The source that comes next must stay until it has been returned.
  return *iterator++;
}

NiAudioSource* NiAudioSystem::FindDuplicateSource(NiAudioSource* source) {
  if (source == nullptr || source->GetShortName().empty()) return nullptr;
  for (NiAudioSource* other : m_kSources) {
    if (other != source && other->GetShared() && other->GetShortName() == source->GetShortName()) return other;
  }
  return nullptr;
}

void NiAudioSystem::LoadFromStream(NiNIFStream& stream) {
  NiObject::LoadFromStream(stream);
  float units = 1.0f;
  stream.ReadValue(units);
  // A refused value leaves the current unit in place. The call is virtual, so a back-end can pass
  // an accepted one to its device.
  SetUnitsPerMeter(units);
  stream.ReadBool(m_bPersisted);
}

bool NiAudioSystem::IsEqual(const NiObject* other) const {
  return NiObject::IsEqual(other) && static_cast<const NiAudioSystem*>(other)->m_fUnitsPerMeter == m_fUnitsPerMeter;
}

void NiAudioSystem::SaveToStream(NiNIFStream& stream) {
  NiObject::SaveToStream(stream);
  stream.WriteValue(m_fUnitsPerMeter);
  stream.WriteBool(m_bPersisted);
}
