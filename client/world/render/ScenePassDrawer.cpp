/*
 * Draws one frame for the world drawers. Draw does the work that comes before the scene target,
 * opens the target through the post process, hands over to RunPasses and ends with the post
 * effects. The passes share the frame's camera, whose far distance ApplyFar changes between them,
 * and one visible array that the sky fills first and StartAccumulating empties. Sorted geometry
 * needs an open accumulation, and the immediate passes come after it is closed. Derived drawers
 * step in through DrawWorldGeometry, BeginObjectPass and EndObjectPass.
 */
#include "client/world/render/ScenePassDrawer.h"

#include "client/app/QdOption.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/render/QdEnvironmentDrawing.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdZoneDrawing.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"

namespace Lumvexa::Renderer {
namespace {

// The map's drawers clear the depth buffer only (the sky box covers the
// frame); the artificial drawer clears the whole target.
constexpr uint32_t kSceneClearDepth = 4;
constexpr uint32_t kSceneClearAll = 7;

}  // namespace

ScenePassDrawer::ScenePassDrawer(int32_t iMode, NiAccumulator* pkAccumulator)
    : m_pkRenderer(QdRenderer::Instance()), m_spAccumulator(pkAccumulator), m_iMode(iMode) {}

// Geometry that is not triangle based, or has no triangle data, adds nothing: a set of a
// 120-triangle shape, a non-triangle object and a 30-triangle shape gives 150.
uint32_t ScenePassDrawer::CountVisibleTriangles(const NiVisibleArray& kVisible) {
  uint32_t uiTotal = 0;
  for (uint32_t i = 0; i < kVisible.GetCount(); ++i) {
    NiGeometry& kGeometry = kVisible.GetAt(i);
    if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, &kGeometry)) continue;
    if (auto* pkData = NiDynamicCast<NiTriBasedGeomData>(kGeometry.GetModelData()))
      uiTotal += pkData->GetTriangleCount();
  }
  return uiTotal;
}

bool ScenePassDrawer::Draw(float fFrameTime, const DrawFrameInfo& kInfo) {
  QdDrawWorld* pkWorld = QdDrawWorld::GetInstance();
  NiCamera* pkCamera = kInfo.spCamera;
  if (pkWorld && !IsArtificial()) {
    // These two contents are drawn before BeginTarget opens the scene target, and they take the
    // camera from the frame info because m_spCamera is not set yet.
    pkWorld->DrawContent(QdDrawWorld::TEXT_BOARDS, m_pkRenderer, pkCamera, fFrameTime);
    pkWorld->DrawContent(QdDrawWorld::EMPORIA_GATE, m_pkRenderer, pkCamera, fFrameTime);
  }
  m_spCamera = pkCamera;
  if (pkWorld && !IsArtificial() && kInfo.bProjectionShadow) pkWorld->PrepareProjectionShadow();
  if (pkWorld) pkWorld->RenderSpotLight(kInfo.fTime);
  if (m_pkRenderer && kInfo.pkBackgroundColor) m_pkRenderer->SetBackgroundColor(*kInfo.pkBackgroundColor);
  QdPostProcess* pkPost = m_pkRenderer ? m_pkRenderer->GetPostProcess() : nullptr;
  if (pkPost) pkPost->BeginTarget(fFrameTime, m_pkRenderer, IsArtificial() ? kSceneClearAll : kSceneClearDepth);
  if (pkWorld && pkCamera) {
    pkWorld->SetupCamera(pkCamera);
    if (m_pkRenderer) m_pkRenderer->SetCameraData(pkCamera);
    // ApplyFar writes this copy back with a new far value, so it has to be taken before the first
    // pass; the other frustum values then stay as the camera had them.
    m_kSavedFrustum = pkCamera->GetViewFrustum();
    RunPasses(*pkWorld, fFrameTime, kInfo);
  } else if (!pkWorld && IsArtificial()) {
    // The effects runtime needs no world.
    QdFxStudio::Instance().Draw(QdRenderer::GetRenderer(m_pkRenderer), pkCamera);
  }
  // The passes leave the fog or view distance on the camera; this puts the default back before the
  // post effects.
  ApplyFar(DEFAULT_FAR);
  if (pkPost) pkPost->Render(fFrameTime, m_pkRenderer);
  return true;
}

void ScenePassDrawer::RunPasses(QdDrawWorld& kWorld, float fFrameTime, const DrawFrameInfo& kInfo) {
  NiCamera* pkCamera = m_spCamera;
  auto draw = [&](QdDrawWorld::Content eContent) { kWorld.DrawContent(eContent, m_pkRenderer, pkCamera, fFrameTime); };
  if (!IsArtificial()) DrawSky(kWorld);
  float fFogFar = DEFAULT_FAR;
  // When the world reports no fog distance, the default is used whatever fFogFar holds by then.
  ApplyFar(kWorld.GetFogFarDistance(fFogFar) ? fFogFar : DEFAULT_FAR);
  if (!IsArtificial()) {
    draw(QdDrawWorld::WATER);
    draw(QdDrawWorld::HOUSE);
  }
  StartAccumulating();
  kWorld.DrawFadingObjects(m_pkRenderer, pkCamera, fFrameTime, m_kVisible);
  if (!IsArtificial()) {
    if (kWorld.IsDrawBG()) DrawWorldGeometry(kWorld, kInfo.fTime);
    if (kInfo.bEarlyFocusFilter && kWorld.ShowsFocusFilter()) {
      // The sorted geometry so far is closed before the filter is drawn over it, and a fresh
      // accumulation is opened for the objects that follow.
      if (m_spAccumulator) m_spAccumulator->CloseAccumulation();
      kWorld.DrawFocusFilter(m_pkRenderer);
      StartAccumulating();
    }
  }
  // Without view distances the fog's far value stays in force for the objects and everything after
  // them.
  if (kWorld.UsesViewDistances()) ApplyFar(ViewDistance(kWorld));
  BeginObjectPass();
  draw(QdDrawWorld::OBJECTS);
  EndObjectPass(kInfo.fTime);
  draw(QdDrawWorld::PROJECTILES);
  if (NiNode* pkTrails = kWorld.GetTrailRoot(); pkTrails && m_pkRenderer) {
    // The trail root is left culled after this block, so it is uncovered just for this draw.
    pkTrails->SetAppCulled(false);
    m_pkRenderer->CullAndDraw(pkTrails);
    pkTrails->SetAppCulled(true);
  }
  QdEnvironmentDrawing::Instance().DrawFirst(m_pkRenderer, pkCamera, fFrameTime);
  // Ends the sorted part of the frame; the passes below run with no accumulation open.
  if (m_spAccumulator) m_spAccumulator->CloseAccumulation();
  if (kWorld.IsDrawWorldText()) draw(QdDrawWorld::WORLD_TEXTS);
  draw(QdDrawWorld::OBJECTS_IMMEDIATE);
  draw(QdDrawWorld::DAMAGE_NUMBERS);
  draw(QdDrawWorld::PROJECTILES_SECOND);
  QdEnvironmentDrawing::Instance().DrawSecond(m_pkRenderer, pkCamera, fFrameTime);
  draw(QdDrawWorld::SKILL_AREAS);
  QdZoneDrawing::Instance().Draw(m_pkRenderer, fFrameTime);
  draw(QdDrawWorld::OBJECT_OVERLAYS);
  draw(QdDrawWorld::EFFECTS_RUNTIME);
  // The counterpart of the early filter above: bEarlyFocusFilter picks one of the two places, so
  // the filter is not drawn twice in a frame.
  if (!IsArtificial() && !kInfo.bEarlyFocusFilter && kWorld.ShowsFocusFilter()) kWorld.DrawFocusFilter(m_pkRenderer);
}

void ScenePassDrawer::DrawSky(QdDrawWorld& kWorld) {
  NiNode* pkSky = kWorld.GetSkyBoxes();
  // The legacy drawer draws an empty sky node too; it finds nothing in it.
  if (!pkSky || (m_iMode != 0 && pkSky->GetChildCount() == 0)) return;
  // The sky is culled before the fog distance is applied, so a short fog range does not cut it
  // away.
  ApplyFar(DEFAULT_FAR);
  if (NiCullIntoVisibleSet(m_spCamera, pkSky, m_kProcess, m_kVisible, true) == 0) return;
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(m_pkRenderer);
  if (!pkRenderer) return;
  // Drawn at once and not sorted, since no accumulation is open yet.
  for (uint32_t i = 0; i < m_kVisible.GetCount(); ++i) m_kVisible.GetAt(i).RenderImmediate(pkRenderer);
}

// Also called in mid-frame after the early focus filter, so it must leave the culler, the array
// and the accumulator ready for new geometry.
void ScenePassDrawer::StartAccumulating() {
  m_kCuller.SetCamera(m_spCamera);
  m_kVisible.RemoveAll();
  if (m_spAccumulator) m_spAccumulator->OpenAccumulation(m_spCamera);
}

void ScenePassDrawer::DrawWorldGeometry(QdDrawWorld& kWorld, float) {
  kWorld.SetTriangleTotal(0);
  if (kWorld.IsPhysXDebug()) {
    m_kCuller.Cull(kWorld.GetSceneRoot(), true);
  } else {
    m_kCuller.Cull(kWorld.GetRoomGroup(), true);
    m_kCuller.Cull(kWorld.GetStaticNodeRoot(), false);
    m_kCuller.Cull(kWorld.GetSelectiveNodeRoot(), false);
    m_kCuller.Cull(kWorld.GetDynamicNodeRoot(), false);
  }
  // The draw set is read after Finish, once all the roots have been culled.
  m_kCuller.Finish();
  NiVisibleArray& kSet = m_kCuller.GetDrawSet();
  NiDrawVisibleSetAppend(kSet);
  AddTriangles(kWorld, kSet);
}

void ScenePassDrawer::AddTriangles(QdDrawWorld& kWorld, const NiVisibleArray& kVisible) {
  // Adds to the total, which is why both versions of DrawWorldGeometry set it to 0 first.
  if (kWorld.IsTriangleDisplayOn()) kWorld.SetTriangleTotal(kWorld.GetTriangleTotal() + CountVisibleTriangles(kVisible));
}

void ScenePassDrawer::ApplyFar(float fFar) {
  if (!m_spCamera) return;
  m_kSavedFrustum.m_fFar = fFar;
  m_spCamera->SetViewFrustum(m_kSavedFrustum);
}

// The world's own far view counts for mode 1 alone, while the option counts for every mode: mode 0
// with far view on and the option at 0 takes distance 0, and with the option at 1 takes distance
// 1.
float ScenePassDrawer::ViewDistance(const QdDrawWorld& kWorld) const {
  const bool bFar = (m_iMode == 1 && kWorld.IsFarView()) || QdOption::Instance().GetGraphicValue("VIEW_DISTANCE") == 1;
  return kWorld.GetViewDistance(bFar ? 1 : 0);
}

}  // namespace Lumvexa::Renderer
