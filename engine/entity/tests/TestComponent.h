/*
 * Answers the component interface from plain members, so a test can drive it through the interface
 * and then read the public counters and fields on the object itself. Display name, description and
 * category queries share one private lookup, the semantic type query is the property type query,
 * and the setters for that metadata refuse by returning false. The two bases meet in Retain and
 * Release, which send the interface's reference counting to NiRefObject.
 */
#pragma once
// A component for tests: float properties by name, names it requires, a
// template id, and a master whose values show where it has none of its own.
#include <map>
#include <vector>

#include "engine/entity/NiComponentInterface.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class TestComponent : public NiRefObject, public NiComponentInterface {
 public:
  TestComponent(std::vector<const char*> names, std::vector<const char*> required = {}, uint8_t idByte = 0);

  // References taken through the interface land on the count that NiRefObject keeps, so an object
  // held through both bases has one lifetime.
  void Retain() override { NiRefObject::IncRefCount(); }
  void Release() override { NiRefObject::DecRefCount(); }
  using NiRefObject::DecRefCount;
  using NiRefObject::IncRefCount;
  NiFixedString GetTypeName() override { return "TestComponent"; }
  NiTemplateId GetTemplateId() override { return m_id; }
  bool SetTemplateId(const NiTemplateId& id) override;
  NiFixedString GetName() override { return m_name; }
  bool SetName(const NiFixedString& name) override;
  void UpdateFrame(NiPropertyInterface* parent, float, NiEntityErrorInterface*, NiExternalAssetDispatcher*) override;
  // The context and the error interface are not touched; a call leaves no trace but the count.
  void AddToVisibleSet(NiRenderContext&, NiEntityErrorInterface*) override { ++visibleCalls; }
  void GetPropertyNames(PropertyNameList& names) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString& name) override;
  bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override { return Known(name, value); }
  // Returns false whatever the name, known or not, so a caller sees a refused change.
  bool SetDisplayName(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetPropertyType(const NiFixedString& name, NiFixedString& value) override;
  bool SetPropertyType(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetSemanticType(const NiFixedString& name, NiFixedString& value) override {
    return GetPropertyType(name, value);
  }
  bool SetSemanticType(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetDescription(const NiFixedString& name, NiFixedString& value) override { return Known(name, value); }
  bool SetDescription(const NiFixedString&, const NiFixedString&) override { return false; }
  bool GetCategory(const NiFixedString& name, NiFixedString& value) override { return Known(name, value); }
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool IsPropertyOwn(const NiFixedString& name, bool& value) override;
  bool IsPropertyInheritable(const NiFixedString& name, bool& value) override;
  bool IsAssetPathProperty(const NiFixedString& name, uint32_t, bool& value) override;
  bool GetElementCount(const NiFixedString& name, uint32_t& count) override;
  bool IsCollection(const NiFixedString& name, bool& value) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;
  NiComponentInterface* Clone(bool inherit) override;
  NiComponentInterface* GetMaster() override { return m_master; }
  void SetMaster(NiComponentInterface* master) override { m_master = master; }
  void GetRequiredPropertyNames(PropertyNameList& names) override;

  int updates = 0;
  int visibleCalls = 0;
  // A raw pointer without a reference: compare it, but do not follow it once the parent may be
  // gone.
  NiPropertyInterface* lastParent = nullptr;
  bool readOnly = false;

 private:
  bool Knows(const NiFixedString& name) const;
  bool Known(const NiFixedString& name, NiFixedString& value);

  std::vector<NiFixedString> m_names;
  std::vector<NiFixedString> m_required;
  // The map orders its keys by address, not by characters, so a lookup must use the very pointer
  // the value was stored under; equal text at another address is another key.
  std::map<const char*, float> m_own;
  NiTemplateId m_id;
  NiFixedString m_name;
  // Holds a reference, so a master stays alive until SetMaster replaces it or this component goes.
  NiPointer<NiComponentInterface> m_master;
};
