#pragma once
// Gives an entity a fixed world transform: "Translation", "Rotation" and
// "Scale", always its own and writable. Other components of the entity read
// them and apply them to what they build.
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class NiTransformationComponent : public NiFixedPropertyComponent {
 public:
  static NiFixedString CLASS_NAME;      // "NiTransformationComponent"
  static NiFixedString COMPONENT_NAME;  // "Transformation"
  static NiFixedString TRANSLATION, ROTATION, SCALE;
  static const NiTemplateId TEMPLATE_ID;
  static void CreateNames();
  static void ReleaseNames();

  NiTransformationComponent();

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  bool GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) override;
  bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) override;
  bool SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) override;
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;
  // The inherit flag is ignored: a copy of the three values.
  NiComponentInterface* Clone(bool inherit) override;

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;

 private:
  NiPoint3 m_translation;
  NiMatrix3 m_rotation;
  float m_scale = 1.0f;
};
