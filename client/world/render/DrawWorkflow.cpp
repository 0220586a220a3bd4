/*
 * Builds the drawer chain for a render mode and runs it each frame. SetMode puts an overlay drawer
 * around the mode's innermost drawer; a Flipper then either closes the chain or, in mode 2, stands
 * beside it as the present task that shows frames from its thread. Draw takes the matching path,
 * and both paths go through DrawChain. Grouping and tagging also depend on the mode, since mode 0
 * batches in its own way.
 */
#include "client/world/render/DrawWorkflow.h"

#include "client/world/render/ArtificialDrawer.h"
#include "client/world/render/DrawBound.h"
#include "client/world/render/Flipper.h"
#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/OverlayDrawer.h"
#include "client/world/render/QdBatchRender.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/SceneDrawer.h"
#include "client/world/render/SceneDrawerDebug.h"
#include "client/world/render/SceneDrawerLegacy.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"

namespace Lumvexa::Renderer {
namespace {

DrawBound* MakeInnermostDrawer(int32_t iMode) {
  switch (iMode) {
    case 0:
      return SceneDrawerLegacy::Create();
    case 1:
    case 2:
      return SceneDrawer::Create();
    case 3:
      return ArtificialDrawer::Create();
    case 4:
      return SceneDrawerDebug::Create();
    default:
      return nullptr;
  }
}

}  // namespace

// Both pointers are nulled, so GetMode gives -1 afterwards and a repeated call does nothing.
void DrawWorkflow::Release() {
  delete m_pkPresentTask;
  m_pkPresentTask = nullptr;
  delete m_pkChain;
  m_pkChain = nullptr;
}

int32_t DrawWorkflow::GetMode() const {
  // Modes 1 and 2 share the same innermost drawer, so the present task is what marks mode 2.
  if (m_pkPresentTask) return 2;
  return m_pkChain ? m_pkChain->GetMode() : -1;
}

// Asking for the current mode keeps the chain. An unknown mode, such as 7, still releases the old
// chain and returns false, leaving mode -1.
bool DrawWorkflow::SetMode(int32_t iMode) {
  if (m_pkChain && iMode == GetMode()) return true;
  Release();
  DrawBound* pkDrawer = MakeInnermostDrawer(iMode);
  if (!pkDrawer) return false;
  DrawBound* pkOverlay = Task::OverlayDrawer::Create(pkDrawer);
  if (iMode == 2) {
    m_pkChain = pkOverlay;
    m_pkPresentTask = new Task::Flipper(nullptr, m_pkRenderer);
  } else {
    m_pkChain = Task::Flipper::Create(pkOverlay, m_pkRenderer);
  }
  return true;
}

bool DrawWorkflow::SetModeAndPrepare(int32_t iMode) {
  if (iMode == -1) return false;
  // Prepare runs only after SetMode succeeded, when m_pkChain is sure to be set.
  return SetMode(iMode) && m_pkChain->Prepare();
}

bool DrawWorkflow::Draw(float fFrameTime, const DrawFrameInfo& kInfo) {
  if (m_pkPresentTask) return DrawThreaded(fFrameTime, kInfo);
  if (GetMode() == -1) return false;
  return DrawChain(fFrameTime, kInfo);
}

bool DrawWorkflow::DrawThreaded(float fFrameTime, const DrawFrameInfo& kInfo) {
  // Waits for the previous frame's present before drawing, so no more than one frame is ever
  // outstanding.
  m_pkPresentTask->WaitPresented();
  // A frame that is not handed over leaves done signalled itself: nothing
  // would answer a wait for it.
  if (!DrawChain(fFrameTime, kInfo)) {
    m_pkPresentTask->SignalPresented();
    return false;
  }
  // Once a present failed on the thread it has ended: present here until
  // the mode is set again.
  if (!m_pkPresentTask->IsPresenting()) {
    const bool bPresented = m_pkPresentTask->Present();
    m_pkPresentTask->SignalPresented();
    return bPresented;
  }
  m_pkPresentTask->RequestPresent();
  return true;
}

bool DrawWorkflow::DrawChain(float fFrameTime, const DrawFrameInfo& kInfo) {
  if (!m_pkRenderer) return false;
  // Set every frame, because SetMode may have replaced the chain and its accumulator.
  m_pkRenderer->SetSorter(m_pkChain->GetAccumulator());
  if (!m_pkRenderer->BeginFrame()) return false;
  return m_pkChain->Draw(fFrameTime, kInfo);
}

void DrawWorkflow::RebuildRenderGrouping() {
  const int32_t iMode = GetMode();
  if (iMode == -1) return;
  if (iMode == 0) {
    if (QdBatchRender* pkBatch = SceneDrawerLegacy::GetBatchRender()) pkBatch->Reset();
    return;
  }
  if (auto* pkGroups = NiDynamicCast<Kernel::GroupAccumulator>(m_pkChain->GetAccumulator()))
    pkGroups->ResetRenderStates();
}

// Returns -1 without a mode or geometry, and 1 in mode 0. Existing extra data is reused, so
// tagging a geometry again changes its number instead of adding a second entry.
int32_t DrawWorkflow::SetRenderTag(NiGeometry* pkGeometry, int32_t iNumber) {
  const int32_t iMode = GetMode();
  if (iMode == -1 || !pkGeometry) return -1;
  if (iMode != 0) return Kernel::SetRenderStateTag(pkGeometry, iNumber);
  const NiFixedString kName(QdBatchRenderExtraData::NAME);
  auto* pkData = NiDynamicCast<QdBatchRenderExtraData>(pkGeometry->GetExtraData(kName));
  if (!pkData) {
    pkData = new QdBatchRenderExtraData;
    pkGeometry->AddExtraData(kName, pkData);
  }
  pkData->m_iGroup = iNumber;
  return 1;
}

void DrawWorkflow::DrawGroupBatch(NiRenderer* pkRenderer, NiPropertyState* pkState, NiEffectState* pkEffects,
                                  NiGeometry* const* apkMembers, size_t stCount) {
  pkRenderer->BeginBatch(pkState, pkEffects);
  for (size_t i = 0; i < stCount; ++i) {
    NiGeometry* pkMember = apkMembers[i];
    // The exact class is tested because a derived class may draw differently; such members draw
    // themselves through RenderImmediate.
    if (NiIsExactClass(&NiTriShape::ms_kTypeRecord, pkMember))
      pkRenderer->AddShapeToBatch(static_cast<NiTriShape*>(pkMember));
    else if (NiIsExactClass(&NiTriStrips::ms_kTypeRecord, pkMember))
      pkRenderer->AddStripsToBatch(static_cast<NiTriStrips*>(pkMember));
    else
      pkMember->RenderImmediate(pkRenderer);
  }
  pkRenderer->EndBatch();
}

}  // namespace Lumvexa::Renderer
