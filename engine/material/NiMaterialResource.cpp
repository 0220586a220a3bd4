/*
 * Makes a separate copy of a resource by assigning each of its nine fields; a field added to the
 * class must be added here too.
 */
#include "engine/material/NiMaterialResource.h"

NiMaterialResource* NiMaterialResource::Clone() const {
  NiMaterialResource* pkClone = new NiMaterialResource;
  pkClone->m_kType = m_kType;
  pkClone->m_kSemantic = m_kSemantic;
  pkClone->m_kLabel = m_kLabel;
  pkClone->m_kVariable = m_kVariable;
  pkClone->m_kDefaultValue = m_kDefaultValue;
  pkClone->m_uiCount = m_uiCount;
  pkClone->m_uiSource = m_uiSource;
  pkClone->m_uiExtraData = m_uiExtraData;
  pkClone->m_uiObjectType = m_uiObjectType;
  return pkClone;
}
