/*
 * Puts the Miles sound library behind the general audio system. Startup obtains the driver handle,
 * and a null handle marks the device as closed: room, unit and voice-count calls test it first.
 * Sources look here for others that hold the same sound, both to borrow decoded data on load and
 * to decide on unload whether it may be freed.
 */
#include "engine/audio/NiMilesAudioSystem.h"

#include "engine/audio/NiMilesListener.h"
#include "engine/audio/NiMilesSource.h"

NiImplementTypeRecord(NiMilesAudioSystem, NiAudioSystem);

NiMilesAudioSystem::NiMilesAudioSystem() { SetListener(new NiMilesListener()); }

// Called here because the base destructor can no longer reach this override. After an earlier
// Shutdown the null driver skips the device part.
NiMilesAudioSystem::~NiMilesAudioSystem() { Shutdown(); }

bool NiMilesAudioSystem::Startup(const char* redistributionFolder) {
  AIL_set_redist_directory(redistributionFolder);
  if (AIL_quick_startup(1, 0, 44100, 16, 16) == 0) return false;
  AIL_quick_handles(&m_hDriver, nullptr, nullptr);
  return true;
}

void NiMilesAudioSystem::Shutdown() {
  // Sources must release their voices and data while the driver is still open, so the base part
  // comes first.
  NiAudioSystem::Shutdown();
  if (m_hDriver == nullptr) return;
  AIL_close_digital_driver(m_hDriver);
  AIL_quick_shutdown();
  AIL_shutdown();
  m_hDriver = nullptr;
}

NiAudioSource* NiMilesAudioSystem::CreateSource(int type) { return new NiMilesSource(type); }

const char* NiMilesAudioSystem::GetLastError() { return AIL_last_error(); }

bool NiMilesAudioSystem::SetUnitsPerMeter(float units) {
  if (!NiAudioSystem::SetUnitsPerMeter(units)) return false;
  // The device wants metres per engine unit, the inverse: 50 units per metre gives 0.02.
  if (m_hDriver != nullptr) AIL_set_3D_distance_factor(m_hDriver, 1.0f / units);
  return true;
}

bool NiMilesAudioSystem::HasRoomTypes() { return m_hDriver != nullptr && AIL_room_type(m_hDriver) != -1; }

bool NiMilesAudioSystem::SetRoomType(int type) {
  if (m_hDriver != nullptr) AIL_set_room_type(m_hDriver, type);
  // Reports whether the device has room types at all, not whether this type was accepted.
  return HasRoomTypes();
}

int NiMilesAudioSystem::GetRoomType() { return m_hDriver != nullptr ? AIL_room_type(m_hDriver) : -1; }

NiMilesSource* NiMilesAudioSystem::FindDuplicateMilesSource(NiMilesSource* source) {
  if (source == nullptr || source->GetShortName().empty()) return nullptr;
  SourceIterator iterator;
  for (NiAudioSource* other = GetFirstSource(iterator); other; other = GetNextSource(iterator)) {
    if (other != source && other->GetShared() && other->GetType() == source->GetType() &&
        other->GetShortName() == source->GetShortName()) {
      return static_cast<NiMilesSource*>(other);
    }
  }
  return nullptr;
}

bool NiMilesAudioSystem::IsSoleUserOfData(NiMilesSource* source) {
  SourceIterator iterator;
  for (NiAudioSource* other = GetFirstSource(iterator); other; other = GetNextSource(iterator)) {
    // Compares addresses, not contents: sources share data by holding the same pointer.
    if (other != source && static_cast<NiMilesSource*>(other)->GetSoundData() == source->GetSoundData()) {
      return false;
    }
  }
  return true;
}

int NiMilesAudioSystem::GetActiveVoiceCount() {
  return m_hDriver != nullptr ? AIL_active_sample_count(m_hDriver) : 0;
}

bool NiMilesAudioSystem::SetOutputFilterProperty(const char* name, const void* value) {
  return AIL_output_filter_driver_property(m_hDriver, name, nullptr, value, nullptr) != 0;
}

bool NiMilesAudioSystem::GetOutputFilterProperty(const char* name, void* result) {
  return AIL_output_filter_driver_property(m_hDriver, name, result, nullptr, nullptr) != 0;
}
