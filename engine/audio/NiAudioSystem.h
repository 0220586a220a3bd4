#pragma once
// The one audio system: the output device (through a back-end), the
// listener and the registry of every live sound source.
#include <cstdint>
#include <list>

#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class NiAudioListener;
class NiAudioSource;

class NiAudioSystem : public NiObject {
  NiDeclareTypeRecord
 public:
  using SourceIterator = std::list<NiAudioSource*>::iterator;

  ~NiAudioSystem() override;

  static NiAudioSystem* GetAudioSystem() { return ms_pkAudioSystem; }

  virtual bool Startup(const char* redistributionFolder) = 0;
  // Unloads every source and empties the registry; the back-end adds the
  // device shut-down.
  virtual void Shutdown();
  virtual NiAudioSource* CreateSource(int type) = 0;
  virtual const char* GetLastError() = 0;

  // With a listener and `updateAll`, the listener and then every source.
  virtual void Update(float time, bool updateAll);
  virtual void PlayAllSources();
  virtual void StopAllSources();
  virtual void UpdateAllSources(float time);

  // Refuses values of 0 and below.
  virtual bool SetUnitsPerMeter(float units);
  void LoadFromStream(NiNIFStream& stream) override;
  void SaveToStream(NiNIFStream& stream) override;
  // The object's part, and exactly the same units per meter.
  bool IsEqual(const NiObject* other) const override;
  float GetUnitsPerMeter() const { return m_fUnitsPerMeter; }
  virtual bool HasRoomTypes() = 0;
  virtual bool SetRoomType(int type) = 0;
  virtual int GetRoomType() = 0;

  virtual void AddSource(NiAudioSource* source);
  // Only a source no one references any more leaves the registry.
  virtual void RemoveSource(NiAudioSource* source);

  NiAudioListener* GetListener() const { return m_spListener; }
  // The iterator moves on before the source is returned, so the caller may
  // destroy it.
  NiAudioSource* GetFirstSource(SourceIterator& iterator);
  NiAudioSource* GetNextSource(SourceIterator& iterator);
  uint32_t GetSourceCount() const { return static_cast<uint32_t>(m_kSources.size()); }
  // Another shared source with the same short name.
  NiAudioSource* FindDuplicateSource(NiAudioSource* source);

 protected:
  // Becomes the process-wide system.
  NiAudioSystem();
  void SetListener(NiAudioListener* listener);

  bool m_bPersisted = false;
  float m_fUnitsPerMeter = 1.0f;

 private:
  void ShutdownSources();

  NiPointer<NiAudioListener> m_spListener;
  std::list<NiAudioSource*> m_kSources;
  static NiAudioSystem* ms_pkAudioSystem;
};
