#pragma once
// The maker's room shape: a box of "BoxSize" (x, y, z) with six
// half-transparent faces, each in its own colour. Registered by the client.
#include "engine/entity/NiShapeComponent.h"
#include "engine/scene/NiTriShape.h"

class NiBoxComponent : public NiShapeComponent {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, BOX_SIZE;
  static const NiTemplateId TEMPLATE_ID;
  static void RegisterBoxComponent();
  static void ReleaseBoxComponentNames();

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) override;
  bool SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) override;
  // The same size, nothing built.
  NiComponentInterface* Clone(bool inherit) override;

  const NiPoint3& GetSize() const { return m_size; }
  NiTriShape* GetFace(int index) const { return m_faces[index]; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;
  void RefreshGeometry() override;
  void ResetSize() override { m_size = NiPoint3(1, 1, 1); }

 private:
  void Build();

  NiPoint3 m_size{1, 1, 1};
  NiPointer<NiTriShape> m_faces[6];
};
