#include "engine/material/NiMaterialGraph.h"

#include <cassert>
#include <cstring>
#include <string>

#include "engine/material/NiHLSLEmitter.h"

NiMaterialGraph::NiMaterialGraph(NiMaterialProgramCache* pkCache) : m_spCache(pkCache) {
  assert(pkCache);
  m_kPlatform = pkCache->GetPlatform();
}

uint32_t NiMaterialGraph::Reset() {
  m_kNodes.RemoveAll();
  m_kBindings.RemoveAll();
  return 0;
}

bool NiMaterialGraph::CanBindTypes(const NiFixedString& kOutputType, const NiFixedString& kInputType) const {
  if (kOutputType == kInputType) return true;
  if (!kOutputType.Exists() || !kInputType.Exists()) return false;
  static const char* const s_apcWidths[] = {"float", "float2", "float3", "float4"};
  int iOutput = -1;
  int iInput = -1;
  for (int i = 0; i < 4; ++i) {
    if (std::strcmp(kOutputType, s_apcWidths[i]) == 0) iOutput = i;
    if (std::strcmp(kInputType, s_apcWidths[i]) == 0) iInput = i;
  }
  return iOutput >= 0 && iInput >= 0 && iInput < iOutput;
}

bool NiMaterialGraph::CanBind(const NiMaterialNodeLink* pkBinding) const {
  if (!pkBinding || !pkBinding->GetOutputResource() || !pkBinding->GetInputResource()) return false;
  return CanBindTypes(pkBinding->GetOutputResource()->GetType(), pkBinding->GetInputResource()->GetType());
}

NiMaterialProgram* NiMaterialGraph::Evaluate(const char* pcName, uint32_t /*uiProgramType*/,
                                             NiMaterialUniformArray& kUniforms) {
  if (m_kBindings.GetSize() == 0) return nullptr;
  std::string kText;
  NiMaterialProgram* pkProgram = nullptr;
  if (NiHLSLEmitter(*this, kUniforms).Write(kText)) {
    pkProgram = m_spCache->GenerateProgram(pcName, kText.c_str(), kUniforms);
  }
  if (!pkProgram) m_spCache->AddFailedProgram(pcName);
  return pkProgram;
}

bool NiMaterialGraph::AddBinding(NiMaterialNodeLink* pkBinding) {
  NiMaterialNodeLinkPtr spHold(pkBinding);  // a refused binding made by the caller is freed here
  if (!CanBind(pkBinding)) return false;
  m_kBindings.SetAtGrow(m_kBindings.GetSize(), spHold);
  return true;
}

bool NiMaterialGraph::AddBinding(const NiFixedString& kOutputVariable, NiMaterialNode* pkOutputNode,
                                 const NiFixedString& kInputVariable, NiMaterialNode* pkInputNode) {
  if (!pkOutputNode || !pkInputNode) return false;
  NiMaterialResource* pkOutput = pkOutputNode->GetOutputResourceByVariableName(kOutputVariable);
  NiMaterialResource* pkInput = pkInputNode->GetInputResourceByVariableName(kInputVariable);
  if (!pkOutput || !pkInput) return false;
  return AddBinding(new NiMaterialNodeLink(pkOutput, pkOutputNode, pkInput, pkInputNode));
}

bool NiMaterialGraph::AddBinding(const NiFixedString& kOutputVariable, NiMaterialNode* pkOutputNode,
                                 NiMaterialResource* pkInput) {
  if (!pkInput || !pkOutputNode) return false;
  NiMaterialResource* pkOutput = pkOutputNode->GetOutputResourceByVariableName(kOutputVariable);
  NiMaterialNode* pkInputNode = GetNodeContainingResource(pkInput);
  if (!pkOutput || !pkInputNode) return false;
  return AddBinding(new NiMaterialNodeLink(pkOutput, pkOutputNode, pkInput, pkInputNode));
}

bool NiMaterialGraph::AddBinding(NiMaterialResource* pkOutput, NiMaterialResource* pkInput) {
  if (!pkOutput || !pkInput) return false;
  NiMaterialNode* pkOutputNode = GetNodeContainingResource(pkOutput);
  NiMaterialNode* pkInputNode = GetNodeContainingResource(pkInput);
  if (!pkOutputNode || !pkInputNode) return false;
  return AddBinding(new NiMaterialNodeLink(pkOutput, pkOutputNode, pkInput, pkInputNode));
}

bool NiMaterialGraph::AddBinding(NiMaterialResource* pkOutput, const NiFixedString& kInputVariable,
                                 NiMaterialNode* pkInputNode) {
  if (!pkOutput || !pkInputNode) return false;
  NiMaterialResource* pkInput = pkInputNode->GetInputResourceByVariableName(kInputVariable);
  NiMaterialNode* pkOutputNode = GetNodeContainingResource(pkOutput);
  if (!pkInput || !pkOutputNode) return false;
  return AddBinding(new NiMaterialNodeLink(pkOutput, pkOutputNode, pkInput, pkInputNode));
}

NiMaterialNode* NiMaterialGraph::GetNodeContainingResource(const NiMaterialResource* pkResource) const {
  for (uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialNode* pkNode = m_kNodes.GetAt(i);
    if (pkNode && pkNode->ContainsResource(pkResource)) return pkNode;
  }
  return nullptr;
}

NiMaterialNode* NiMaterialGraph::GetNodeAt(uint32_t uiIndex) const {
  return uiIndex < m_kNodes.GetSize() ? static_cast<NiMaterialNode*>(m_kNodes.GetAt(uiIndex)) : nullptr;
}

NiMaterialNodeLink* NiMaterialGraph::GetBindingAt(uint32_t uiIndex) const {
  return uiIndex < m_kBindings.GetSize() ? static_cast<NiMaterialNodeLink*>(m_kBindings.GetAt(uiIndex)) : nullptr;
}

NiMaterialNode* NiMaterialGraph::GetNodeByName(const NiFixedString& kName, uint32_t uiN) const {
  for (uint32_t i = 0; i < m_kNodes.GetSize(); ++i) {
    NiMaterialNode* pkNode = m_kNodes.GetAt(i);
    if (pkNode && pkNode->GetName() == kName && uiN-- == 0) return pkNode;
  }
  return nullptr;
}

NiMaterialNodeLink* NiMaterialGraph::NthBinding(const NiMaterialResource* pkResource, bool bByOutput,
                                            uint32_t uiN) const {
  for (uint32_t i = 0; i < m_kBindings.GetSize(); ++i) {
    NiMaterialNodeLink* pkLink = m_kBindings.GetAt(i);
    if (!pkLink) continue;
    const NiMaterialResource* pkSide = bByOutput ? pkLink->GetOutputResource() : pkLink->GetInputResource();
    if (pkSide == pkResource && uiN-- == 0) return pkLink;
  }
  return nullptr;
}

NiMaterialNodeLink* NiMaterialGraph::GetBindingByOutput(const NiMaterialResource* pkResource, uint32_t uiN) const {
  return NthBinding(pkResource, true, uiN);
}

NiMaterialNodeLink* NiMaterialGraph::GetBindingByInput(const NiMaterialResource* pkResource, uint32_t uiN) const {
  return NthBinding(pkResource, false, uiN);
}

void NiMaterialGraph::SetBindingVariables(const NiMaterialResource* pkResource, bool bByOutput,
                                          const NiFixedString& kText, bool bOverwrite) {
  for (uint32_t i = 0; i < m_kBindings.GetSize(); ++i) {
    NiMaterialNodeLink* pkLink = m_kBindings.GetAt(i);
    if (!pkLink) continue;
    const NiMaterialResource* pkSide = bByOutput ? pkLink->GetOutputResource() : pkLink->GetInputResource();
    if (pkSide != pkResource) continue;
    if (bOverwrite || pkLink->GetVariable().GetLength() == 0) pkLink->SetVariable(kText);
  }
}

void NiMaterialGraph::SetBindingVariablesByOutput(const NiMaterialResource* pkResource, const NiFixedString& kText,
                                                  bool bOverwrite) {
  SetBindingVariables(pkResource, true, kText, bOverwrite);
}

void NiMaterialGraph::SetBindingVariablesByInput(const NiMaterialResource* pkResource, const NiFixedString& kText,
                                                 bool bOverwrite) {
  SetBindingVariables(pkResource, false, kText, bOverwrite);
}
