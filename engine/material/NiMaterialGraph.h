#pragma once
// The nodes and bindings of one vertex or pixel program. Every binding is
// type-checked when added; the emitter turns the graph into program text.
#include <cstdint>

#include "engine/material/NiMaterialNodeLink.h"
#include "engine/material/NiMaterialProgramCache.h"

class NiMaterialGraph : public NiRefObject {
 public:
  // The cache must not be null; its platform text is kept.
  explicit NiMaterialGraph(NiMaterialProgramCache* pkCache);

  // Writes the graph out as program text and has the cache make the program
  // under the name; the uniforms it declares fill the list. Null without
  // bindings (list untouched), and null with the name recorded as failed when
  // the graph cannot be ordered, a fragment has no code for the cache or the
  // cache cannot make the program.
  virtual NiMaterialProgram* Evaluate(const char* pcName, uint32_t uiProgramType, NiMaterialUniformArray& kUniforms);
  // Releases every node and binding (capacities kept); 0.
  virtual uint32_t Reset();
  // Whether a value of the output type may feed an input of the input type:
  // the same text, or a float vector into a narrower float vector or float.
  virtual bool CanBindTypes(const NiFixedString& kOutputType, const NiFixedString& kInputType) const;
  virtual bool CanBind(const NiMaterialNodeLink* pkBinding) const;

  // Appends without any test.
  void AddNode(NiMaterialNode* pkNode) { m_kNodes.SetAtGrow(m_kNodes.GetSize(), pkNode); }
  // Each form answers false and leaves the graph unchanged when a resource or
  // node is missing or the types cannot bind.
  bool AddBinding(NiMaterialNodeLink* pkBinding);
  bool AddBinding(const NiFixedString& kOutputVariable, NiMaterialNode* pkOutputNode,
                  const NiFixedString& kInputVariable, NiMaterialNode* pkInputNode);
  bool AddBinding(const NiFixedString& kOutputVariable, NiMaterialNode* pkOutputNode, NiMaterialResource* pkInput);
  bool AddBinding(NiMaterialResource* pkOutput, NiMaterialResource* pkInput);
  bool AddBinding(NiMaterialResource* pkOutput, const NiFixedString& kInputVariable, NiMaterialNode* pkInputNode);

  // The first node, in node order, holding the resource.
  NiMaterialNode* GetNodeContainingResource(const NiMaterialResource* pkResource) const;
  uint32_t GetNodeCount() const { return m_kNodes.GetSize(); }
  NiMaterialNode* GetNodeAt(uint32_t uiIndex) const;
  uint32_t GetBindingCount() const { return m_kBindings.GetSize(); }
  NiMaterialNodeLink* GetBindingAt(uint32_t uiIndex) const;
  NiMaterialProgramCache* GetProgramCache() const { return m_spCache; }
  const NiFixedString& GetPlatform() const { return m_kPlatform; }

  // The n-th match (from 0), in order; null when there are fewer.
  NiMaterialNode* GetNodeByName(const NiFixedString& kName, uint32_t uiN) const;
  NiMaterialNodeLink* GetBindingByOutput(const NiMaterialResource* pkResource, uint32_t uiN) const;
  NiMaterialNodeLink* GetBindingByInput(const NiMaterialResource* pkResource, uint32_t uiN) const;

  // Sets the variable of every binding of the resource; without overwrite
  // only bindings whose variable is unset or empty.
  void SetBindingVariablesByOutput(const NiMaterialResource* pkResource, const NiFixedString& kText, bool bOverwrite);
  void SetBindingVariablesByInput(const NiMaterialResource* pkResource, const NiFixedString& kText, bool bOverwrite);

 private:
  NiMaterialNodeLink* NthBinding(const NiMaterialResource* pkResource, bool bByOutput, uint32_t uiN) const;
  void SetBindingVariables(const NiMaterialResource* pkResource, bool bByOutput, const NiFixedString& kText,
                           bool bOverwrite);

  NiTObjectArray<NiMaterialNodePtr> m_kNodes{10, 10};
  NiTObjectArray<NiMaterialNodeLinkPtr> m_kBindings{10, 10};
  NiFixedString m_kPlatform;
  NiMaterialProgramCachePtr m_spCache;
};
