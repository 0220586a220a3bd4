#pragma once
// A graph node that gives values through its outputs: the stage's uniforms,
// its static constants or the members of its input structure (by kind).
#include "engine/material/NiMaterialNode.h"

class NiMaterialResourceProducerNode : public NiMaterialNode {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  NiMaterialResourceProducerNode(const NiFixedString& kName, const NiFixedString& kKind);

  const NiFixedString& GetKind() const { return m_kKind; }

 private:
  NiFixedString m_kKind;
};
