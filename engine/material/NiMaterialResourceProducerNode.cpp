/*
 * Links the producer's type record to that of NiMaterialNode, stores the kind here and leaves the
 * name to the base.
 */
#include "engine/material/NiMaterialResourceProducerNode.h"

const NiTypeRecord NiMaterialResourceProducerNode::ms_kTypeRecord("NiMaterialResourceProducerNode",
                                                               &NiMaterialNode::ms_kTypeRecord);

NiMaterialResourceProducerNode::NiMaterialResourceProducerNode(const NiFixedString& kName, const NiFixedString& kKind)
    : m_kKind(kKind) {
  SetName(kName);
}
