#pragma once
// A component whose properties are added at run time, each holding its
// values as element blocks. A master general component supplies every
// property this one has not overridden.
#include <vector>

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiGeneralProperty.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiGeneralComponent : public NiRefObject, public NiComponentInterface {
 public:
  static NiFixedString CLASS_NAME;  // "NiGeneralComponent"
  static void CreateNames();
  static void ReleaseNames();

  NiGeneralComponent() = default;
  ~NiGeneralComponent() override;

  void Retain() override { NiRefObject::IncRefCount(); }
  void Release() override { NiRefObject::DecRefCount(); }
  using NiRefObject::DecRefCount;
  using NiRefObject::IncRefCount;
  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return m_templateId; }
  bool SetTemplateId(const NiTemplateId& id) override;
  NiFixedString GetName() override { return m_name; }
  bool SetName(const NiFixedString& name) override;
  void UpdateFrame(NiPropertyInterface*, float, NiEntityErrorInterface*, NiExternalAssetDispatcher*) override {}
  void AddToVisibleSet(NiRenderContext&, NiEntityErrorInterface*) override {}
  void GetPropertyNames(PropertyNameList& names) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString& name) override;
  bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) override;
  bool CanAddProperties() override { return true; }
  bool AddProperty(const NiFixedString& name, const NiFixedString& displayName, const NiFixedString& propertyType,
                   const NiFixedString& semanticType, const NiFixedString& description) override;
  bool SetCollectionFlag(const NiFixedString& name, bool collection) override;
  bool RemoveProperty(const NiFixedString& name) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override;
  bool SetDisplayName(const NiFixedString& name, const NiFixedString& value) override;
  bool GetPropertyType(const NiFixedString& name, NiFixedString& value) override;
  bool SetPropertyType(const NiFixedString& name, const NiFixedString& value) override;
  bool GetSemanticType(const NiFixedString& name, NiFixedString& value) override;
  bool SetSemanticType(const NiFixedString& name, const NiFixedString& value) override;
  bool GetDescription(const NiFixedString& name, NiFixedString& value) override;
  bool SetDescription(const NiFixedString& name, const NiFixedString& value) override;
  bool GetCategory(const NiFixedString& name, NiFixedString& value) override;
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool IsPropertyOwn(const NiFixedString& name, bool& value) override;
  bool IsPropertyInheritable(const NiFixedString& name, bool& value) override;
  bool IsAssetPathProperty(const NiFixedString& name, uint32_t index, bool& value) override;
  bool GetElementCount(const NiFixedString& name, uint32_t& count) override;
  bool IsCollection(const NiFixedString& name, bool& value) override;

  // Typed access checks the declared type: a value is read or written only
  // through the accessor of its property's type, raw data only for types
  // outside the fifteen (GetRawData shows any element).
  bool GetRawData(const NiFixedString& name, void*& data, size_t& size, uint32_t index) override;
  bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  bool GetColorA(const NiFixedString& name, NiColorA& value, uint32_t index) override;
  bool GetColor(const NiFixedString& name, NiColor& value, uint32_t index) override;
  bool GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) override;
  bool GetQuaternion(const NiFixedString& name, NiQuaternion& value, uint32_t index) override;
  bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) override;
  bool GetPoint2(const NiFixedString& name, NiPoint2& value, uint32_t index) override;
  bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) override;
  bool GetUnsignedShort(const NiFixedString& name, uint16_t& value, uint32_t index) override;
  bool GetShort(const NiFixedString& name, int16_t& value, uint32_t index) override;
  bool GetUnsignedInt(const NiFixedString& name, uint32_t& value, uint32_t index) override;
  bool GetInt(const NiFixedString& name, int32_t& value, uint32_t index) override;
  bool GetBool(const NiFixedString& name, bool& value, uint32_t index) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool SetRawData(const NiFixedString& name, const void* data, size_t size, uint32_t index) override;
  bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) override;
  bool SetObjectPointer(const NiFixedString& name, NiObject* value, uint32_t index) override;
  bool SetColorA(const NiFixedString& name, const NiColorA& value, uint32_t index) override;
  bool SetColor(const NiFixedString& name, const NiColor& value, uint32_t index) override;
  bool SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) override;
  bool SetQuaternion(const NiFixedString& name, const NiQuaternion& value, uint32_t index) override;
  bool SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) override;
  bool SetPoint2(const NiFixedString& name, const NiPoint2& value, uint32_t index) override;
  bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) override;
  bool SetUnsignedShort(const NiFixedString& name, uint16_t value, uint32_t index) override;
  bool SetShort(const NiFixedString& name, int16_t value, uint32_t index) override;
  bool SetUnsignedInt(const NiFixedString& name, uint32_t value, uint32_t index) override;
  bool SetInt(const NiFixedString& name, int32_t value, uint32_t index) override;
  bool SetBool(const NiFixedString& name, bool value, uint32_t index) override;
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;

  NiComponentInterface* Clone(bool inherit) override;
  NiComponentInterface* GetMaster() override { return m_master; }
  // Only general components can be masters; others are taken as null.
  void SetMaster(NiComponentInterface* master) override;
  void GetRequiredPropertyNames(PropertyNameList&) override {}

 private:
  NiGeneralProperty* FindOwn(const NiFixedString& name) const;
  NiGeneralProperty* FindInMaster(const NiFixedString& name) const;
  NiGeneralProperty* Find(const NiFixedString& name) const;
  // The own record, copied from the master first when only it has one.
  NiGeneralProperty* FindForWriting(const NiFixedString& name);
  void RemoveOwn(const NiFixedString& name);
  // The record when it has the type and the index is allowed.
  NiGeneralProperty* Typed(const NiFixedString& name, const NiFixedString& type, uint32_t index, bool writing);
  bool Read(const NiFixedString& name, const NiFixedString& type, uint32_t index, void* out, size_t size);
  bool Write(const NiFixedString& name, const NiFixedString& type, uint32_t index, const void* data, size_t size);

  NiFixedString m_name;
  std::vector<NiPointer<NiGeneralProperty>> m_properties;
  NiPointer<NiGeneralComponent> m_master;
  NiTemplateId m_templateId;
};
