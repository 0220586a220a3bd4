#pragma once
// The record of one clone call: which copy was made for each source object,
// which objects have had their clone processing, and how copies are named.
#include <cstdint>
#include <unordered_map>

#include "engine/system/NiFixedString.h"

class NiObject;

class NiCloneContext {
 public:
  // Copy modes: copies stay unnamed, take their source's name, or take it
  // with the suffix character appended.
  static constexpr uint32_t COPY_NONE = 0;
  static constexpr uint32_t COPY_EXACT = 1;
  static constexpr uint32_t COPY_UNIQUE = 2;

  // With the process-wide defaults of NiObject.
  NiCloneContext();
  NiCloneContext(uint32_t uiCopyMode, char cNameSuffix);

  // The copy made for the source object, or null.
  NiObject* GetClone(const NiObject* pkSource) const;
  // Records (or replaces) the copy of a source object.
  void SetClone(const NiObject* pkSource, NiObject* pkClone);

  bool IsProcessed(const NiObject* pkObject) const;
  void MarkProcessed(const NiObject* pkObject);

  uint32_t GetCopyMode() const { return m_uiCopyMode; }
  void SetCopyMode(uint32_t uiCopyMode) { m_uiCopyMode = uiCopyMode; }
  // The name a copy takes by the copy mode.
  NiFixedString CopyName(const NiFixedString& kName) const;
  char GetNameSuffix() const { return m_cNameSuffix; }

 private:
  std::unordered_map<const NiObject*, NiObject*> m_kCloneMap;
  std::unordered_map<const NiObject*, bool> m_kProcessMap;
  uint32_t m_uiCopyMode;
  char m_cNameSuffix;
};
