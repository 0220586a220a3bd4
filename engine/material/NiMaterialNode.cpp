#include "engine/material/NiMaterialNode.h"

const NiTypeRecord NiMaterialNode::ms_kTypeRecord("NiMaterialNode", nullptr);

NiMaterialNode::NiMaterialNode() = default;

bool NiMaterialNode::Holds(const ResourceArray& kArray, const NiMaterialResource* pkResource) {
  for (uint32_t i = 0; i < kArray.GetSize(); ++i) {
    if (kArray.GetAt(i) == pkResource) return true;
  }
  return false;
}

bool NiMaterialNode::ContainsResource(const NiMaterialResource* pkResource) const {
  return IsInputResource(pkResource) || IsOutputResource(pkResource);
}

bool NiMaterialNode::IsOutputResource(const NiMaterialResource* pkResource) const {
  return pkResource && Holds(m_kOutputs, pkResource);
}

bool NiMaterialNode::IsInputResource(const NiMaterialResource* pkResource) const {
  return pkResource && Holds(m_kInputs, pkResource);
}

NiMaterialNode* NiMaterialNode::Clone() const {
  NiMaterialNode* pkClone = new NiMaterialNode;
  pkClone->CopyMembers(*this);
  return pkClone;
}

void NiMaterialNode::CopyMembers(const NiMaterialNode& kSource) {
  m_kType = kSource.m_kType;
  m_kName = kSource.m_kName;
  for (uint32_t i = 0; i < kSource.m_kInputs.GetSize(); ++i) AddInputResource(kSource.m_kInputs.GetAt(i)->Clone());
  for (uint32_t i = 0; i < kSource.m_kOutputs.GetSize(); ++i) {
    AddOutputResource(kSource.m_kOutputs.GetAt(i)->Clone());
  }
}

NiMaterialResource* NiMaterialNode::MakeResource(const ResourceDescription& kDescription) {
  NiMaterialResource* pkResource = new NiMaterialResource;
  pkResource->SetType(kDescription.kType);
  pkResource->SetSemantic(kDescription.kSemantic);
  pkResource->SetLabel(kDescription.kLabel);
  pkResource->SetVariable(kDescription.kVariable);
  pkResource->SetCount(kDescription.uiCount);
  pkResource->SetSource(kDescription.uiSource);
  pkResource->SetObjectType(kDescription.uiObjectType);
  pkResource->SetExtraData(kDescription.uiExtraData);
  return pkResource;
}

NiMaterialResource* NiMaterialNode::AddInputResource(const ResourceDescription& kDescription) {
  NiMaterialResource* pkResource = MakeResource(kDescription);
  AddInputResource(pkResource);
  return pkResource;
}

NiMaterialResource* NiMaterialNode::AddOutputResource(const ResourceDescription& kDescription) {
  NiMaterialResource* pkResource = MakeResource(kDescription);
  AddOutputResource(pkResource);
  return pkResource;
}

NiMaterialResource* NiMaterialNode::AddOutputConstant(const NiFixedString& kType, const NiFixedString& kDefaultValue) {
  NiMaterialResource* pkResource = new NiMaterialResource;
  pkResource->SetType(kType);
  pkResource->SetDefaultValue(kDefaultValue);
  pkResource->SetSource(NiMaterialResource::SOURCE_CONSTANT);
  AddOutputResource(pkResource);
  return pkResource;
}

NiMaterialResource* NiMaterialNode::GetInputResource(uint32_t uiIndex) const {
  return uiIndex < m_kInputs.GetSize() ? static_cast<NiMaterialResource*>(m_kInputs.GetAt(uiIndex)) : nullptr;
}

NiMaterialResource* NiMaterialNode::GetOutputResource(uint32_t uiIndex) const {
  return uiIndex < m_kOutputs.GetSize() ? static_cast<NiMaterialResource*>(m_kOutputs.GetAt(uiIndex)) : nullptr;
}

NiMaterialResource* NiMaterialNode::ByVariable(const ResourceArray& kArray, const NiFixedString& kName) {
  for (uint32_t i = 0; i < kArray.GetSize(); ++i) {
    NiMaterialResource* pkResource = kArray.GetAt(i);
    if (pkResource && pkResource->GetVariable() == kName) return pkResource;
  }
  return nullptr;
}

NiMaterialResource* NiMaterialNode::GetInputResourceByVariableName(const NiFixedString& kName) const {
  return ByVariable(m_kInputs, kName);
}

NiMaterialResource* NiMaterialNode::GetOutputResourceByVariableName(const NiFixedString& kName) const {
  return ByVariable(m_kOutputs, kName);
}
