/*
 * Holds one counted reference per property type, in an array indexed by type number. A new state
 * starts from the defaults registered with NiProperty, SetProperty then replaces single slots, and
 * the typed getters read them back. Changes to the alpha slot are also reported to NiAlphaChanges:
 * construction and assignment report without comparing, SetProperty only when the alpha property
 * really differs.
 */
#include "engine/scene/NiPropertyState.h"

#include "engine/scene/NiAlphaChanges.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"

// A new state may take the place of one that died: what was kept from the
// old one's alpha must not pass for the new one's.
NiPropertyState::NiPropertyState() {
  // A type whose default has not been set, or was released, leaves its slot null, so defaults must
  // be registered before states are built. Defaults registered later do not reach this state.
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspProperties[i] = NiProperty::GetDefault(i);
  NiAlphaChanges::Note();
}

// NiRefObject cannot be copied, so the base is built afresh: the copy has its own reference count,
// starting at 0, and adds one to the live object count. The slots and the alpha note come from the
// assignment.
NiPropertyState::NiPropertyState(const NiPropertyState& kOther) : NiRefObject() { *this = kOther; }

NiPropertyState& NiPropertyState::operator=(const NiPropertyState& kOther) {
  // Only the pointers are copied. Both states then share the same property objects, so a change
  // inside one of those objects shows in both.
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspProperties[i] = kOther.m_aspProperties[i];
  NiAlphaChanges::Note();
  return *this;
}

NiPropertyState::~NiPropertyState() {
  for (uint32_t i = NiProperty::MAX_TYPES; i-- > 0;) m_aspProperties[i] = nullptr;
}

void NiPropertyState::SetProperty(NiProperty* pkProperty) {
  if (pkProperty && pkProperty->GetPropertyType() < NiProperty::MAX_TYPES) {
    // This is a reference to the slot itself, so the comparison below sees the old property and
    // the assignment at the end replaces it.
    NiPointer<NiProperty>& rspSlot = m_aspProperties[pkProperty->GetPropertyType()];
    if (pkProperty->GetPropertyType() == NiProperty::ALPHA && rspSlot != pkProperty) NiAlphaChanges::Note();
    rspSlot = pkProperty;
  }
}

NiProperty* NiPropertyState::GetProperty(uint32_t uiType) const {
  return uiType < NiProperty::MAX_TYPES ? static_cast<NiProperty*>(m_aspProperties[uiType]) : nullptr;
}

// The typed getters cast without a check. They rely on each property reporting the type number of
// its real class, since SetProperty files it under that number. An empty slot gives null.
NiAlphaProperty* NiPropertyState::GetAlpha() const { return static_cast<NiAlphaProperty*>(GetProperty(NiProperty::ALPHA)); }
NiDitherProperty* NiPropertyState::GetDither() const { return static_cast<NiDitherProperty*>(GetProperty(NiProperty::DITHER)); }
NiFogProperty* NiPropertyState::GetFog() const { return static_cast<NiFogProperty*>(GetProperty(NiProperty::FOG)); }
NiMaterialProperty* NiPropertyState::GetMaterial() const { return static_cast<NiMaterialProperty*>(GetProperty(NiProperty::MATERIAL)); }
NiRendererSpecificProperty* NiPropertyState::GetRendererSpecific() const { return static_cast<NiRendererSpecificProperty*>(GetProperty(NiProperty::RENDERER_SPECIFIC)); }
NiShadeProperty* NiPropertyState::GetShade() const { return static_cast<NiShadeProperty*>(GetProperty(NiProperty::SHADE)); }
NiSpecularProperty* NiPropertyState::GetSpecular() const { return static_cast<NiSpecularProperty*>(GetProperty(NiProperty::SPECULAR)); }
NiStencilProperty* NiPropertyState::GetStencil() const { return static_cast<NiStencilProperty*>(GetProperty(NiProperty::STENCIL)); }
NiTexturingProperty* NiPropertyState::GetTexturing() const { return static_cast<NiTexturingProperty*>(GetProperty(NiProperty::TEXTURING)); }
NiVertexColorProperty* NiPropertyState::GetVertexColor() const { return static_cast<NiVertexColorProperty*>(GetProperty(NiProperty::VERTEX_COLOR)); }
NiWireframeProperty* NiPropertyState::GetWireframe() const { return static_cast<NiWireframeProperty*>(GetProperty(NiProperty::WIREFRAME)); }
NiZBufferProperty* NiPropertyState::GetZBuffer() const { return static_cast<NiZBufferProperty*>(GetProperty(NiProperty::ZBUFFER)); }

uint32_t NiPropertyState::GetProperties(NiProperty* apkProperties[NiProperty::MAX_TYPES]) const {
  // The caller's array needs room for 12 pointers. They are plain pointers without a reference of
  // their own, so they stay usable only while this state or another owner holds the properties.
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) apkProperties[i] = m_aspProperties[i];
  return NiProperty::MAX_TYPES;
}
