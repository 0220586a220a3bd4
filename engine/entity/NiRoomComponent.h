#pragma once
// The maker's room: the entities that are its portals and the objects inside
// it, as borrowed pointers (forgotten when an entity goes). Needs a box
// component's "BoxSize". Registered by the client, not the library.
#include <vector>

#include "engine/entity/NiEntityListener.h"
#include "engine/entity/NiFixedPropertyComponent.h"

class NiRoomComponent : public NiFixedPropertyComponent, public NiEntityListener {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, PORTALS, OBJECTS, BOX_SIZE;
  static const NiTemplateId TEMPLATE_ID;
  // Lists are 16-bit: stores at this index and beyond are refused.
  static constexpr uint32_t MAX_ELEMENTS = 0xFFFF;
  static void RegisterRoomComponent();
  static void ReleaseRoomComponentNames();

  ~NiRoomComponent() override { StopListening(); }

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) override;
  bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) override;
  // Same flags, empty lists.
  NiComponentInterface* Clone(bool inherit) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override { names.push_back(BOX_SIZE); }
  void EntityGone(NiEntityInterface* entity) override;

  const std::vector<NiEntityInterface*>& GetPortals() const { return m_portals; }
  const std::vector<NiEntityInterface*>& GetObjects() const { return m_objects; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;
  uint32_t ElementCount(const NiFixedString& name) const override;

 private:
  std::vector<NiEntityInterface*>* List(const NiFixedString& name);

  uint8_t m_flags = 0;
  std::vector<NiEntityInterface*> m_portals;
  std::vector<NiEntityInterface*> m_objects;
};
