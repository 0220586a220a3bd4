/*
 * Holds the light's settings in plain fields and carries them to the engine light once a frame.
 * Setters store a value and raise a flag; UpdateFrame then builds the light if there is none,
 * writes the settings, attaches the affected nodes and applies the entity's transform, in that
 * order. A new type drops the light, and the next frame builds another and refills it. CreateNames
 * must run before a component is constructed, because the default type and all property lookups
 * use the names it fills.
 */
#include "engine/entity/NiLightComponent.h"

#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityTransform.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiSpotLight.h"

NiFixedString NiLightComponent::CLASS_NAME, NiLightComponent::COMPONENT_NAME, NiLightComponent::LIGHT_TYPE,
    NiLightComponent::DIMMER, NiLightComponent::AMBIENT, NiLightComponent::DIFFUSE, NiLightComponent::SPECULAR,
    NiLightComponent::CONSTANT, NiLightComponent::LINEAR, NiLightComponent::QUADRATIC, NiLightComponent::OUTER_ANGLE,
    NiLightComponent::INNER_ANGLE, NiLightComponent::EXPONENT, NiLightComponent::AFFECTED_ENTITIES,
    NiLightComponent::DIRECTION, NiLightComponent::SPOT_ANGLE, NiLightComponent::AMBIENT_TYPE,
    NiLightComponent::DIRECTIONAL_TYPE, NiLightComponent::POINT_TYPE, NiLightComponent::SPOT_TYPE;
// {D90F2618-E1F0-4D8A-91EF-47E820E87EFE} in memory order.
const NiTemplateId NiLightComponent::TEMPLATE_ID = {
    {0x18, 0x26, 0x0F, 0xD9, 0xF0, 0xE1, 0x8A, 0x4D, 0x91, 0xEF, 0x47, 0xE8, 0x20, 0xE8, 0x7E, 0xFE}};

namespace {

// One list shared by all light components, filled by CreateNames and emptied by ReleaseNames.
std::vector<NiPropertyInfo> g_lightProperties;

// Every name of the class, with its text.
struct NamedText {
  // Points at the static name itself, so the same table serves to fill the names and to clear
  // them.
  NiFixedString* name;
  const char* text;
};

const NamedText NAMES[] = {
    {&NiLightComponent::CLASS_NAME, "NiLightComponent"},
    {&NiLightComponent::COMPONENT_NAME, "Light"},
    {&NiLightComponent::LIGHT_TYPE, "Light Type"},
    {&NiLightComponent::DIMMER, "Dimmer"},
    {&NiLightComponent::AMBIENT, "Color (Ambient)"},
    {&NiLightComponent::DIFFUSE, "Color (Diffuse)"},
    {&NiLightComponent::SPECULAR, "Color (Specular)"},
    {&NiLightComponent::CONSTANT, "Attenuation (Constant)"},
    {&NiLightComponent::LINEAR, "Attenuation (Linear)"},
    {&NiLightComponent::QUADRATIC, "Attenuation (Quadratic)"},
    {&NiLightComponent::OUTER_ANGLE, "Spot Angle (Outer)"},
    {&NiLightComponent::INNER_ANGLE, "Spot Angle (Inner)"},
    {&NiLightComponent::EXPONENT, "Spot Exponent"},
    {&NiLightComponent::AFFECTED_ENTITIES, "Affected Entities"},
    {&NiLightComponent::DIRECTION, "Direction"},
    {&NiLightComponent::SPOT_ANGLE, "Spot Angle"},
    {&NiLightComponent::AMBIENT_TYPE, "Ambient"},
    {&NiLightComponent::DIRECTIONAL_TYPE, "Directional"},
    {&NiLightComponent::POINT_TYPE, "Point"},
    {&NiLightComponent::SPOT_TYPE, "Spot"},
};

// The nodes an entity answers as its scene root; false when it answers none.
template <typename Visit>
bool ForEachRootObject(NiEntityInterface* entity, Visit visit) {
  uint32_t count = 0;
  // An entity that has the property but no elements gives true without a visit.
  if (!entity->GetElementCount(NiEntityNames::SCENE_ROOT_POINTER, count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    // Starts null and the call's result isn't looked at, so a visitor must cope with null.
    NiObject* object = nullptr;
    entity->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, object, i);
    visit(object);
  }
  return true;
}

}  // namespace

void NiLightComponent::CreateNames() {
  // The names come first because the property list below copies them; built earlier, it would hold
  // empty names.
  for (const NamedText& named : NAMES) *named.name = named.text;
  using N = NiEntityNames;
  g_lightProperties = {
      {LIGHT_TYPE, N::STRING, "The type of light.", LIGHT_TYPE},
      {DIMMER, N::FLOAT, "The relative intensity of the light."},
      {AMBIENT, N::COLOR, "The ambient color of the light."},
      {DIFFUSE, N::COLOR, "The diffuse color of the light."},
      {SPECULAR, N::COLOR, "The specular color of the light."},
      {CONSTANT, N::FLOAT, "The constant distance attenuation factor for the light."},
      {LINEAR, N::FLOAT, "The linear distance attenuation factor for the light."},
      {QUADRATIC, N::FLOAT, "The quadratic distance attenuation factor for the light."},
      {OUTER_ANGLE, N::FLOAT,
       "The angle of the spot light's outer cone. Objects outside of this cone will not receive any light from the "
       "spot light."},
      {INNER_ANGLE, N::FLOAT,
       "The angle of the spot light's inner cone. Objects inside of this cone will receive the full contribution "
       "from the spot light."},
      {EXPONENT, N::FLOAT, "The angular attenuation factor for the spot light."},
      {AFFECTED_ENTITIES, N::ENTITY_POINTER, "Entities that the light will affect."},
      {DIRECTION, N::POINT3, "The wold-space direction of the light."},
      {N::SCENE_ROOT_POINTER, N::NIOBJECT_POINTER, nullptr}};
  // These positions count from 0 in the list above: 11 is the affected entities, 12 the direction
  // and 13 the scene root pointer. Inserting or moving an entry means changing them too.
  g_lightProperties[11].collection = true;
  g_lightProperties[12].readOnly = true;
  g_lightProperties[13].readOnly = true;
}

void NiLightComponent::ReleaseNames() {
  g_lightProperties.clear();
  for (const NamedText& named : NAMES) *named.name = NiFixedString();
}

const std::vector<NiPropertyInfo>& NiLightComponent::Properties() const { return g_lightProperties; }

uint32_t NiLightComponent::ElementCount(const NiFixedString& name) const {
  return name == AFFECTED_ENTITIES ? static_cast<uint32_t>(m_entities.size()) : 1;
}

// The parent must supply the transform properties, since UpdateFrame places the light by them.
void NiLightComponent::GetRequiredPropertyNames(PropertyNameList& names) { NiEntityTransform::AddNames(names); }

bool NiLightComponent::GetDisplayName(const NiFixedString& name, NiFixedString& value) {
  if (!Find(name)) return false;
  // The scene root pointer is a known property but answers with an empty display name.
  value = name == NiEntityNames::SCENE_ROOT_POINTER ? NiFixedString() : name;
  return true;
}

// Maps a name to its field for both GetFloat and SetFloat; null means that it is no float setting.
// "Spot Angle" is left out, so it can be set but not read.
float* NiLightComponent::FloatField(const NiFixedString& name) {
  return name == DIMMER        ? &m_dimmer
         : name == CONSTANT    ? &m_constant
         : name == LINEAR      ? &m_linear
         : name == QUADRATIC   ? &m_quadratic
         : name == OUTER_ANGLE ? &m_outerAngle
         : name == INNER_ANGLE ? &m_innerAngle
         : name == EXPONENT    ? &m_exponent
                               : nullptr;
}

NiColor* NiLightComponent::ColorField(const NiFixedString& name) {
  return name == AMBIENT ? &m_ambient : name == DIFFUSE ? &m_diffuse : name == SPECULAR ? &m_specular : nullptr;
}

bool NiLightComponent::GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) {
  if (name != AFFECTED_ENTITIES) return false;
  // An index past the end still succeeds, with null; only another property name fails.
  value = index < m_entities.size() ? m_entities[index] : nullptr;
  return true;
}

bool NiLightComponent::GetObjectPointer(const NiFixedString& name, NiObject*& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::NIOBJECT_POINTER, index)) return false;
  // Null until UpdateFrame has built the light, and again after a change of type.
  value = m_light;
  return true;
}

bool NiLightComponent::GetColor(const NiFixedString& name, NiColor& value, uint32_t index) {
  NiColor* field = index == 0 ? ColorField(name) : nullptr;
  if (!field) return false;
  value = *field;
  return true;
}

bool NiLightComponent::GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  // The direction is the first column of the light's world rotation. Without a light the answer is
  // a zero vector, so callers can't count on unit length.
  value = m_light ? m_light->GetWorldRotate().GetCol(0) : NiPoint3(0, 0, 0);
  return true;
}

bool NiLightComponent::GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::STRING, index)) return false;
  value = m_type;
  return true;
}

bool NiLightComponent::GetFloat(const NiFixedString& name, float& value, uint32_t index) {
  float* field = index == 0 ? FloatField(name) : nullptr;
  if (!field) return false;
  value = *field;
  return true;
}

bool NiLightComponent::SetColor(const NiFixedString& name, const NiColor& value, uint32_t index) {
  NiColor* field = index == 0 ? ColorField(name) : nullptr;
  if (!field) return false;
  *field = value;
  // Raised without comparing values; the light itself is written in the next UpdateFrame.
  m_settingsChanged = true;
  return true;
}

bool NiLightComponent::SetFloat(const NiFixedString& name, float value, uint32_t index) {
  if (index != 0) return false;
  // Handled before FloatField, which doesn't know this name. Setting it to 30 gives an outer angle
  // of 30 and an inner one of 0, whatever the inner angle was.
  if (name == SPOT_ANGLE) {
    m_outerAngle = value;
    m_innerAngle = 0;
  } else if (float* field = FloatField(name)) {
    *field = value;
  } else {
    return false;
  }
  m_settingsChanged = true;
  return true;
}

bool NiLightComponent::SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::STRING, index)) return false;
  // Refusing other texts here keeps m_type to values that BuildLight can turn into a light.
  if (value != AMBIENT_TYPE && value != DIRECTIONAL_TYPE && value != POINT_TYPE && value != SPOT_TYPE) return false;
  // Setting the current type again keeps the existing light.
  if (value == m_type) return true;
  m_type = value;
  // No flag is needed here, because BuildLight raises both when it makes the next light.
  m_light = nullptr;
  // A new type gets its own chance to build and to report an error.
  m_invalidReported = false;
  return true;
}

bool NiLightComponent::SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) {
  // Index 65527 passes, as 65527 + 8 is 65535; index 65528 gives 65536 and is refused.
  if (name != AFFECTED_ENTITIES || index + GROWTH > MAX_ELEMENTS) return false;
  // Clearing an entry raises no flag below, so its nodes are detached from the light at once;
  // otherwise they would stay lit. Replacing one entity by another is left to AttachAffectedNodes,
  // which starts from an empty list.
  if (m_light && !value && index < m_entities.size() && m_entities[index]) {
    ForEachRootObject(m_entities[index], [this](NiObject* object) {
      if (auto* node = NiDynamicCast<NiNode>(object)) {
        m_light->DetachAffectedNode(node);
        node->UpdateEffects();
      }
    });
  }
  // Leaves room past the index: a first write at 0 reserves 8 entries, so writes at 1 to 7 don't
  // reallocate.
  if (index >= m_entities.capacity()) m_entities.reserve(index + GROWTH);
  // The gap is filled with null: index 3 in an empty list gives four entries, the first three
  // null.
  if (index >= m_entities.size()) m_entities.resize(index + 1, nullptr);
  // Must come before the assignment, while the entry still names the entity watched until now.
  Rewatch(m_entities[index], value);
  m_entities[index] = value;
  TrimEntities();
  if (value) m_entitiesChanged = true;
  return true;
}

// Drops nulls only at the end, so the last entry is never null. Nulls in between stay, because
// removing them would shift the indices of later entities.
void NiLightComponent::TrimEntities() {
  while (!m_entities.empty() && !m_entities.back()) m_entities.pop_back();
}

void NiLightComponent::EntityGone(NiEntityInterface* entity) {
  // Goes through the whole list because an entity may be entered at several indices. A pointer
  // left behind would be called by the next AttachAffectedNodes.
  for (NiEntityInterface*& listed : m_entities)
    if (listed == entity) listed = nullptr;
  TrimEntities();
}

NiComponentInterface* NiLightComponent::Clone(bool) {
  auto* clone = new NiLightComponent;
  clone->m_type = m_type;
  clone->m_dimmer = m_dimmer;
  clone->m_ambient = m_ambient;
  clone->m_diffuse = m_diffuse;
  clone->m_specular = m_specular;
  clone->m_constant = m_constant;
  clone->m_linear = m_linear;
  clone->m_quadratic = m_quadratic;
  clone->m_outerAngle = m_outerAngle;
  clone->m_innerAngle = m_innerAngle;
  clone->m_exponent = m_exponent;
  clone->m_entities = m_entities;
  // The list holds borrowed pointers, so the clone has to watch the entities itself to learn when
  // one goes.
  for (NiEntityInterface* entity : m_entities) clone->Watch(entity);
  return clone;
}

bool NiLightComponent::BuildLight(NiPropertyInterface* parent, NiEntityErrorInterface* errors) {
  // Stays quiet after the first report; otherwise the error would come again every frame.
  if (m_invalidReported) return false;
  if (m_type == AMBIENT_TYPE)
    m_light = new NiAmbientLight;
  else if (m_type == DIRECTIONAL_TYPE)
    m_light = new NiDirectionalLight;
  else if (m_type == POINT_TYPE)
    m_light = new NiPointLight;
  else if (m_type == SPOT_TYPE)
    m_light = new NiSpotLight;
  // UpdateFrame calls this only without a light, so null here means that no type matched.
  if (!m_light) {
    if (errors)
      errors->ReportError("The specified light type is not valid.", m_type, parent ? parent->GetName() : NiFixedString(),
                          LIGHT_TYPE);
    m_invalidReported = true;
    return false;
  }
  // The new light has only its defaults, so settings and nodes must both be written, in this same
  // frame.
  m_settingsChanged = m_entitiesChanged = true;
  m_light->Update(0.0f, true);
  return true;
}

// Needs a light. Each group of setters is followed by one revision step per value set: four for
// the common settings, three for attenuation, three for the spot.
void NiLightComponent::WriteSettings() {
  m_light->SetDimmer(m_dimmer);
  m_light->SetAmbientColor(m_ambient);
  m_light->SetDiffuseColor(m_diffuse);
  m_light->SetSpecularColor(m_specular);
  for (int i = 0; i < 4; ++i) m_light->IncRevisionID();
  if (auto* point = NiDynamicCast<NiPointLight>(static_cast<NiLight*>(m_light))) {
    point->SetConstantAttenuation(m_constant);
    point->SetLinearAttenuation(m_linear);
    point->SetQuadraticAttenuation(m_quadratic);
    for (int i = 0; i < 3; ++i) m_light->IncRevisionID();
  }
  // A separate test, not an else: a light that is both a point and a spot light gets both groups,
  // 4 + 3 + 3 = 10 steps in all.
  if (auto* spot = NiDynamicCast<NiSpotLight>(static_cast<NiLight*>(m_light))) {
    spot->SetSpotAngle(m_outerAngle);
    spot->SetInnerSpotAngle(m_innerAngle);
    spot->SetSpotExponent(m_exponent);
    for (int i = 0; i < 3; ++i) m_light->IncRevisionID();
  }
  m_settingsChanged = false;
}

bool NiLightComponent::AttachAffectedNodes() {
  // The old nodes are copied out first, as detaching empties the light's list. They need
  // UpdateEffects afterwards, even those whose entity is no longer listed, to take note that the
  // light is gone.
  std::vector<NiNode*> previous;
  const NiDynamicEffect::NodeList& nodes = m_light->GetAffectedNodeList();
  for (NiTListIterator pos = nodes.GetHeadPos(); pos; pos = nodes.GetNextPos(pos)) previous.push_back(nodes.Get(pos));
  m_light->DetachAllAffectedNodes();
  for (NiNode* node : previous) node->UpdateEffects();
  bool resolved = true;
  for (NiEntityInterface* entity : m_entities) {
    if (!entity) continue;
    ForEachRootObject(entity, [&](NiObject* object) {
      // A null root makes the result false, so UpdateFrame tries again. An entity without the
      // scene root property doesn't hold things up, nor does a root that is no NiNode; it is just
      // not attached.
      if (!object) resolved = false;
      if (auto* node = NiDynamicCast<NiNode>(object)) {
        m_light->AttachAffectedNode(node);
        node->UpdateEffects();
      }
    });
  }
  return resolved;
}

void NiLightComponent::UpdateFrame(NiPropertyInterface* parent, float time, NiEntityErrorInterface* errors,
                                   NiExternalAssetDispatcher*) {
  if (!m_light && !BuildLight(parent, errors)) return;
  if (m_settingsChanged) WriteSettings();
  // The flag stays up until no root is null, and until then each frame detaches and attaches the
  // whole list again.
  if (m_entitiesChanged && AttachAffectedNodes()) m_entitiesChanged = false;
  // The light is updated only when its transform changed; without a parent it stays where it is.
  if (parent && NiEntityTransform::Apply(*parent, *m_light, errors) == NiEntityTransform::CHANGED)
    m_light->Update(time, true);
}
