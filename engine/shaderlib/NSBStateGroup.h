#pragma once
// A list of render, texture-stage or sampler states with their values, in
// the engine's own state and value codes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBStateEntry.h"

class NiD3DRenderStateGroup;
class NiD3DTextureStageGroup;
class NSBStream;

class NSBStateGroup {
 public:
  static constexpr uint32_t FLAG_SAVE = 0x1;
  static constexpr uint32_t FLAG_USE_ATTRIBUTE = 0x2;
  static constexpr uint32_t FLAG_USE_MAP_VALUE = 0x4;


  void AddEntry(const NSBStateEntry& entry) { m_kEntries.push_back(entry); }
  // A state already set keeps its place and takes the new value (with a
  // warning); its use-map-value bit stays as it was.
  void SetState(uint32_t state, uint32_t value, bool save, bool useMapValue);
  // The value is to come from the named attribute.
  void SetStateFromAttribute(uint32_t state, const std::string& attribute, bool save, bool useMapValue);
  const NSBStateEntry* FindState(uint32_t state) const;

  // Write the group into the renderer's state sets in the device's codes;
  // entries from attributes and entries the device has no code for are
  // left out. False only for an empty group.
  bool ApplyToRenderStates(NiD3DRenderStateGroup& set) const;
  bool ApplyToStageStates(NiD3DTextureStageGroup& block) const;
  // A use-map-value entry goes with 0x7FFFFFFF, to be filled in at draw
  // time.
  bool ApplyToSamplerStates(NiD3DTextureStageGroup& block) const;
  const std::vector<NSBStateEntry>& GetEntries() const { return m_kEntries; }
  uint32_t GetStateCount() const { return static_cast<uint32_t>(m_kEntries.size()); }
  // The entries in order through the group's one cursor: null past the
  // last. One walk at a time.
  const NSBStateEntry* GetFirstState();
  const NSBStateEntry* GetNextState();

  // Entries are appended as read: duplicates in a file stay.
  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::vector<NSBStateEntry> m_kEntries;
  size_t m_stCursor = 0;
};
