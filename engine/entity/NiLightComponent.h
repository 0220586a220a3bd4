#pragma once
// Turns an entity into an engine light of its "Light Type", with the light's
// settings as properties, the nodes of its affected entities as the light's
// affected nodes, placed at the entity's transform. The light is the
// entity's "Scene Root Pointer". Affected entities are borrowed and
// forgotten when they go.
#include <vector>

#include "engine/entity/NiEntityListener.h"
#include "engine/entity/NiFixedPropertyComponent.h"
#include "engine/scene/NiLight.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"

class NiLightComponent : public NiFixedPropertyComponent, public NiEntityListener {
 public:
  static NiFixedString CLASS_NAME, COMPONENT_NAME;
  static NiFixedString LIGHT_TYPE, DIMMER, AMBIENT, DIFFUSE, SPECULAR, CONSTANT, LINEAR, QUADRATIC, OUTER_ANGLE,
      INNER_ANGLE, EXPONENT, AFFECTED_ENTITIES, DIRECTION, SPOT_ANGLE;
  static NiFixedString AMBIENT_TYPE, DIRECTIONAL_TYPE, POINT_TYPE, SPOT_TYPE;
  static const NiTemplateId TEMPLATE_ID;
  // The affected-entity list is 16-bit: indices whose growth would pass it
  // are refused.
  static constexpr uint32_t GROWTH = 8;
  static constexpr uint32_t MAX_ELEMENTS = 0xFFFF;
  static void CreateNames();
  static void ReleaseNames();

  NiLightComponent() : m_type(SPOT_TYPE) {}
  ~NiLightComponent() override { StopListening(); }

  NiFixedString GetTypeName() override { return CLASS_NAME; }
  NiTemplateId GetTemplateId() override { return TEMPLATE_ID; }
  NiFixedString GetName() override { return COMPONENT_NAME; }
  void UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                   NiExternalAssetDispatcher* store) override;
  bool GetDisplayName(const NiFixedString& name, NiFixedString& value) override;
  bool GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) override;
  bool GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) override;
  bool GetColor(const NiFixedString& name, NiColor& value, uint32_t index) override;
  bool GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) override;
  bool GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) override;
  bool GetFloat(const NiFixedString& name, float& value, uint32_t index) override;
  bool SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) override;
  bool SetColor(const NiFixedString& name, const NiColor& value, uint32_t index) override;
  // Only the four light types; another type drops the light.
  bool SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) override;
  // Also "Spot Angle": the outer angle, with the inner one 0.
  bool SetFloat(const NiFixedString& name, float value, uint32_t index) override;
  // The settings and affected entities; the clone builds its own light.
  NiComponentInterface* Clone(bool inherit) override;
  void GetRequiredPropertyNames(PropertyNameList& names) override;
  void EntityGone(NiEntityInterface* entity) override;

  NiLight* GetLight() const { return m_light; }
  // The affected-entity array as stored: its size counts the null entries
  // inside it, and an index past it gives null.
  uint32_t GetAffectedEntityCount() const { return static_cast<uint32_t>(m_entities.size()); }
  NiEntityInterface* GetAffectedEntityAt(uint32_t index) const {
    return index < m_entities.size() ? m_entities[index] : nullptr;
  }

 protected:
  const std::vector<NiPropertyInfo>& Properties() const override;
  uint32_t ElementCount(const NiFixedString& name) const override;

 private:
  float* FloatField(const NiFixedString& name);
  NiColor* ColorField(const NiFixedString& name);
  bool BuildLight(NiPropertyInterface* parent, NiEntityErrorInterface* errors);
  void WriteSettings();
  // True when every affected entity answered its scene root.
  bool AttachAffectedNodes();
  void TrimEntities();

  bool m_invalidReported = false;
  bool m_settingsChanged = false;
  bool m_entitiesChanged = false;
  NiFixedString m_type;
  float m_dimmer = 1.0f;
  NiColor m_ambient{0, 0, 0};
  NiColor m_diffuse{1, 1, 1};
  NiColor m_specular{1, 1, 1};
  float m_constant = 1.0f;
  float m_linear = 0.0f;
  float m_quadratic = 0.0f;
  float m_outerAngle = 22.5f;
  float m_innerAngle = 21.5f;
  float m_exponent = 1.0f;
  std::vector<NiEntityInterface*> m_entities;
  NiPointer<NiLight> m_light;
};
