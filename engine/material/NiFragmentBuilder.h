#pragma once
// Builds the fragment nodes of a library in code, one at a time: the node,
// its inputs, its outputs, its code blocks, then the node goes into the
// library.
#include <cstdint>

#include "engine/material/NiFragmentLibrary.h"

class NiFragmentBuilder {
 public:
  // Every resource field a fragment sets; null leaves a text unset.
  struct Resource {
    const char* pcType;
    const char* pcVariable;
    const char* pcSemantic = nullptr;
    const char* pcLabel = nullptr;
    const char* pcDefault = nullptr;
    uint32_t uiCount = 1;
  };

  explicit NiFragmentBuilder(NiFragmentLibrary* pkLibrary) : m_pkLibrary(pkLibrary) {}

  NiFragmentBuilder& Begin(const char* pcStage, const char* pcName, const char* pcDescription);
  NiFragmentBuilder& In(const Resource& kResource);
  NiFragmentBuilder& Out(const Resource& kResource);
  // A block of the language and platform every standard fragment is written in.
  NiFragmentBuilder& Code(const char* pcTarget, const char* pcText);
  NiFragmentBuilder& Code(const char* pcLanguage, const char* pcPlatform, const char* pcTarget, const char* pcText);
  void End();

 private:
  static NiMaterialNode::ResourceDescription Describe(const Resource& kResource);
  static void SetDefault(NiMaterialResource* pkMade, const Resource& kResource);

  NiFragmentLibrary* m_pkLibrary;
  NiPointer<NiMaterialFragmentNode> m_spNode;
};
