/*
 * Clones a shade property by filling a fresh object through the inherited CopyMembers.
 */
#include "engine/scene/NiShadeProperty.h"

NiImplementTypeRecord(NiShadeProperty, NiProperty);

NiObject* NiShadeProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiShadeProperty;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
