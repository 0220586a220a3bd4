#pragma once
// An ordered list of attribute entries, found by name ignoring letter case.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/shaderlib/NSBAttributeEntry.h"

class NSBStream;

class NSBAttributeList {
 public:
  // Fails for null.
  bool AddEntry(std::unique_ptr<NSBAttributeEntry> entry);
  NSBAttributeEntry* FindEntry(const std::string& name) const;
  uint32_t GetEntryCount() const { return static_cast<uint32_t>(m_kEntries.size()); }
  NSBAttributeEntry* GetEntry(uint32_t index) const;
  // The entries in order through the list's one cursor: null past the
  // last. One walk at a time.
  NSBAttributeEntry* GetFirstEntry();
  NSBAttributeEntry* GetNextEntry();

  // Typed adds fail when the name exists in any letter case. A range is kept
  // when the high value says so (non-zero, or any non-zero component).
  bool AddAttribute_Bool(const std::string& name, bool hidden, bool value);
  bool AddAttribute_String(const std::string& name, bool hidden, const std::string& value, uint32_t high);
  bool AddAttribute_UnsignedInt(const std::string& name, bool hidden, uint32_t value, uint32_t low, uint32_t high);
  bool AddAttribute_Float(const std::string& name, bool hidden, float value, float low, float high);
  // 2, 3 or 4 components.
  bool AddAttribute_Point(const std::string& name, bool hidden, uint32_t count, const float* value,
                          const float* low, const float* high);
  bool AddAttribute_Matrix3(const std::string& name, bool hidden, const float* value);
  bool AddAttribute_Matrix4(const std::string& name, bool hidden, const float* value);
  // Null bounds add no range; three components get alpha 1.
  bool AddAttribute_Color(const std::string& name, bool hidden, uint32_t components, const float* value,
                          const float* low, const float* high);
  bool AddAttribute_Texture(const std::string& name, bool hidden, uint32_t slot, const std::string& texture);
  // Any element type; only 4 to 7 can be saved (the file form holds no
  // others).
  bool AddAttribute_Array(const std::string& name, bool hidden, uint32_t elementType, uint32_t count,
                          const float* values);

  // Byte size of one element of an array of the given element type.
  static uint32_t ArrayElementSize(uint32_t elementType);

  // Reading goes on after a failed entry and fails at the end.
  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

 private:
  std::unique_ptr<NSBAttributeEntry> NewEntry(const std::string& name, bool hidden) const;

  std::vector<std::unique_ptr<NSBAttributeEntry>> m_kEntries;
  size_t m_stCursor = 0;
};
