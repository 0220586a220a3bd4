#pragma once
// A node of a material graph: a named list of input and output resources.
// Producers, consumers and fragment functions derive from it.
#include <cstdint>

#include "engine/material/NiMaterialResource.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

class NiMaterialNode : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // The values a new resource is made from (its default value stays unset).
  struct ResourceDescription {
    NiFixedString kType;
    NiFixedString kSemantic;
    NiFixedString kLabel;
    NiFixedString kVariable;
    uint32_t uiCount = 1;
    uint32_t uiSource = NiMaterialResource::SOURCE_NONE;
    uint32_t uiObjectType = 0;
    uint32_t uiExtraData = 0;
  };

  NiMaterialNode();

  virtual bool ContainsResource(const NiMaterialResource* pkResource) const;
  virtual bool IsOutputResource(const NiMaterialResource* pkResource) const;
  virtual bool IsInputResource(const NiMaterialResource* pkResource) const;
  virtual NiMaterialNode* Clone() const;
  // Copies type and name and appends a clone of every resource of the source.
  virtual void CopyMembers(const NiMaterialNode& kSource);

  const NiFixedString& GetType() const { return m_kType; }
  void SetType(const NiFixedString& kType) { m_kType = kType; }
  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }

  NiMaterialResource* AddInputResource(const ResourceDescription& kDescription);
  NiMaterialResource* AddOutputResource(const ResourceDescription& kDescription);
  int32_t AddInputResource(NiMaterialResource* pkResource) { return m_kInputs.SetAtGrow(m_kInputs.GetSize(), pkResource); }
  int32_t AddOutputResource(NiMaterialResource* pkResource) {
    return m_kOutputs.SetAtGrow(m_kOutputs.GetSize(), pkResource);
  }
  // A static value: only type, default value and the constant source are set.
  NiMaterialResource* AddOutputConstant(const NiFixedString& kType, const NiFixedString& kDefaultValue);

  uint32_t GetInputResourceCount() const { return m_kInputs.GetSize(); }
  NiMaterialResource* GetInputResource(uint32_t uiIndex) const;
  uint32_t GetOutputResourceCount() const { return m_kOutputs.GetSize(); }
  NiMaterialResource* GetOutputResource(uint32_t uiIndex) const;
  // The first resource of the list whose variable is that very string.
  NiMaterialResource* GetInputResourceByVariableName(const NiFixedString& kName) const;
  NiMaterialResource* GetOutputResourceByVariableName(const NiFixedString& kName) const;

 private:
  using ResourceArray = NiTObjectArray<NiPointer<NiMaterialResource>>;
  static bool Holds(const ResourceArray& kArray, const NiMaterialResource* pkResource);
  static NiMaterialResource* ByVariable(const ResourceArray& kArray, const NiFixedString& kName);
  static NiMaterialResource* MakeResource(const ResourceDescription& kDescription);

  NiFixedString m_kType;
  NiFixedString m_kName;
  ResourceArray m_kInputs{0, 1};
  ResourceArray m_kOutputs{0, 1};
};

using NiMaterialNodePtr = NiPointer<NiMaterialNode>;
