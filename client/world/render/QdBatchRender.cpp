/*
 * Sorts geometry into state groups during a frame and draws the groups together. A frame runs
 * BeginFrame, then Add or Collect, then Render; BeginFrame moves the frame number on and empties
 * the list of used groups, which Add fills again. Groups are addressed by their index in
 * m_kGroups, so a released group keeps its slot and is queued for reuse. A stamp and a generation
 * tell whether the index remembered by a geometry still means the same group.
 */
#include "client/world/render/QdBatchRender.h"

#include <atomic>

#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdBatchGroup.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/QdRenderer.h"
#include "engine/animation/NiGeomMorpherController.h"
#include "engine/animation/NiTextureTransformController.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"

namespace {

// Advanced whenever a batch renderer starts again: memberships recorded
// under an older stamp are stale.
std::atomic<int32_t> g_iBatchGroupingStamp{0};

QdBatchRenderExtraData& BatchMembership(NiGeometry& kGeometry) {
  // Created on first use and attached to the geometry, so later frames find the same record by
  // name.
  auto* pkData =
      NiDynamicCast<QdBatchRenderExtraData>(kGeometry.GetExtraData(NiFixedString(QdBatchRenderExtraData::NAME)));
  if (!pkData) {
    pkData = new QdBatchRenderExtraData;
    kGeometry.AddExtraData(pkData->GetName(), pkData);
  }
  return *pkData;
}

}  // namespace

QdBatchRender::QdBatchRender() { Init(); }

QdBatchRender::~QdBatchRender() { BeginFrame(); }

void QdBatchRender::Init() {
  m_iFrame = 0;
  // The stamp is shared by all batch renderers, so starting one also makes memberships recorded
  // through another stale; their next Add looks for a group again.
  ++g_iBatchGroupingStamp;
}

void QdBatchRender::BeginFrame() {
  ++m_iFrame;
  m_kUsedGroups.clear();
}

const QdBatchGroup* QdBatchRender::GetGroup(int32_t iIndex) const {
  // The markers -1 and -100 are negative and so give null, like an index past the end.
  return iIndex >= 0 && static_cast<size_t>(iIndex) < m_kGroups.size() ? m_kGroups[iIndex].get() : nullptr;
}

// Morphing geometry and animated texture transforms change what a batch
// would share.
bool QdBatchRender::IsBatchable(NiGeometry& kGeometry) {
  // Add asks this only while the membership is NOT_GROUPED, which spares grouped geometry the
  // controller search in later frames.
  if (kGeometry.GetController(&NiGeomMorpherController::ms_kTypeRecord)) return false;
  for (NiTListIterator kPos = kGeometry.GetPropertyList().GetHeadPos(); kPos;
       kPos = kGeometry.GetPropertyList().GetNextPos(kPos)) {
    NiProperty* pkProperty = kGeometry.GetPropertyList().Get(kPos);
    if (pkProperty && pkProperty->GetController(&NiTextureTransformController::ms_kTypeRecord)) return false;
  }
  return true;
}

bool QdBatchRender::Add(NiGeometry* pkGeometry) {
  if (!pkGeometry) return true;
  QdBatchRenderExtraData& kMembership = BatchMembership(*pkGeometry);
  if (kMembership.m_iGroup == QdBatchRenderExtraData::NEVER_BATCHABLE) return false;
  if (kMembership.m_iGroup == QdBatchRenderExtraData::NOT_GROUPED && !IsBatchable(*pkGeometry)) {
    kMembership.m_iGroup = QdBatchRenderExtraData::NEVER_BATCHABLE;
    return false;
  }
  const QdBatchGroup* pkRecorded = GetGroup(kMembership.m_iGroup);
  // For example, geometry recorded in group 3 at generation 0 becomes stale once that group is
  // released and its generation turns 1, even if the slot has since been reopened for other
  // states.
  const bool bStale = kMembership.m_iStamp != g_iBatchGroupingStamp.load() || !pkRecorded ||
                      kMembership.m_iGeneration != pkRecorded->m_iGeneration;
  QdBatchGroup& kGroup = bStale ? GroupFor(*pkGeometry) : *m_kGroups[kMembership.m_iGroup];
  if (bStale) {
    kMembership.m_iStamp = g_iBatchGroupingStamp.load();
    kMembership.m_iGroup = kGroup.m_iIndex;
    kMembership.m_iGeneration = kGroup.m_iGeneration;
  }
  // The first geometry of a frame lists the group; later ones see the same frame number and do not
  // list it twice.
  if (kGroup.m_iLastFrame != m_iFrame) {
    kGroup.m_iLastFrame = m_iFrame;
    m_kUsedGroups.push_back(kGroup.m_iIndex);
  }
  kGroup.m_kGeometry.push_back(pkGeometry);
  return true;
}

// A compatible group (the first in order), else the oldest free one, else a
// new one.
QdBatchGroup& QdBatchRender::GroupFor(NiGeometry& kGeometry) {
  for (const auto& spGroup : m_kGroups) {
    if (spGroup->IsCompatible(kGeometry)) return *spGroup;
  }
  // Taken before the push, the size is the index the new group will have.
  int32_t iIndex = static_cast<int32_t>(m_kGroups.size());
  if (!m_kFreeGroups.empty()) {
    iIndex = m_kFreeGroups.front();
    m_kFreeGroups.pop_front();
  } else {
    m_kGroups.push_back(std::make_unique<QdBatchGroup>());
  }
  QdBatchGroup& kGroup = *m_kGroups[iIndex];
  kGroup.Open(kGeometry, iIndex);
  return kGroup;
}

void QdBatchRender::Collect(NiAVObject* pkObject) {
  // A null child fails both casts and ends the recursion.
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    Add(pkGeometry);
    return;
  }
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (!pkNode) return;
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) Collect(pkNode->GetAt(i));
}

void QdBatchRender::ClearGroupGeometry() {
  // The groups stay listed as used, so geometry added later in the same frame is still drawn by
  // Render.
  for (const auto& spGroup : m_kGroups) spGroup->m_kGeometry.clear();
}

void QdBatchRender::Render(QdRenderer* pkHolder, NiCamera*, float fWorldTime) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkHolder);
  if (!pkRenderer) return;
  for (int32_t iIndex : m_kUsedGroups) {
    QdBatchGroup& kGroup = *m_kGroups[iIndex];
    if (kGroup.m_kGeometry.empty()) continue;
    kGroup.m_fLastDrawn = fWorldTime;
    // A lone geometry is drawn directly with its own states, without setting up a batch.
    if (kGroup.m_kGeometry.size() == 1)
      kGroup.m_kGeometry.front()->RenderImmediate(pkRenderer);
    else
      Lumvexa::Renderer::DrawWorkflow::DrawGroupBatch(pkRenderer, kGroup.m_spPropertyState, kGroup.m_spEffectState,
                                                      kGroup.m_kGeometry.data(), kGroup.m_kGeometry.size());
    kGroup.m_kGeometry.clear();
  }
  ReleaseUnused(fWorldTime);
}

void QdBatchRender::ReleaseUnused(float fWorldTime) {
  // With the last pass at 100, a call at 104 does nothing. At 105 a group last drawn at 94 is
  // released (11 seconds), while one drawn at 95 stays, because exactly 10 is not over the limit.
  if (fWorldTime - m_fLastCleanup < RELEASE_INTERVAL) return;
  m_fLastCleanup = fWorldTime;
  for (const auto& spGroup : m_kGroups) {
    // Skipping free groups keeps an index from entering the free queue twice.
    if (spGroup->m_bFree || fWorldTime - spGroup->m_fLastDrawn <= RELEASE_AFTER) continue;
    spGroup->m_bFree = true;
    // Makes the memberships of this group stale before the slot can be given to other states.
    ++spGroup->m_iGeneration;
    m_kFreeGroups.push_back(spGroup->m_iIndex);
  }
}

void QdBatchRender::Reset() {
  BeginFrame();
  // Groups must not outlive the restarted counter: one last used in frame 1 would seem already
  // listed in the new frame 1 and would not be drawn.
  m_kGroups.clear();
  m_kFreeGroups.clear();
  Init();
}
