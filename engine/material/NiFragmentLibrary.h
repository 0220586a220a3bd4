#pragma once
// A versioned set of fragment functions. Materials add the versions of their
// libraries into their program version, so a changed library invalidates
// cached programs.
#include <cstdint>

#include "engine/material/NiMaterialFragmentNode.h"

class NiFragmentLibrary : public NiRefObject {
 public:
  explicit NiFragmentLibrary(uint16_t usVersion) : m_usVersion(usVersion) {}

  void AddNode(NiMaterialFragmentNode* pkNode) { m_kNodes.SetAtGrow(m_kNodes.GetSize(), pkNode); }
  uint32_t GetNodeCount() const { return m_kNodes.GetSize(); }
  NiMaterialFragmentNode* GetNodeAt(uint32_t uiIndex) const;
  uint16_t GetVersion() const { return m_usVersion; }
  // The first node of that name; a clone of it when asked, so that each
  // graph owns its nodes and resources.
  NiMaterialFragmentNode* GetFragmentNode(const NiFixedString& kName, bool bClone) const;

 private:
  NiTObjectArray<NiMaterialFragmentNodePtr> m_kNodes{100, 1};
  uint16_t m_usVersion;
};
