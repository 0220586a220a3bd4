#include "engine/scene/NiPropertyState.h"

#include "engine/scene/NiTexturingProperty.h"

NiPropertyState::NiPropertyState() {
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspProperties[i] = NiProperty::GetDefault(i);
}

NiPropertyState::NiPropertyState(const NiPropertyState& kOther) : NiRefObject() { *this = kOther; }

NiPropertyState& NiPropertyState::operator=(const NiPropertyState& kOther) {
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspProperties[i] = kOther.m_aspProperties[i];
  return *this;
}

NiPropertyState::~NiPropertyState() {
  for (uint32_t i = NiProperty::MAX_TYPES; i-- > 0;) m_aspProperties[i] = nullptr;
}

void NiPropertyState::SetProperty(NiProperty* pkProperty) {
  if (pkProperty && pkProperty->GetPropertyType() < NiProperty::MAX_TYPES) {
    m_aspProperties[pkProperty->GetPropertyType()] = pkProperty;
  }
}

NiProperty* NiPropertyState::GetProperty(uint32_t uiType) const {
  return uiType < NiProperty::MAX_TYPES ? static_cast<NiProperty*>(m_aspProperties[uiType]) : nullptr;
}

NiTexturingProperty* NiPropertyState::GetTexturing() const {
  return static_cast<NiTexturingProperty*>(GetProperty(NiProperty::TEXTURING));
}

uint32_t NiPropertyState::GetProperties(NiProperty* apkProperties[NiProperty::MAX_TYPES]) const {
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) apkProperties[i] = m_aspProperties[i];
  return NiProperty::MAX_TYPES;
}
