#pragma once
// The maker's portal shape: a quad of "PlaneSize" (width, height), shaded by
// how it faces the camera last seen. Registered by the client.
#include "engine/entity/NiShapeComponent.h"
#include "engine/scene/NiTriShape.h"

class NiPlaneComponent : public NiShapeComponent {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME, PLANE_SIZE;
  static const NiTemplateId TEMPLATE_ID;
  static void RegisterPlaneComponent();
  static void ReleasePlaneComponentNames();

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool GetPoint2(const NiFixedString& name, NiPoint2& value, uint32_t index) override;
  bool SetPoint2(const NiFixedString& name, const NiPoint2& value, uint32_t index) override;
  // The same size, nothing built.
  NiComponentInterface* Clone(bool inherit) override;

  float GetWidth() const { return m_width; }
  float GetHeight() const { return m_height; }
  NiTriShape* GetShape() const { return m_shape; }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;
  void RefreshGeometry() override;
  void ResetSize() override { m_width = m_height = 1.0f; }

 private:
  void Build();
  // (d . n + 1) / 2 for the direction towards the camera and the face normal.
  float Shade() const;

  float m_width = 1.0f;
  float m_height = 1.0f;
  NiPointer<NiTriShape> m_shape;
};
