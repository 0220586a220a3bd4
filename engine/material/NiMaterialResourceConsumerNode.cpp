/*
 * Links the consumer's type record to that of NiMaterialNode and passes the name to the base,
 * storing only the kind itself.
 */
#include "engine/material/NiMaterialResourceConsumerNode.h"

const NiTypeRecord NiMaterialResourceConsumerNode::ms_kTypeRecord("NiMaterialResourceConsumerNode",
                                                               &NiMaterialNode::ms_kTypeRecord);

NiMaterialResourceConsumerNode::NiMaterialResourceConsumerNode(const NiFixedString& kName, const NiFixedString& kKind)
    : m_kKind(kKind) {
  SetName(kName);
}
