#pragma once
// What the world drawers share: the frame's passes in their fixed order
// (sky, fog distance, water, house, culled world geometry, focus filter,
// view distance, objects, projectiles and trails, weather, texts, the
// immediate passes, the effects runtime, the late focus filter) between the
// scene target and the post effects. The drawers differ in their
// accumulator and culling, and in which passes they run.
#include <cstdint>

#include "client/world/render/DrawBound.h"
#include "client/world/render/SceneCuller.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiPointer.h"

class QdDrawWorld;
class QdRenderer;

namespace Lumvexa::Renderer {

class ScenePassDrawer : public DrawBound {
 public:
  // The far distance the camera is left at after every frame.
  static constexpr float DEFAULT_FAR = 40000.0f;

  bool Draw(float fFrameTime, const DrawFrameInfo& kInfo) override;
  NiAccumulator* GetAccumulator() override { return m_spAccumulator; }
  int32_t GetMode() const override { return m_iMode; }

  OCuller::SceneCuller& GetCuller() { return m_kCuller; }
  // The sum of the triangles of the triangle geometry in the array.
  static uint32_t CountVisibleTriangles(const NiVisibleArray& kVisible);

 protected:
  // The mode is the drawer's kind: 0 legacy, 1 scene, 3 artificial, 4 debug.
  ScenePassDrawer(int32_t iMode, NiAccumulator* pkAccumulator);

  bool IsArtificial() const { return m_iMode == 3; }
  // The world geometry into the accumulator; the legacy drawer batches it.
  virtual void DrawWorldGeometry(QdDrawWorld& kWorld, float fWorldTime);
  // Around the world objects' pass (the legacy drawer's batches).
  virtual void BeginObjectPass() {}
  virtual void EndObjectPass(float) {}
  void AddTriangles(QdDrawWorld& kWorld, const NiVisibleArray& kVisible);

  QdRenderer* m_pkRenderer;
  NiPointer<NiCamera> m_spCamera;
  NiViewFrustum m_kSavedFrustum;
  OCuller::SceneCuller m_kCuller;
  NiCullingProcess m_kProcess{nullptr};
  NiVisibleArray m_kVisible{1024, 1024};
  NiPointer<NiAccumulator> m_spAccumulator;

 private:
  void RunPasses(QdDrawWorld& kWorld, float fFrameTime, const DrawFrameInfo& kInfo);
  void DrawSky(QdDrawWorld& kWorld);
  void StartAccumulating();
  void ApplyFar(float fFar);
  float ViewDistance(const QdDrawWorld& kWorld) const;

  int32_t m_iMode;
};

}  // namespace Lumvexa::Renderer
