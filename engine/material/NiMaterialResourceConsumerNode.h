#pragma once
// A graph node that collects a stage's outputs through its inputs.
#include "engine/material/NiMaterialNode.h"

class NiMaterialResourceConsumerNode : public NiMaterialNode {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  NiMaterialResourceConsumerNode(const NiFixedString& kName, const NiFixedString& kKind);

  const NiFixedString& GetKind() const { return m_kKind; }

 private:
  NiFixedString m_kKind;
};
