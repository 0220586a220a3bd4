#pragma once
// A component: a set of properties that may build scene-graph objects, part
// of one entity. The join and leave rules are the interface's own.
#include "engine/entity/NiPropertyInterface.h"

class NiComponentInterface : public NiPropertyInterface {
 public:
  NiFixedString GetInterfaceKind() override;
  // A copy with count 0; with inherit it takes this component as its master.
  virtual NiComponentInterface* Clone(bool inherit) = 0;
  virtual NiComponentInterface* GetMaster() = 0;
  virtual void SetMaster(NiComponentInterface* master) = 0;
  virtual void GetRequiredPropertyNames(PropertyNameList& names) = 0;
  // No name shared with the entity and every required name present.
  virtual bool CanJoinEntity(NiEntityInterface* entity);
  // In the entity and none of its names required by a component there.
  virtual bool CanLeaveEntity(NiEntityInterface* entity);
};
