#pragma once
// A graph node that stands for an HLSL function of a fragment library; its
// code blocks are the function's implementations per language, platform and
// target.
#include "engine/material/NiFragmentCode.h"
#include "engine/material/NiMaterialNode.h"

class NiMaterialFragmentNode : public NiMaterialNode {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  NiMaterialFragmentNode() : m_kDescription(256) {}

  NiMaterialNode* Clone() const override;
  // The node copy, then the source's code blocks themselves (shared) and
  // its description.
  void CopyMembers(const NiMaterialNode& kSource) override;

  void AddCodeBlock(NiFragmentCode* pkBlock) { m_kCodeBlocks.SetAtGrow(m_kCodeBlocks.GetSize(), pkBlock); }
  uint32_t GetCodeBlockCount() const { return m_kCodeBlocks.GetSize(); }
  NiFragmentCode* GetCodeBlock(uint32_t uiIndex) const;
  const NiString& GetDescription() const { return m_kDescription; }
  void SetDescription(const char* pcText) { m_kDescription = pcText; }

  // The first block, for the first target of the list (most preferred first)
  // that has one, whose platform, language and target contain the texts
  // given (case-insensitive); null when none does.
  NiFragmentCode* FindCodeBlock(const NiFixedString& kLanguage, const NiFixedString& kPlatform,
                                const NiTArray<NiFixedString>& kTargets) const;

  // Whether the wanted text matches the offered one: the same handle, or a
  // non-empty text contained in it at any position, ignoring case.
  static bool OfferMatches(const NiFixedString& kWanted, const NiFixedString& kOffered);

 private:
  NiTObjectArray<NiFragmentCodePtr> m_kCodeBlocks{0, 1};
  NiString m_kDescription;
};

using NiMaterialFragmentNodePtr = NiPointer<NiMaterialFragmentNode>;
