#pragma once
// A binding of a material graph: the value of an output resource of one node
// flows into an input resource of another. The emitter writes the expression
// carrying the value into the variable.
#include "engine/material/NiMaterialNode.h"

class NiMaterialNodeLink : public NiRefObject {
 public:
  // Any of the four may be null; a reference is held on each given one.
  NiMaterialNodeLink(NiMaterialResource* pkOutput, NiMaterialNode* pkOutputNode, NiMaterialResource* pkInput,
                     NiMaterialNode* pkInputNode)
      : m_spOutput(pkOutput), m_spInput(pkInput), m_spOutputNode(pkOutputNode), m_spInputNode(pkInputNode) {}

  NiMaterialResource* GetOutputResource() const { return m_spOutput; }
  NiMaterialResource* GetInputResource() const { return m_spInput; }
  NiMaterialNode* GetOutputNode() const { return m_spOutputNode; }
  NiMaterialNode* GetInputNode() const { return m_spInputNode; }
  const NiFixedString& GetVariable() const { return m_kVariable; }
  void SetVariable(const NiFixedString& kVariable) { m_kVariable = kVariable; }

 private:
  // Released in reverse order: the variable first, the output resource last.
  NiPointer<NiMaterialResource> m_spOutput;
  NiPointer<NiMaterialResource> m_spInput;
  NiMaterialNodePtr m_spOutputNode;
  NiMaterialNodePtr m_spInputNode;
  NiFixedString m_kVariable;
};

using NiMaterialNodeLinkPtr = NiPointer<NiMaterialNodeLink>;
