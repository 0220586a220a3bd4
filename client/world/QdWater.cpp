/*
 * Holds a list of water surfaces with their shader settings and draws them with global shader
 * constants. Surfaces are added first with default settings, then the XML overrides those of the
 * surfaces it names, and each frame Render uploads the values and draws. The lookup by geometry
 * name ties the XML to the surfaces, so a surface added after the reading keeps its defaults.
 */
#include "client/world/QdWater.h"

#include <tinyxml.h>

#include <cstring>

#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTexture.h"

namespace {

void SetWaterConstant(const char* name, const void* data, uint32_t size) {
  NiShaderFactory::SetGlobalValue(name, size, data);
}

}  // namespace

QdWater::QdWater() = default;

QdWater::~QdWater() { Clear(); }

void QdWater::AddSurface(NiGeometry* geometry) {
  SWaterSurface surface;
  surface.spGeometry = geometry;
  m_kSurfaces.push_back(surface);
}

void QdWater::SetWaterInfoFromXML(const TiXmlElement* element) {
  if (element == nullptr) return;
  for (const TiXmlElement* water = element->FirstChildElement(); water != nullptr;
       water = water->NextSiblingElement()) {
    if (std::strcmp(water->Value(), "WATER") != 0) continue;
    // A WATER without a NAME finds no surface either and takes the same error path. Surfaces set
    // by earlier elements keep their new values.
    SWaterSurface* surface = FindSurface(water->Attribute("NAME"));
    if (surface == nullptr) {
      client::AssertLine("QdWater::SetWaterInfoFromXML", __LINE__, "pWaterNode");
      client::Error("QdWater::SetWaterInfoFromXML", "Cannot Find Water Node");
      return;
    }
    // Pairs each attribute name with the field it fills in this surface. Attributes that are
    // absent leave their field alone: with only WATER_SPEED="1.5", fSpeed becomes 1.5 and
    // fWaveSize stays 0.05. The pointers lead into m_kSurfaces, which must not grow while they are
    // in use.
    const struct {
      const char* name;
      float* field;
    } settings[] = {{"WATER_SPEED", &surface->fSpeed},
                    {"WATER_WAVE_SIZE", &surface->fWaveSize},
                    {"WATER_REFLECT", &surface->fReflect},
                    {"WATER_WAVE_HEIGHT", &surface->fWaveHeight},
                    {"WATER_DETAIL_DENSITY", &surface->fDetailDensity}};
    for (const TiXmlAttribute* attr = water->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      if (std::strcmp(attr->Name(), "NAME") == 0) continue;
      bool known = false;
      for (const auto& setting : settings) {
        if (std::strcmp(attr->Name(), setting.name) != 0) continue;
        *setting.field = xmlvalue::ToFloat(attr->Value());
        known = true;
      }
      // An unknown attribute is reported but does not stop the reading of the others.
      if (!known) client::Error("QdWater::SetWaterInfoFromXML", "Unknown attribute name %s", attr->Name());
    }
  }
}

void QdWater::Render(NiRenderer* renderer, const NiCamera* camera, float frameTime) {
  if (m_kSurfaces.empty() || m_bReflecting || camera == nullptr) return;
  // The clock advances only in calls that get past the test above, so the waves stand still while
  // drawing is skipped. Clear does not reset it.
  m_fWaterTime += frameTime;
  const NiPoint3 cameraPos = camera->GetWorldLocation();
  const float cameraValues[3] = {cameraPos.x, cameraPos.y, cameraPos.z};
  SetWaterConstant("g_fCameraPos", cameraValues, sizeof(cameraValues));
  SetWaterConstant("g_fWaterTime", &m_fWaterTime, sizeof(float));
  // The constants are global to the shaders, so each surface's values must be set just before it
  // is drawn; the next surface overwrites them.
  for (SWaterSurface& surface : m_kSurfaces) {
    SetWaterConstant("ReflectTexTransform", surface.afReflectTexTransform, sizeof(surface.afReflectTexTransform));
    SetWaterConstant("g_fWaterSpeed", &surface.fSpeed, sizeof(float));
    SetWaterConstant("g_fWaterWaveSize", &surface.fWaveSize, sizeof(float));
    SetWaterConstant("g_fWaterReflect", &surface.fReflect, sizeof(float));
    SetWaterConstant("g_fWaterWaveHeight", &surface.fWaveHeight, sizeof(float));
    SetWaterConstant("g_fWaterDetailDensity", &surface.fDetailDensity, sizeof(float));
    if (surface.spGeometry) surface.spGeometry->RenderImmediate(renderer);
  }
}

void QdWater::Clear() {
  m_spReflectTexture = nullptr;
  m_spReflectTarget = nullptr;
  m_spBumpTexture = nullptr;
  m_spBumpTexture2 = nullptr;
  m_kSurfaces.clear();
}

QdWater::SWaterSurface* QdWater::FindSurface(const char* name) {
  if (name == nullptr) return nullptr;
  for (SWaterSurface& surface : m_kSurfaces) {
    // The first surface whose name matches wins, so of two geometries with one name only the
    // earlier can be configured.
    if (surface.spGeometry && surface.spGeometry->GetName().Equals(name)) {
      return &surface;
    }
  }
  return nullptr;
}
