/*
 * Keeps nine plain fields behind getters and setters that check nothing, so a resource may be only
 * partly filled, with the rest left at the defaults below. Resources are shared through counted
 * pointers, and a change made through one holder shows to the others. Clone gives a copy that can
 * be changed alone.
 */
#pragma once
// One typed value a material graph node takes or gives: its HLSL type, what
// it means (semantic and label), its name and, for uniforms, where its value
// comes from.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiMaterialResource : public NiRefObject {
 public:
  // Fields and setters carry this as a plain uint32_t, so a value outside the list is not
  // rejected.
  enum Source : uint32_t {
    SOURCE_NONE = 0,
    SOURCE_OBJECT = 1,
    SOURCE_PREDEFINED = 2,
    SOURCE_CONSTANT = 3,
    SOURCE_ATTRIBUTE = 4,
    SOURCE_GLOBAL = 5,
  };

  NiMaterialResource() = default;

  // Returns a new object without taking a reference on it; the caller has to hold it.
  NiMaterialResource* Clone() const;

  const NiFixedString& GetType() const { return m_kType; }
  void SetType(const NiFixedString& kType) { m_kType = kType; }
  const NiFixedString& GetSemantic() const { return m_kSemantic; }
  void SetSemantic(const NiFixedString& kSemantic) { m_kSemantic = kSemantic; }
  const NiFixedString& GetLabel() const { return m_kLabel; }
  void SetLabel(const NiFixedString& kLabel) { m_kLabel = kLabel; }
  const NiFixedString& GetVariable() const { return m_kVariable; }
  void SetVariable(const NiFixedString& kVariable) { m_kVariable = kVariable; }
  const NiFixedString& GetDefaultValue() const { return m_kDefaultValue; }
  void SetDefaultValue(const NiFixedString& kValue) { m_kDefaultValue = kValue; }
  uint32_t GetCount() const { return m_uiCount; }
  void SetCount(uint32_t uiCount) { m_uiCount = uiCount; }
  uint32_t GetSource() const { return m_uiSource; }
  void SetSource(uint32_t uiSource) { m_uiSource = uiSource; }
  uint32_t GetExtraData() const { return m_uiExtraData; }
  void SetExtraData(uint32_t uiExtraData) { m_uiExtraData = uiExtraData; }
  uint32_t GetObjectType() const { return m_uiObjectType; }
  void SetObjectType(uint32_t uiObjectType) { m_uiObjectType = uiObjectType; }

 private:
  NiFixedString m_kType;
  NiFixedString m_kSemantic;
  NiFixedString m_kLabel;
  NiFixedString m_kVariable;
  NiFixedString m_kDefaultValue;
  // These four defaults match those of ResourceDescription in NiMaterialNode.h; keep the two sets
  // alike.
  uint32_t m_uiCount = 1;
  uint32_t m_uiSource = SOURCE_NONE;
  uint32_t m_uiExtraData = 0;
  uint32_t m_uiObjectType = 0;
};
