/*
 * Stores an entity's position, orientation and scale and exposes them as three named properties.
 * CreateNames must run first, as it fills the static names and the property table shared by all
 * instances. Each getter and setter checks name, type and index through FindSingle, then touches
 * one field; on a mismatch it returns false and leaves the value alone.
 */
#include "engine/entity/NiTransformationComponent.h"

#include "engine/entity/NiEntityNames.h"

NiFixedString NiTransformationComponent::CLASS_NAME;
NiFixedString NiTransformationComponent::COMPONENT_NAME;
NiFixedString NiTransformationComponent::TRANSLATION;
NiFixedString NiTransformationComponent::ROTATION;
NiFixedString NiTransformationComponent::SCALE;
// {143E7670-832B-4D02-AEE1-7699649322F2} in memory order.
const NiTemplateId NiTransformationComponent::TEMPLATE_ID = {
    {0x70, 0x76, 0x3E, 0x14, 0x2B, 0x83, 0x02, 0x4D, 0xAE, 0xE1, 0x76, 0x99, 0x64, 0x93, 0x22, 0xF2}};

namespace {
std::vector<NiPropertyInfo> g_transformationProperties;
}

// The table reads the names, so they are assigned first, and those in NiEntityNames must exist
// already.
void NiTransformationComponent::CreateNames() {
  CLASS_NAME = "NiTransformationComponent";
  COMPONENT_NAME = "Transformation";
  TRANSLATION = "Translation";
  ROTATION = "Rotation";
  SCALE = "Scale";
  g_transformationProperties = {
      {TRANSLATION, NiEntityNames::POINT3, "The world-space position of the entity."},
      {ROTATION, NiEntityNames::MATRIX3, "The world-space orientation of the entity."},
      {SCALE, NiEntityNames::FLOAT, "The world-space scale of the entity."},
  };
}

// Empties the table as well as the names, so neither still holds strings when static destructors
// run.
void NiTransformationComponent::ReleaseNames() {
  g_transformationProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &TRANSLATION, &ROTATION, &SCALE}) *name = NiFixedString();
}

// With the scale of 1 set in the class, a new component neither turns nor resizes its entity.
NiTransformationComponent::NiTransformationComponent() { m_rotation.MakeIdentity(); }

const std::vector<NiPropertyInfo>& NiTransformationComponent::Properties() const { return g_transformationProperties; }

bool NiTransformationComponent::GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) {
  // The table has one entry each of MATRIX3, POINT3 and FLOAT, so a match on type already tells
  // which field is meant. A second property of one of these types would need a check of the name
  // as well.
  if (!FindSingle(name, NiEntityNames::MATRIX3, index)) return false;
  value = m_rotation;
  return true;
}

bool NiTransformationComponent::GetPoint3(const NiFixedString& name, NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  value = m_translation;
  return true;
}

bool NiTransformationComponent::GetFloat(const NiFixedString& name, float& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index)) return false;
  value = m_scale;
  return true;
}

bool NiTransformationComponent::SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::MATRIX3, index)) return false;
  m_rotation = value;
  return true;
}

bool NiTransformationComponent::SetPoint3(const NiFixedString& name, const NiPoint3& value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::POINT3, index)) return false;
  m_translation = value;
  return true;
}

bool NiTransformationComponent::SetFloat(const NiFixedString& name, float value, uint32_t index) {
  if (!FindSingle(name, NiEntityNames::FLOAT, index)) return false;
  m_scale = value;
  return true;
}

// The copy has no tie to this component, so later changes to one do not reach the other. A field
// added to the class must be copied here too.
NiComponentInterface* NiTransformationComponent::Clone(bool) {
  auto* clone = new NiTransformationComponent;
  clone->m_translation = m_translation;
  clone->m_rotation = m_rotation;
  clone->m_scale = m_scale;
  return clone;
}
