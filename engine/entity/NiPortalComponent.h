#pragma once
// The maker's portal: the room entity it leads into, a borrowed pointer
// (forgotten when the entity goes). Needs a plane component's "PlaneSize".
// Registered by the client, not the library.
#include "engine/entity/NiEntityListener.h"
#include "engine/entity/NiFixedPropertyComponent.h"

class NiPortalComponent : public NiFixedPropertyComponent, public NiEntityListener {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, ROOM, PLANE_SIZE;
  static const NiTemplateId TEMPLATE_ID;
  static void RegisterPortalComponent();
  static void ReleasePortalComponentNames();

  ~NiPortalComponent() override { StopListening(); }

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  // The index plays no part.
  bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) override;
  bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) override;
  // Same flags and target room.
  NiComponentInterface* Clone(bool inherit) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override { names.push_back(PLANE_SIZE); }
  void EntityGone(NiEntityInterface* entity) override;

  NiEntityInterface* GetTargetRoom() const { return m_room; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;

 private:
  uint8_t m_flags = 0;
  NiEntityInterface* m_room = nullptr;
};
