/*
 * Decides which geometries are hidden by drawing their proxies inside hardware queries and reading
 * the pixel counts on the following Run. Each Run rebuilds the visible set from the pending
 * queries, then issues new ones that form the next pending list. The query map and that list hold
 * bare geometry pointers, so a geometry has to be taken out before it dies. A map from key to
 * culler lets the static reset callback reach its object.
 */
#include "client/world/render/HWOcclusionCuller.h"

#include <algorithm>
#include <map>

#include "client/world/render/HWOcclusionSorter.h"
#include "client/world/render/OcclusionDepthTestD3D.h"
#include "client/world/render/OcclusionQueryD3D.h"
#include "client/world/render/OcclusionRenderState.h"
#include "client/world/render/OcclusionTimeController.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiGeometry.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

// The renderer's reset notifications carry a 32-bit value: cullers are
// found by a key.
std::map<uint32_t, OcclusionCuller*>& CullersByKey() {
  static std::map<uint32_t, OcclusionCuller*> s_kCullers;
  return s_kCullers;
}

// Keys count up from 1 and are not reused short of wrapping, so a late notification for a
// destroyed culler finds no entry rather than another culler.
uint32_t NextCullerKey() {
  static uint32_t s_uiNext = 0;
  return ++s_uiNext;
}

NiDX9Renderer* CullerRenderer() { return NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer()); }

}  // namespace

OcclusionCuller::OcclusionCuller()
    : m_pkRenderState(std::make_unique<OcclusionRenderState>()),
      m_pkDepthTest(std::make_unique<OcclusionDepthTestD3D>()),
      m_pkSorter(std::make_unique<OcclusionSorter>()),
      m_uiResetKey(NextCullerKey()) {
  CullersByKey()[m_uiResetKey] = this;
  if (NiDX9Renderer* pkRenderer = CullerRenderer()) pkRenderer->RegisterResetCallback(&OnDeviceReset, m_uiResetKey);
  m_pkDepthTest->Create();
}

// Controllers can outlive the culler they point to, so they are told to forget it before its parts
// go.
OcclusionCuller::~OcclusionCuller() {
  for (OcclusionTimeController* pkController : m_kControllers) pkController->ForgetOwner();
  m_pkSorter.reset();
  m_pkDepthTest.reset();
  m_kQueries.RemoveAll();
  CullersByKey().erase(m_uiResetKey);
  if (NiDX9Renderer* pkRenderer = CullerRenderer())
    pkRenderer->UnregisterResetCallback(&OnDeviceReset, m_uiResetKey);
}

// Device queries do not survive a reset, so each wrapper releases its own before and restores it
// after, while the map entries stay. An unknown key has nothing to do and reports success.
bool OcclusionCuller::OnDeviceReset(bool bBeforeReset, uint32_t uiData) {
  auto kFound = CullersByKey().find(uiData);
  if (kFound == CullersByKey().end()) return true;
  kFound->second->m_kQueries.ForEach([bBeforeReset](NiGeometry*, std::unique_ptr<OcclusionQueryD3D>& pkQuery) {
    if (bBeforeReset)
      pkQuery->Release();
    else
      pkQuery->Restore();
  });
  return true;
}

void OcclusionCuller::AddQuery(NiGeometry* pkGeometry) {
  auto pkQuery = std::make_unique<OcclusionQueryD3D>();
  if (pkQuery->IsCreated()) m_kQueries.SetAt(pkGeometry, std::move(pkQuery));
}

void OcclusionCuller::RemoveQuery(NiGeometry* pkGeometry) { m_kQueries.RemoveAt(pkGeometry); }

void OcclusionCuller::AddController(OcclusionTimeController* pkController) { m_kControllers.insert(pkController); }

void OcclusionCuller::RemoveController(OcclusionTimeController* pkController, NiGeometry* pkGeometry) {
  m_kControllers.erase(pkController);
  if (pkGeometry) ForgetGeometry(pkGeometry);
}

// The pending entry must go too: if the geometry got a new query before the next Run, a stale
// entry would read a query never issued.
void OcclusionCuller::ForgetGeometry(NiGeometry* pkGeometry) {
  RemoveQuery(pkGeometry);
  m_kPending.erase(std::remove(m_kPending.begin(), m_kPending.end(), pkGeometry), m_kPending.end());
}

void OcclusionCuller::ClearQueries() {
  m_kQueries.RemoveAll();
  m_kPending.clear();
}

uint32_t OcclusionCuller::Run(NiCamera* pkCamera, NiVisibleArray& kCandidates, bool bWait) {
  m_pkSorter->Begin(pkCamera);
  m_pkSorter->AddAll(kCandidates);
  m_pkSorter->End();
  m_kVisible.RemoveAll();
  m_pkDepthTest->BeginFrame();

  NiDX9Renderer* pkRenderer = CullerRenderer();
  m_pkRenderState->SetMode(OcclusionRenderState::OCCLUDERS);
  if (pkRenderer)
    for (NiGeometry* pkOccluder : m_pkSorter->GetOccluders()) pkOccluder->RenderImmediate(pkRenderer);

  uint32_t uiHidden = 0;
  // A count of 3 is hidden, 4 is visible. Without bWait, a result that is not ready also counts as
  // hidden. A geometry whose query was removed meanwhile is skipped and not counted.
  for (NiGeometry* pkGeometry : m_kPending) {
    std::unique_ptr<OcclusionQueryD3D>* ppkQuery = m_kQueries.Find(pkGeometry);
    if (!ppkQuery) continue;
    uint32_t uiPixels = 0;
    bool bAvailable = false;
    (*ppkQuery)->GetResult(bWait, uiPixels, bAvailable);
    if (bAvailable && uiPixels > HIDDEN_PIXELS)
      m_kVisible.Add(*pkGeometry);
    else
      ++uiHidden;
  }
  m_kPending.clear();

  // Runs after the results are read, because beginning the same query object again discards its
  // last count. The occluders' depth must already be laid for the proxies to be tested against.
  for (NiGeometry* pkGeometry : m_pkSorter->GetOccludees()) {
    std::unique_ptr<OcclusionQueryD3D>* ppkQuery = m_kQueries.Find(pkGeometry);
    if (!ppkQuery) continue;
    (*ppkQuery)->Begin();
    OcclusionTimeController* pkController = OcclusionTimeController::Find(*pkGeometry);
    if (pkController && pkController->GetProxy()) {
      m_pkRenderState->SetMode(OcclusionRenderState::QUERIES);
      m_pkDepthTest->DrawProxy(*pkController->GetProxy());
    }
    (*ppkQuery)->End();
    m_kPending.push_back(pkGeometry);
  }
  m_pkRenderState->SetMode(OcclusionRenderState::NORMAL);
  return uiHidden;
}

}  // namespace Lumvexa::Renderer::OCuller::HW
