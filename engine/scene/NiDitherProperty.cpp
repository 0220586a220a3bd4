/*
 * Clones the property through the inherited member copy, as it adds no state.
 */
#include "engine/scene/NiDitherProperty.h"

NiImplementTypeRecord(NiDitherProperty, NiProperty);

NiObject* NiDitherProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiDitherProperty;
  CopyMembers(pkClone, kContext);
  return pkClone;
}
