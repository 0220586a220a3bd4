#pragma once
// Base of every render property. Each kind has a fixed type number, which is
// its slot in a property state. The core keeps one default instance per type
// for the slots that nobody overrides.
#include <cstdint>

#include "engine/scene/NiObjectNET.h"
#include "engine/system/NiPointer.h"

class NiProperty : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  enum PropertyType : uint32_t {
    ALPHA = 0,
    DITHER = 1,
    FOG = 2,
    MATERIAL = 3,
    RENDERER_SPECIFIC = 4,
    SHADE = 5,
    SPECULAR = 6,
    STENCIL = 7,
    TEXTURING = 8,
    VERTEX_COLOR = 9,
    WIREFRAME = 10,
    ZBUFFER = 11,
    MAX_TYPES = 12
  };

  virtual uint32_t GetPropertyType() const = 0;
  // Updates every controller of the property with the time.
  virtual void RunControllers(float fTime);

  // Files older than 10.0.1.2 carry one combined flag word for the kinds,
  // which the stream keeps as its legacy flags.
  void LoadFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  // A kind's create-default step stores its new default instance here (the
  // previous one of that type is released); its release-default step clears
  // it. Types outside 0 to 11 are ignored.
  static void SetDefault(NiProperty* pkProperty);
  static void ReleaseDefault(uint32_t uiType);
  static NiProperty* GetDefault(uint32_t uiType);

 private:
  static NiPointer<NiProperty> ms_aspDefaults[MAX_TYPES];
};
