#pragma once
// One run-time property of a general component: its names, its shape and
// its elements, each a separately held block of bytes or empty.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiGeneralProperty : public NiRefObject {
 public:
  // Element lists are 16-bit in the scene files' readers; later indices are
  // refused.
  static constexpr uint32_t MAX_ELEMENTS = 0xFFFF;

  NiGeneralProperty(const NiFixedString& name, const NiFixedString& displayName, const NiFixedString& type,
                    const NiFixedString& semanticType, const NiFixedString& description);
  // A deep copy: every element block copied whole.
  NiGeneralProperty* Copy() const;

  NiFixedString m_name, m_displayName, m_type, m_semanticType, m_description;
  bool m_collection = false;

  // Replaces element [index] with a copy of the bytes; null data empties it.
  // False for an index past the limit.
  bool SetElement(const void* data, size_t size, uint32_t index);
  // Null for an empty slot or an index past the elements.
  const std::vector<uint8_t>* GetElement(uint32_t index) const;
  uint32_t GetElementCount() const { return static_cast<uint32_t>(m_elements.size()); }
  // The size of the last element written (0 after a single value was emptied).
  size_t GetElementSize() const { return m_elementSize; }

 private:
  std::vector<std::optional<std::vector<uint8_t>>> m_elements;
  size_t m_elementSize = 0;
};
