/*
 * Fills one fragment node at a time and hands it to the library. Begin makes the node, In, Out and
 * Code add to it and return the builder for chaining, and End stores it. The adding calls write
 * through m_spNode, so they are valid only between Begin and End.
 */
#include "engine/material/NiFragmentBuilder.h"

NiFragmentBuilder& NiFragmentBuilder::Begin(const char* pcStage, const char* pcName, const char* pcDescription) {
  // Beginning again without End replaces the held node, which then does not reach the library.
  m_spNode = new NiMaterialFragmentNode;
  m_spNode->SetType(pcStage);
  m_spNode->SetName(pcName);
  m_spNode->SetDescription(pcDescription);
  return *this;
}

NiMaterialNode::ResourceDescription NiFragmentBuilder::Describe(const Resource& kResource) {
  NiMaterialNode::ResourceDescription kDescription;
  kDescription.kType = kResource.pcType;
  kDescription.kSemantic = kResource.pcSemantic;
  kDescription.kLabel = kResource.pcLabel;
  kDescription.kVariable = kResource.pcVariable;
  kDescription.uiCount = kResource.uiCount;
  return kDescription;
}

void NiFragmentBuilder::SetDefault(NiMaterialResource* pkMade, const Resource& kResource) {
  // Without a default text pkMade is not touched, and the resource keeps the default it was made
  // with.
  if (kResource.pcDefault) pkMade->SetDefaultValue(kResource.pcDefault);
}

NiFragmentBuilder& NiFragmentBuilder::In(const Resource& kResource) {
  SetDefault(m_spNode->AddInputResource(Describe(kResource)), kResource);
  return *this;
}

NiFragmentBuilder& NiFragmentBuilder::Out(const Resource& kResource) {
  SetDefault(m_spNode->AddOutputResource(Describe(kResource)), kResource);
  return *this;
}

NiFragmentBuilder& NiFragmentBuilder::Code(const char* pcTarget, const char* pcText) {
  return Code("hlsl/Cg", "DX9/Xenon/PS3", pcTarget, pcText);
}

NiFragmentBuilder& NiFragmentBuilder::Code(const char* pcLanguage, const char* pcPlatform, const char* pcTarget,
                                           const char* pcText) {
  NiFragmentCode* pkBlock = new NiFragmentCode;
  pkBlock->SetLanguage(pcLanguage);
  pkBlock->SetPlatform(pcPlatform);
  pkBlock->SetTarget(pcTarget);
  pkBlock->SetText(pcText);
  m_spNode->AddCodeBlock(pkBlock);
  return *this;
}

void NiFragmentBuilder::End() {
  // The library's array must hold the node before the builder lets go of it.
  m_pkLibrary->AddNode(m_spNode);
  m_spNode = nullptr;
}
