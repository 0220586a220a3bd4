#pragma once
// What a shader offers: its requirements, one requirement record per
// implementation (owned) and its attribute descriptions, iterated in
// insertion order.
#include <cstdint>
#include <list>
#include <memory>

#include "engine/scene/NiShaderRequirementDesc.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

class NiShaderDescription : public NiShaderRequirementDesc {
 public:
  NiShaderDescription() = default;
  ~NiShaderDescription() override;

  void SetImplementationCount(uint32_t uiCount) { m_uiImplementationCount = uiCount; }
  uint32_t GetImplementationCount() const { return m_uiImplementationCount; }
  // Takes ownership; an index past the array grows it.
  void SetImplementation(uint32_t uiIndex, NiShaderRequirementDesc* pkDesc);
  NiShaderRequirementDesc* GetImplementation(uint32_t uiIndex) const;

  // Null is ignored.
  void AddAttribute(NiDescribedObject* pkAttribute);
  uint32_t GetAttributeCount() const { return static_cast<uint32_t>(m_kAttributes.size()); }
  // One iteration at a time; FindAttribute restarts it.
  NiDescribedObject* GetFirstAttribute();
  NiDescribedObject* GetNextAttribute();
  // Exact (case-sensitive) name match.
  NiDescribedObject* FindAttribute(const char* pcName);
  void RemoveAttribute(NiDescribedObject* pkAttribute);
  void RemoveAttributeByName(const char* pcName);
  void RemoveAllAttributes();

 private:
  using AttributeList = std::list<NiPointer<NiDescribedObject>>;

  uint32_t m_uiImplementationCount = 0;
  NiTPrimitiveArray<NiShaderRequirementDesc*> m_kImplementations{0, 1};
  AttributeList m_kAttributes;
  AttributeList::iterator m_kIterator = m_kAttributes.end();
};
