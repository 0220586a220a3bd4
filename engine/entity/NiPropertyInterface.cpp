/*
 * Supplies the answers an object gives when it does not override an optional call: no animation,
 * no added properties, and false from each typed getter and setter. A class therefore overrides
 * just the accessors for the types it has; NiPlaneComponent, for one, overrides the Point2 pair.
 * IsPropertySaved is the one default that works something out, from two queries the concrete class
 * must supply.
 */
#include "engine/entity/NiPropertyInterface.h"

#include <algorithm>

bool ContainsName(const PropertyNameList& names, const NiFixedString& name) {
  // A linear search from the front; an empty list gives false.
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool NiPropertyInterface::HasAnimation() { return false; }
bool NiPropertyInterface::CanAddProperties() { return false; }
// A class that accepts new properties must override this as well as CanAddProperties, or the two
// answers disagree.
bool NiPropertyInterface::AddProperty(const NiFixedString&, const NiFixedString&, const NiFixedString&,
                                      const NiFixedString&, const NiFixedString&) {
  return false;
}
bool NiPropertyInterface::SetCollectionFlag(const NiFixedString&, bool) { return false; }
bool NiPropertyInterface::RemoveProperty(const NiFixedString&) { return false; }

bool NiPropertyInterface::IsPropertySaved(const NiFixedString& name, bool& value) {
  // Left unset on purpose of the flow below: both are read only after both queries have returned
  // true, as a false from either one returns first.
  bool own, readOnly;
  if (!IsPropertyOwn(name, own) || !IsPropertyReadOnly(name, readOnly)) return false;
  // An own, writable property gives true. One that is read-only or not own gives false, yet the
  // call still returns true because the name is known.
  value = own && !readOnly;
  return true;
}

// The parameters are unnamed and unwritten, so a default the caller put in the out-value before
// the call survives the refusal.
bool NiPropertyInterface::GetRawData(const NiFixedString&, void*&, size_t&, uint32_t) { return false; }
bool NiPropertyInterface::GetEntityPointer(const NiFixedString&, NiEntityInterface*&, uint32_t) { return false; }
bool NiPropertyInterface::GetObjectPointer(const NiFixedString&, NiObject*&, uint32_t) { return false; }
bool NiPropertyInterface::GetColorA(const NiFixedString&, NiColorA&, uint32_t) { return false; }
bool NiPropertyInterface::GetColor(const NiFixedString&, NiColor&, uint32_t) { return false; }
bool NiPropertyInterface::GetMatrix3(const NiFixedString&, NiMatrix3&, uint32_t) { return false; }
bool NiPropertyInterface::GetQuaternion(const NiFixedString&, NiQuaternion&, uint32_t) { return false; }
bool NiPropertyInterface::GetPoint3(const NiFixedString&, NiPoint3&, uint32_t) { return false; }
bool NiPropertyInterface::GetPoint2(const NiFixedString&, NiPoint2&, uint32_t) { return false; }
bool NiPropertyInterface::GetString(const NiFixedString&, NiFixedString&, uint32_t) { return false; }
// No default tries a neighbouring width or type: a property served only through GetUnsignedInt
// gets false from GetUnsignedShort and GetInt.
bool NiPropertyInterface::GetUnsignedShort(const NiFixedString&, uint16_t&, uint32_t) { return false; }
bool NiPropertyInterface::GetShort(const NiFixedString&, int16_t&, uint32_t) { return false; }
bool NiPropertyInterface::GetUnsignedInt(const NiFixedString&, uint32_t&, uint32_t) { return false; }
bool NiPropertyInterface::GetInt(const NiFixedString&, int32_t&, uint32_t) { return false; }
bool NiPropertyInterface::GetBool(const NiFixedString&, bool&, uint32_t) { return false; }
bool NiPropertyInterface::GetFloat(const NiFixedString&, float&, uint32_t) { return false; }

// These setters drop the value, so a caller that ignores the result does not notice that nothing
// was stored.
bool NiPropertyInterface::SetRawData(const NiFixedString&, const void*, size_t, uint32_t) { return false; }
bool NiPropertyInterface::SetEntityPointer(const NiFixedString&, NiEntityInterface*, uint32_t) { return false; }
bool NiPropertyInterface::SetObjectPointer(const NiFixedString&, NiObject*, uint32_t) { return false; }
bool NiPropertyInterface::SetColorA(const NiFixedString&, const NiColorA&, uint32_t) { return false; }
bool NiPropertyInterface::SetColor(const NiFixedString&, const NiColor&, uint32_t) { return false; }
bool NiPropertyInterface::SetMatrix3(const NiFixedString&, const NiMatrix3&, uint32_t) { return false; }
bool NiPropertyInterface::SetQuaternion(const NiFixedString&, const NiQuaternion&, uint32_t) { return false; }
bool NiPropertyInterface::SetPoint3(const NiFixedString&, const NiPoint3&, uint32_t) { return false; }
bool NiPropertyInterface::SetPoint2(const NiFixedString&, const NiPoint2&, uint32_t) { return false; }
bool NiPropertyInterface::SetString(const NiFixedString&, const NiFixedString&, uint32_t) { return false; }
bool NiPropertyInterface::SetUnsignedShort(const NiFixedString&, uint16_t, uint32_t) { return false; }
bool NiPropertyInterface::SetShort(const NiFixedString&, int16_t, uint32_t) { return false; }
bool NiPropertyInterface::SetUnsignedInt(const NiFixedString&, uint32_t, uint32_t) { return false; }
bool NiPropertyInterface::SetInt(const NiFixedString&, int32_t, uint32_t) { return false; }
bool NiPropertyInterface::SetBool(const NiFixedString&, bool, uint32_t) { return false; }
bool NiPropertyInterface::SetFloat(const NiFixedString&, float, uint32_t) { return false; }
