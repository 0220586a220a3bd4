#include "engine/material/NiMaterialFragmentNode.h"

#include <cstring>

#include "engine/system/NiStricmp.h"

const NiTypeRecord NiMaterialFragmentNode::ms_kTypeRecord("NiMaterialFragmentNode", &NiMaterialNode::ms_kTypeRecord);

NiMaterialNode* NiMaterialFragmentNode::Clone() const {
  NiMaterialFragmentNode* pkClone = new NiMaterialFragmentNode;
  pkClone->CopyMembers(*this);
  return pkClone;
}

void NiMaterialFragmentNode::CopyMembers(const NiMaterialNode& kSource) {
  NiMaterialNode::CopyMembers(kSource);
  if (!IsKindOf(kSource, &ms_kTypeRecord)) return;
  const NiMaterialFragmentNode& kFragment = static_cast<const NiMaterialFragmentNode&>(kSource);
  for (uint32_t i = 0; i < kFragment.GetCodeBlockCount(); ++i) AddCodeBlock(kFragment.GetCodeBlock(i));
  m_kDescription = kFragment.m_kDescription;
}

NiFragmentCode* NiMaterialFragmentNode::GetCodeBlock(uint32_t uiIndex) const {
  return uiIndex < m_kCodeBlocks.GetSize() ? static_cast<NiFragmentCode*>(m_kCodeBlocks.GetAt(uiIndex)) : nullptr;
}

bool NiMaterialFragmentNode::OfferMatches(const NiFixedString& kWanted, const NiFixedString& kOffered) {
  if (!kWanted.Exists() || !kOffered.Exists()) return false;
  if (kWanted == kOffered) return true;
  size_t stWanted = std::strlen(kWanted);
  size_t stOffered = std::strlen(kOffered);
  if (stWanted == 0 || stWanted > stOffered) return false;
  const char* pcOffered = kOffered;
  for (size_t i = 0; i + stWanted <= stOffered; ++i) {
    if (NiStrnicmp(pcOffered + i, kWanted, stWanted) == 0) return true;
  }
  return false;
}

NiFragmentCode* NiMaterialFragmentNode::FindCodeBlock(const NiFixedString& kLanguage, const NiFixedString& kPlatform,
                                                      const NiTArray<NiFixedString>& kTargets) const {
  for (uint32_t t = 0; t < kTargets.GetSize(); ++t) {
    for (uint32_t b = 0; b < GetCodeBlockCount(); ++b) {
      NiFragmentCode* pkBlock = GetCodeBlock(b);
      if (pkBlock && OfferMatches(kPlatform, pkBlock->GetPlatform()) &&
          OfferMatches(kLanguage, pkBlock->GetLanguage()) && OfferMatches(kTargets.GetAt(t), pkBlock->GetTarget())) {
        return pkBlock;
      }
    }
  }
  return nullptr;
}
