/*
 * Splits the work of a property object into groups of calls. Identity, lifetime, frame work and
 * most metadata are pure virtual, so each concrete class must supply them, while optional
 * abilities and the typed accessors have defaults to override where needed. A caller can list
 * names with GetPropertyNames, ask for a type with GetPropertyType and then use the accessor of
 * that type with an element index. NiPointer reaches Retain and Release through the two forwarding
 * calls at the end.
 */
#pragma once
// The contract through which everything outside a component reads and
// changes entities and components: named, typed properties. Names are
// interned strings compared by handle. A false result means the name is not
// known here (or has another type); out-values are then left untouched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/entity/NiTemplateId.h"
#include "engine/system/NiFixedString.h"

// Forward declarations are enough, since these types appear below only as pointers and references;
// their headers stay out of whatever includes this one.
class NiExternalAssetDispatcher;
class NiColor;
class NiColorA;
class NiEntityErrorInterface;
class NiEntityInterface;
class NiMatrix3;
class NiObject;
class NiPoint2;
class NiPoint3;
class NiQuaternion;
struct NiRenderContext;

// Names appended in order; duplicates stay.
using PropertyNameList = std::vector<NiFixedString>;

// Where a call has both a bool result and a bool out-value, the result says whether the question
// could be answered and the out-value is the answer. IsPropertyReadOnly, for example, returns true
// with value false for a known, writable property.
class NiPropertyInterface {
 public:
  // The interface has no data of its own, so a count must live in the class that implements this
  // pair.
  virtual void Retain() = 0;
  virtual void Release() = 0;
  virtual NiFixedString GetInterfaceKind() = 0;
  // For the plane, portal and room components this is the name their creator is registered under,
  // such as "NiPlaneComponent", while GetName gives the shorter "Plane".
  virtual NiFixedString GetTypeName() = 0;
  virtual NiTemplateId GetTemplateId() = 0;
  virtual bool SetTemplateId(const NiTemplateId& id) = 0;
  // True where SetTemplateId refuses every id: the class's id is fixed.
  virtual bool HasFixedTemplateId() const { return false; }
  virtual NiFixedString GetName() = 0;
  virtual bool SetName(const NiFixedString& name) = 0;
  virtual bool HasAnimation();
  virtual void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                           NiExternalAssetDispatcher* store) = 0;
  virtual void AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface* errors) = 0;
  // Adds to the caller's list without clearing it, so one list can gather names from several
  // objects; ContainsName tells whether a name is already there.
  virtual void GetPropertyNames(PropertyNameList& names) = 0;
  virtual bool CanRevertProperty(const NiFixedString& name, bool& canRevert) = 0;
  virtual bool RevertProperty(const NiFixedString& name) = 0;
  virtual bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) = 0;
  virtual bool CanAddProperties();
  // All five arguments have the same type, so a swapped pair still compiles: keep to the order
  // name, display name, type, semantic type, description.
  virtual bool AddProperty(const NiFixedString& name, const NiFixedString& displayName,
                           const NiFixedString& propertyType, const NiFixedString& semanticType,
                           const NiFixedString& description);
  virtual bool SetCollectionFlag(const NiFixedString& name, bool collection);
  virtual bool RemoveProperty(const NiFixedString& name);
  virtual bool GetDisplayName(const NiFixedString& name, NiFixedString& value) = 0;
  virtual bool SetDisplayName(const NiFixedString& name, const NiFixedString& value) = 0;
  virtual bool GetPropertyType(const NiFixedString& name, NiFixedString& value) = 0;
  virtual bool SetPropertyType(const NiFixedString& name, const NiFixedString& value) = 0;
  virtual bool GetSemanticType(const NiFixedString& name, NiFixedString& value) = 0;
  virtual bool SetSemanticType(const NiFixedString& name, const NiFixedString& value) = 0;
  virtual bool GetDescription(const NiFixedString& name, NiFixedString& value) = 0;
  virtual bool SetDescription(const NiFixedString& name, const NiFixedString& value) = 0;
  virtual bool GetCategory(const NiFixedString& name, NiFixedString& value) = 0;
  // This answer and the next one decide the default IsPropertySaved, so changing either also
  // changes what counts as saved.
  virtual bool IsPropertyReadOnly(const NiFixedString& name, bool& value) = 0;
  virtual bool IsPropertyOwn(const NiFixedString& name, bool& value) = 0;
  // Own and not read-only, from the object's own two answers.
  virtual bool IsPropertySaved(const NiFixedString& name, bool& value);
  virtual bool IsPropertyInheritable(const NiFixedString& name, bool& value) = 0;
  virtual bool IsAssetPathProperty(const NiFixedString& name, uint32_t index, bool& value) = 0;
  // Goes with the index of the accessors: the elements of a collection run from 0 to count - 1.
  virtual bool GetElementCount(const NiFixedString& name, uint32_t& count) = 0;
  virtual bool IsCollection(const NiFixedString& name, bool& value) = 0;

  // What an index past the end does is up to the class: NiRoomComponent returns true with null,
  // and NiPortalComponent ignores the index.
  virtual bool GetRawData(const NiFixedString& name, void*& data, size_t& size, uint32_t index);
  virtual bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index);
  virtual bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index);
  virtual bool GetColorA(const NiFixedString& name, NiColorA& value, uint32_t index);
  virtual bool GetColor(const NiFixedString& name, NiColor& value, uint32_t index);
  virtual bool GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index);
  virtual bool GetQuaternion(const NiFixedString& name, NiQuaternion& value, uint32_t index);
  virtual bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index);
  virtual bool GetPoint2(const NiFixedString& name, NiPoint2& value, uint32_t index);
  virtual bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index);
  virtual bool GetUnsignedShort(const NiFixedString& name, uint16_t& value, uint32_t index);
  virtual bool GetShort(const NiFixedString& name, int16_t& value, uint32_t index);
  virtual bool GetUnsignedInt(const NiFixedString& name, uint32_t& value, uint32_t index);
  virtual bool GetInt(const NiFixedString& name, int32_t& value, uint32_t index);
  virtual bool GetBool(const NiFixedString& name, bool& value, uint32_t index);
  virtual bool GetFloat(const NiFixedString& name, float& value, uint32_t index);

  virtual bool SetRawData(const NiFixedString& name, const void* data, size_t size, uint32_t index);
  // The room and portal components borrow the entity and watch it, so storing it in them does not
  // keep it alive.
  virtual bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index);
  virtual bool SetObjectPointer(const NiFixedString& name, NiObject* value, uint32_t index);
  virtual bool SetColorA(const NiFixedString& name, const NiColorA& value, uint32_t index);
  virtual bool SetColor(const NiFixedString& name, const NiColor& value, uint32_t index);
  virtual bool SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index);
  virtual bool SetQuaternion(const NiFixedString& name, const NiQuaternion& value, uint32_t index);
  virtual bool SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index);
  virtual bool SetPoint2(const NiFixedString& name, const NiPoint2& value, uint32_t index);
  virtual bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index);
  virtual bool SetUnsignedShort(const NiFixedString& name, uint16_t value, uint32_t index);
  virtual bool SetShort(const NiFixedString& name, int16_t value, uint32_t index);
  virtual bool SetUnsignedInt(const NiFixedString& name, uint32_t value, uint32_t index);
  virtual bool SetInt(const NiFixedString& name, int32_t value, uint32_t index);
  virtual bool SetBool(const NiFixedString& name, bool value, uint32_t index);
  virtual bool SetFloat(const NiFixedString& name, float value, uint32_t index);

  // Virtual, so deleting through this base runs the concrete class's destructor, which in the room
  // and portal components stops their listening.
  virtual ~NiPropertyInterface() = default;

  // For NiPointer.
  void IncRefCount() { Retain(); }
  // Not virtual: a class changes its counting in Retain and Release, and NiPointer follows.
  void DecRefCount() { Release(); }
};

// True when the list holds the handle.
bool ContainsName(const PropertyNameList& names, const NiFixedString& name);
