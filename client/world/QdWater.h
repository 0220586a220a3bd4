#pragma once
// The settings of a map's water surfaces and the per-frame constants of the
// water shader. The world holds no water object in this client (its
// WATER_SETTING element is passed over and no surface is drawn); this is
// what the hooks of the world and the scene drawers would use.
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class NiCamera;
class NiGeometry;
class NiRenderer;
class NiRenderTargetGroup;
class NiTexture;
class TiXmlElement;

class QdWater {
 public:
  struct SWaterSurface {
    NiPointer<NiGeometry> spGeometry;
    float afReflectTexTransform[16] = {};
    float fSpeed = 0.7f;
    float fWaveSize = 0.05f;
    float fReflect = 0.3f;
    float fWaveHeight = 0.35f;
    float fDetailDensity = 0.2f;
  };

  QdWater();
  ~QdWater();
  QdWater(const QdWater&) = delete;
  QdWater& operator=(const QdWater&) = delete;

  // A water geometry of the scene, named.
  void AddSurface(NiGeometry* geometry);
  // Applies the WATER children of a WATER_SETTING element to the surfaces of
  // their NAME; a WATER naming no surface ends the reading.
  void SetWaterInfoFromXML(const TiXmlElement* element);
  // Sets the frame's constants and draws the surfaces; nothing without
  // surfaces or while the water's own reflection is drawn.
  void Render(NiRenderer* renderer, const NiCamera* camera, float frameTime);
  // Releases the render targets and textures and forgets the surfaces.
  void Clear();

  const std::vector<SWaterSurface>& GetSurfaces() const { return m_kSurfaces; }
  float GetWaterTime() const { return m_fWaterTime; }

 private:
  SWaterSurface* FindSurface(const char* name);

  std::vector<SWaterSurface> m_kSurfaces;
  float m_fWaterTime = 0.0f;
  bool m_bReflecting = false;
  NiPointer<NiTexture> m_spReflectTexture;
  NiPointer<NiRenderTargetGroup> m_spReflectTarget;
  NiPointer<NiTexture> m_spBumpTexture;
  NiPointer<NiTexture> m_spBumpTexture2;
};
