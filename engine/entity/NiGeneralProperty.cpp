/*
 * Stores a property's elements as separately owned byte blocks in a list that grows on demand, so
 * a slot can exist and still be empty.
 */
#include "engine/entity/NiGeneralProperty.h"

NiGeneralProperty::NiGeneralProperty(const NiFixedString& name, const NiFixedString& displayName,
                                     const NiFixedString& type, const NiFixedString& semanticType,
                                     const NiFixedString& description)
    : m_name(name), m_displayName(displayName), m_type(type), m_semanticType(semanticType),
      m_description(description) {}

NiGeneralProperty* NiGeneralProperty::Copy() const {
  auto* copy = new NiGeneralProperty(m_name, m_displayName, m_type, m_semanticType, m_description);
  copy->m_collection = m_collection;
  copy->m_elements = m_elements;
  copy->m_elementSize = m_elementSize;
  return copy;
}

bool NiGeneralProperty::SetElement(const void* data, size_t size, uint32_t index) {
  if (index >= MAX_ELEMENTS) return false;
  if (index < m_elements.size() && m_elements[index]) {
    m_elements[index].reset();
    // A collection keeps its element size when one slot is emptied, as the other slots may still
    // hold data.
    if (!m_collection) m_elementSize = 0;
  }
  if (!data) return true;
  auto* bytes = static_cast<const uint8_t*>(data);
  // Skipped slots come into being empty: writing index 3 to an empty list gives a count of 4.
  if (index >= m_elements.size()) m_elements.resize(index + 1);
  m_elements[index].emplace(bytes, bytes + size);
  m_elementSize = size;
  return true;
}

const std::vector<uint8_t>* NiGeneralProperty::GetElement(uint32_t index) const {
  // Points into the property's own storage, so a later SetElement can end its validity.
  return index < m_elements.size() && m_elements[index] ? &*m_elements[index] : nullptr;
}
