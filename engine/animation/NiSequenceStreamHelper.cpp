/*
 * Registers the type and clones the helper through the CopyMembers of its base class.
 */
#include "engine/animation/NiSequenceStreamHelper.h"

NiImplementTypeRecord(NiSequenceStreamHelper, NiObjectNET);

NiObject* NiSequenceStreamHelper::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiSequenceStreamHelper;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
