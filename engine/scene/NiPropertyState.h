#pragma once
// The render properties in effect for an object: one property per type,
// built from the parent's state and the object's own properties.
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiAlphaProperty;
class NiDitherProperty;
class NiFogProperty;
class NiMaterialProperty;
class NiRendererSpecificProperty;
class NiShadeProperty;
class NiSpecularProperty;
class NiStencilProperty;
class NiTexturingProperty;
class NiVertexColorProperty;
class NiWireframeProperty;
class NiZBufferProperty;

class NiPropertyState : public NiRefObject {
 public:
  // Every slot holds its type's default instance.
  NiPropertyState();
  NiPropertyState(const NiPropertyState& kOther);
  NiPropertyState& operator=(const NiPropertyState& kOther);
  ~NiPropertyState() override;

  // Stores the property in the slot of its type; null changes nothing.
  void SetProperty(NiProperty* pkProperty);
  NiProperty* GetProperty(uint32_t uiType) const;
  // The property of one slot, typed by its kind.
  NiAlphaProperty* GetAlpha() const;
  NiDitherProperty* GetDither() const;
  NiFogProperty* GetFog() const;
  NiMaterialProperty* GetMaterial() const;
  NiRendererSpecificProperty* GetRendererSpecific() const;
  NiShadeProperty* GetShade() const;
  NiSpecularProperty* GetSpecular() const;
  NiStencilProperty* GetStencil() const;
  NiTexturingProperty* GetTexturing() const;
  NiVertexColorProperty* GetVertexColor() const;
  NiWireframeProperty* GetWireframe() const;
  NiZBufferProperty* GetZBuffer() const;
  // Copies the twelve properties, type 0 first, and returns 12.
  uint32_t GetProperties(NiProperty* apkProperties[NiProperty::MAX_TYPES]) const;

 private:
  NiPointer<NiProperty> m_aspProperties[NiProperty::MAX_TYPES];
};
