/*
 * Culls the world's roots into one visible set and draws it either directly or, with the batch
 * switch on, through the batch renderer. In that case the accumulator is lent the batch renderer
 * while the set is appended, and the collected batches are rendered afterwards. The object pass is
 * bracketed in the same way by a Reset before it and a Render after it.
 */
#include "client/world/render/SceneDrawerLegacy.h"

#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/QdDrawWorld.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiNode.h"

namespace Lumvexa::Renderer {

SceneDrawerLegacy::SceneDrawerLegacy() : ScenePassDrawer(0, new QdAlphaAccumulator), m_pkBatchRender(new QdBatchRender) {
  ms_pkBatchRender = m_pkBatchRender.get();
}

SceneDrawerLegacy::~SceneDrawerLegacy() {
  // A drawer created later may already have put its own renderer in the static, so it is cleared
  // only while it still points at this one.
  if (ms_pkBatchRender == m_pkBatchRender.get()) ms_pkBatchRender = nullptr;
}

bool SceneDrawerLegacy::Prepare() {
  QdDrawWorld* pkWorld = QdDrawWorld::GetInstance();
  if (!pkWorld) return false;
  // With batching off there is nothing to collect, and having a world is enough to succeed.
  if (!ms_bUseBatchRender) return true;
  m_pkBatchRender->Reset();
  m_pkBatchRender->Collect(pkWorld->GetRoomGroup());
  m_pkBatchRender->Collect(pkWorld->GetStaticNodeRoot());
  m_pkBatchRender->Collect(pkWorld->GetSelectiveNodeRoot());
  m_pkBatchRender->ClearGroupGeometry();
  m_pkBatchRender->Reset();
  return true;
}

void SceneDrawerLegacy::DrawWorldGeometry(QdDrawWorld& kWorld, float fWorldTime) {
  kWorld.SetTriangleTotal(0);
  // This branch returns before AddTriangles, so the total stays 0, and its geometry is not
  // batched.
  if (kWorld.IsPhysXDebug()) {
    NiCullIntoVisibleSet(m_spCamera, kWorld.GetSceneRoot(), m_kProcess, m_kVisible, true);
    NiDrawVisibleSetAppend(m_kVisible);
    return;
  }
  NiCullIntoVisibleSet(m_spCamera, kWorld.GetRoomGroup(), m_kProcess, m_kVisible, true);
  for (NiAVObject* pkRoot : {static_cast<NiAVObject*>(kWorld.GetStaticNodeRoot()), static_cast<NiAVObject*>(kWorld.GetSelectiveNodeRoot()),
                             static_cast<NiAVObject*>(kWorld.GetDynamicNodeRoot())})
    NiCullIntoVisibleSet(m_spCamera, pkRoot, m_kProcess, m_kVisible, false);
  // Counted before drawing, because DrawBatched empties the set when it is done.
  AddTriangles(kWorld, m_kVisible);
  if (ms_bUseBatchRender) DrawBatched(m_kVisible, fWorldTime);
  else NiDrawVisibleSetAppend(m_kVisible);
}

void SceneDrawerLegacy::DrawBatched(NiVisibleArray& kVisible, float fWorldTime) {
  auto* pkAccumulator = static_cast<QdAlphaAccumulator*>(GetAccumulator());
  m_pkBatchRender->Reset();
  pkAccumulator->SetBatchRender(m_pkBatchRender.get());
  NiDrawVisibleSetAppend(kVisible);
  // Detached before Render, so later geometry in the accumulator is not sent to batches already
  // drawn.
  pkAccumulator->SetBatchRender(nullptr);
  m_pkBatchRender->Render(m_pkRenderer, m_spCamera, fWorldTime);
  kVisible.RemoveAll();
}

void SceneDrawerLegacy::BeginObjectPass() { m_pkBatchRender->Reset(); }

void SceneDrawerLegacy::EndObjectPass(float fWorldTime) {
  static_cast<QdAlphaAccumulator*>(GetAccumulator())->SetBatchRender(nullptr);
  m_pkBatchRender->Render(m_pkRenderer, m_spCamera, fWorldTime);
}

}  // namespace Lumvexa::Renderer
