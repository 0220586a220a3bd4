#pragma once
// Base of the components whose properties are a fixed table: their names,
// types, descriptions and flags come from the table, their values are their
// own, their name and template id are fixed and they have no master.
// Subclasses supply the table, the values and what they build.
#include <vector>

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiPropertyInfo.h"
#include "engine/scene/NiRefObject.h"

class NiFixedPropertyComponent : public NiRefObject, public NiComponentInterface {
 public:
  void Retain() override { NiRefObject::IncRefCount(); }
  void Release() override { NiRefObject::DecRefCount(); }
  using NiRefObject::DecRefCount;
  using NiRefObject::IncRefCount;
  bool SetTemplateId(const NiTemplateId&) override { return false; }
  bool HasFixedTemplateId() const override { return true; }
  bool SetName(const NiFixedString&) override { return false; }
  void UpdateFrame(NiPropertyInterface*, float, NiEntityErrorInterface*, NiExternalAssetDispatcher*) override {}
  void AddToVisibleSet(NiRenderContext&, NiEntityErrorInterface*) override {}
  void GetPropertyNames(PropertyNameList& names) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString&) override { return false; }
  bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override;
  bool SetDisplayName(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetPropertyType(const NiFixedString& name, NiFixedString& value) override;
  bool SetPropertyType(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetSemanticType(const NiFixedString& name, NiFixedString& value) override;
  bool SetSemanticType(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetDescription(const NiFixedString& name, NiFixedString& value) override;
  bool SetDescription(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetCategory(const NiFixedString& name, NiFixedString& value) override;
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool IsPropertyOwn(const NiFixedString& name, bool& value) override;
  bool IsPropertyInheritable(const NiFixedString& name, bool& value) override;
  bool IsAssetPathProperty(const NiFixedString& name, uint32_t index, bool& value) override;
  bool GetElementCount(const NiFixedString& name, uint32_t& count) override;
  bool IsCollection(const NiFixedString& name, bool& value) override;
  NiComponentInterface* GetMaster() override { return nullptr; }
  void SetMaster(NiComponentInterface*) override {}
  void GetRequiredPropertyNames(PropertyNameList&) override {}

 protected:
  virtual const std::vector<NiPropertyInfo>& Properties() const = 0;
  // Elements of a known property; 1 unless it is a collection.
  virtual uint32_t ElementCount(const NiFixedString&) const { return 1; }
  // The table entry of the name, null when the name is not the component's.
  const NiPropertyInfo* Find(const NiFixedString& name) const;
  // MakePropertyOwn on every property, as dropping a master does.
  void MakeEveryPropertyOwn();
  // The name as display name, none for a read-only property.
  bool GetWritableDisplayName(const NiFixedString& name, NiFixedString& value) const;
  // The entry when the name has the type and the index is 0.
  const NiPropertyInfo* FindSingle(const NiFixedString& name, const NiFixedString& type, uint32_t index) const;
};
