#pragma once
// An entity: a named object whose properties are those of its components,
// with the maker's six attributes and a hidden flag.
#include "engine/entity/NiPropertyInterface.h"

class NiComponentInterface;

class NiEntityInterface : public NiPropertyInterface {
 public:
  NiFixedString GetInterfaceKind() override;
  virtual NiEntityInterface* Clone(const NiFixedString& newName, bool inherit) = 0;
  virtual NiEntityInterface* GetMaster() = 0;
  // Also pairs the components with the master's.
  virtual void SetMaster(NiEntityInterface* master) = 0;
  virtual bool IsHidden() = 0;
  virtual void SetHidden(bool hidden) = 0;
  virtual NiFixedString GetObjectType() = 0;
  virtual void SetObjectType(const NiFixedString& value) = 0;
  virtual bool GetUsePhysX() = 0;
  virtual void SetUsePhysX(bool value) = 0;
  virtual NiFixedString GetPostfixTexture() = 0;
  virtual void SetPostfixTexture(const NiFixedString& value) = 0;
  virtual NiFixedString GetAlphaGroup() = 0;
  virtual void SetAlphaGroup(const NiFixedString& value) = 0;
  virtual NiFixedString GetOptimization() = 0;
  virtual void SetOptimization(const NiFixedString& value) = 0;
  virtual bool GetRandomAni() = 0;
  virtual void SetRandomAni(bool value) = 0;
  virtual bool AlwaysTrue() = 0;
  virtual bool AddComponent(NiComponentInterface* component, bool check) = 0;
  virtual uint32_t GetComponentCount() = 0;
  // Null for an index past the end.
  virtual NiComponentInterface* GetComponentAt(uint32_t index) = 0;
  virtual NiComponentInterface* FindComponentByTemplateId(const NiTemplateId& id) = 0;
  virtual bool RemoveComponent(NiComponentInterface* component, bool check) = 0;
  virtual bool RemoveComponentAt(uint32_t index, bool check) = 0;
  virtual void RemoveAllComponents() = 0;
  virtual bool IsComponentProperty(const NiFixedString& name, bool& value) = 0;
  // The master reference alone, components untouched.
  virtual void StoreMaster(NiEntityInterface* master) = 0;
};
