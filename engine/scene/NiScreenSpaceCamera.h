#pragma once
// An orthographic camera that owns the screen polygons and screen textures
// drawn with it. Scene files carry only its camera part: the lists are
// filled by the program.
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiScreenPolygon.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiTArray.h"

class NiScreenSpaceCamera : public NiCamera {
  NiDeclareTypeRecord

 public:
  using PolygonArray = NiTObjectArray<NiPointer<NiScreenPolygon>>;
  using TextureArray = NiTObjectArray<NiPointer<NiScreenTexture>>;

  NiScreenSpaceCamera();

  PolygonArray& GetScreenPolygons() { return m_kScreenPolygons; }
  const PolygonArray& GetScreenPolygons() const { return m_kScreenPolygons; }
  TextureArray& GetScreenTextures() { return m_kScreenTextures; }
  const TextureArray& GetScreenTextures() const { return m_kScreenTextures; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  PolygonArray m_kScreenPolygons{5, 5};
  TextureArray m_kScreenTextures{5, 5};
};
