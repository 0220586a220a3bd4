/*
 * Declares an entity that keeps its identity, master and maker attributes in its own members and
 * draws its properties from components. The small accessors work straight on those members, while
 * Forward takes a pointer to a property method and tries it on the components in list order until
 * one returns true. That order is therefore part of the entity's behaviour: of two components that
 * know the same name, the earlier hides the later. Components and master are held by counted
 * pointers, and the entity's own life hangs on the count in NiRefObject.
 */
#pragma once
// The entity class: a name, a template id, an optional master, a hidden flag,
// the maker's six attributes and an ordered list of components, whose
// properties it answers as its own (the first component that knows a name
// answers it).
#include <utility>
#include <vector>

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiGeneralEntity : public NiRefObject, public NiEntityInterface {
 public:
  static NiFixedString CLASS_NAME;  // "NiGeneralEntity"
  static void CreateNames();
  static void ReleaseNames();

  // As the factory makes it: no name, texts null.
  NiGeneralEntity() = default;
  // As Clone makes it: the maker's texts at their defaults.
  NiGeneralEntity(const NiFixedString& name, const NiTemplateId& id, uint32_t componentCapacity);
  ~NiGeneralEntity() override;

  // Code that holds only the interface shares one count with code that holds the object itself, so
  // the entity has a single lifetime whichever base a reference came through.
  void Retain() override { IncRefCount(); }
  void Release() override { DecRefCount(); }
  using NiRefObject::DecRefCount;
  using NiRefObject::IncRefCount;
  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return m_templateId; }
  bool SetTemplateId(const NiTemplateId& id) override;
  NiFixedString GetName() override { return m_name; }
  bool SetName(const NiFixedString& name) override;
  bool HasAnimation() override;
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  void AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface* errors) override;
  void GetPropertyNames(PropertyNameList& names) override;
  bool CanRevertProperty(const NiFixedString& name, bool& canRevert) override;
  bool RevertProperty(const NiFixedString& name) override;
  bool MakePropertyOwn(const NiFixedString& name, bool& madeOwn) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override;
  bool SetDisplayName(const NiFixedString& name, const NiFixedString& value) override;
  bool GetPropertyType(const NiFixedString& name, NiFixedString& value) override;
  bool SetPropertyType(const NiFixedString& name, const NiFixedString& value) override;
  bool GetSemanticType(const NiFixedString& name, NiFixedString& value) override;
  bool SetSemanticType(const NiFixedString& name, const NiFixedString& value) override;
  bool GetDescription(const NiFixedString& name, NiFixedString& value) override;
  bool SetDescription(const NiFixedString& name, const NiFixedString& value) override;
  bool GetCategory(const NiFixedString& name, NiFixedString& value) override;
  // Two answers come back: the return value tells whether the name is known, and value holds the
  // flag. NiInheritedTransformationComponent, for one, returns false for an unknown name and
  // leaves value untouched, so test the return before reading value.
  bool IsPropertyReadOnly(const NiFixedString& name, bool& value) override;
  bool IsPropertyOwn(const NiFixedString& name, bool& value) override;
  bool IsPropertySaved(const NiFixedString& name, bool& value) override;
  bool IsPropertyInheritable(const NiFixedString& name, bool& value) override;
  bool IsAssetPathProperty(const NiFixedString& name, uint32_t index, bool& value) override;
  bool GetElementCount(const NiFixedString& name, uint32_t& count) override;
  bool IsCollection(const NiFixedString& name, bool& value) override;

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

  NiEntityInterface* Clone(const NiFixedString& newName, bool inherit) override;
  NiEntityInterface* GetMaster() override { return m_master; }
  void SetMaster(NiEntityInterface* master) override;
  bool IsHidden() override { return m_hidden; }
  // Only stores the flag; no component is told of the change.
  void SetHidden(bool hidden) override { m_hidden = hidden; }
  // From here to SetRandomAni the attributes are read and written directly, not searched for among
  // the components. The setters report nothing and take any value, an empty text included.
  NiFixedString GetObjectType() override { return m_objectType; }
  void SetObjectType(const NiFixedString& value) override { m_objectType = value; }
  bool GetUsePhysX() override { return m_usePhysX; }
  void SetUsePhysX(bool value) override { m_usePhysX = value; }
  NiFixedString GetPostfixTexture() override { return m_postfixTexture; }
  void SetPostfixTexture(const NiFixedString& value) override { m_postfixTexture = value; }
  NiFixedString GetAlphaGroup() override { return m_alphaGroup; }
  void SetAlphaGroup(const NiFixedString& value) override { m_alphaGroup = value; }
  NiFixedString GetOptimization() override { return m_optimization; }
  void SetOptimization(const NiFixedString& value) override { m_optimization = value; }
  bool GetRandomAni() override { return m_randomAni; }
  void SetRandomAni(bool value) override { m_randomAni = value; }
  bool AlwaysTrue() override { return true; }
  bool AddComponent(NiComponentInterface* component, bool check) override;
  // Counts list positions, so a null entry, which Forward skips, would be counted as well.
  uint32_t GetComponentCount() override { return static_cast<uint32_t>(m_components.size()); }
  // The index is a position in the same order that Forward follows; the list's positions run from
  // 0 to GetComponentCount() - 1.
  NiComponentInterface* GetComponentAt(uint32_t index) override;
  NiComponentInterface* FindComponentByTemplateId(const NiTemplateId& id) override;
  bool RemoveComponent(NiComponentInterface* component, bool check) override;
  bool RemoveComponentAt(uint32_t index, bool check) override;
  void RemoveAllComponents() override;
  bool IsComponentProperty(const NiFixedString& name, bool& value) override;
  // Replaces the counted reference and does nothing else: no component or property is touched
  // here.
  void StoreMaster(NiEntityInterface* master) override { m_master = master; }

 private:
  // The first component that answers true.
  template <typename... Params, typename... Args>
  bool Forward(bool (NiPropertyInterface::*operation)(Params...), Args&&... args) {
    // The arguments go on as plain lvalues, not through std::forward, because the same ones serve
    // each component in turn; a value moved into the first call could reach the second one empty.
    // Output references lead straight to the caller's variable. The operation must not add or
    // remove components of this entity, since that could invalidate the running loop.
    for (NiComponentInterface* component : m_components)
      if (component && (component->*operation)(args...)) return true;
    // Reached when no component answered, an empty list included. A refusal counts as no answer
    // too: NiInheritedTransformationComponent returns false from SetFloat while its scale is
    // inherited, so the search moves on to the components after it.
    return false;
  }
  void RemovePosition(uint32_t index);

  // With two components that both know "Scale", the one at position 0 is asked first and the one
  // at 1 only if that returns false, so reordering the list can change what the entity answers.
  std::vector<NiPointer<NiComponentInterface>> m_components;
  NiFixedString m_name;
  // A counted reference, so the master lives at least as long as the entities that point to it. A
  // chain of masters must not lead back to its start, or the counts in the ring would never reach
  // zero.
  NiPointer<NiEntityInterface> m_master;
  bool m_hidden = false;
  NiTemplateId m_templateId;
  NiFixedString m_objectType;
  bool m_usePhysX = false;
  NiFixedString m_postfixTexture;
  NiFixedString m_optimization;
  NiFixedString m_alphaGroup;
  bool m_randomAni = false;
};
