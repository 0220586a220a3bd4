/*
 * Splits visible geometry into blended objects, which wait in the m_kItems list, and the rest,
 * which goes to the batch renderer or is drawn at once. Sort then turns the list into parallel
 * arrays of items, depths and keys that share one index. It has to run after the frame's last
 * QueueVisibleArray, since it reads the list only once. The arrays stay valid until the next Sort.
 */
#include "client/world/render/QdAlphaAccumulator.h"

#include <algorithm>

#include "client/world/render/QdBatchRender.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/system/NiLogger.h"

NiImplementTypeRecord(QdAlphaAccumulator, NiAlphaAccumulator);

bool QdAlphaAccumulator::ms_bUseAlphaGroup = true;

int32_t QdAlphaAccumulator::GetSortKey(const NiGeometry& kGeometry) {
  const auto* pkAlpha = static_cast<const NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA));
  return pkAlpha ? pkAlpha->GetExtraValue() : 0;
}

void QdAlphaAccumulator::QueueVisibleArray(NiVisibleArray& kArray) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) {
    NiGeometry& kGeometry = kArray.GetAt(i);
    NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
    const NiAlphaProperty* pkAlpha = spState ? spState->GetAlpha() : nullptr;
    // Blending alone is not enough: the property's no-sorter hint, when observed, or the object's
    // own flag bit sends blended geometry down the unsorted path.
    const bool bSorted = pkAlpha && pkAlpha->GetAlphaBlending() &&
                         !(GetObserveNoSortHint() && pkAlpha->GetNoSorter()) &&
                         !(kGeometry.GetFlags() & UNSORTED_OBJECT_MASK);
    if (bSorted) {
      // Adding at the head makes ties draw in queue order: A then B queued gives the list B, A,
      // the stable sort keeps that, and drawing from the end takes A first.
      m_kItems.AddHead(&kGeometry);
    } else if (!(m_pkBatchRender && m_pkBatchRender->Add(&kGeometry)) && pkRenderer) {
      kGeometry.RenderImmediate(pkRenderer);
    }
  }
}

// One stable sort by (key, depth): ascending key and, within a key,
// ascending depth; drawing runs from the last item, so the highest key and
// the farthest item come first. Without grouping every key counts as 0.
void QdAlphaAccumulator::Sort() {
  m_uiNumItems = m_kItems.GetSize();
  if (m_uiNumItems == 0) return;
  // The arrays only grow. The capacity is inherited but the key array belongs to this class, so it
  // is tested separately and may be missing while the capacity is already large enough.
  if (m_uiNumItems > m_uiMaxItems || !m_aiKeys) {
    m_apkItems.reset(new NiGeometry*[m_uiNumItems]);
    m_afDepths.reset(new float[m_uiNumItems]);
    m_aiKeys.reset(new int32_t[m_uiNumItems]);
    m_uiMaxItems = m_uiNumItems;
  }
  const NiCamera* pkCamera = GetCamera();
  const NiPoint3 kViewDir = pkCamera ? pkCamera->GetWorldDirection() : NiPoint3::ZERO;
  m_kSortEntries.clear();
  for (NiTListIterator kPos = m_kItems.GetHeadPos(); kPos; kPos = m_kItems.GetNextPos(kPos)) {
    NiGeometry* pkGeometry = m_kItems.Get(kPos);
    m_kSortEntries.push_back(
        {pkGeometry, GetDepth(*pkGeometry, kViewDir), ms_bUseAlphaGroup ? GetSortKey(*pkGeometry) : 0});
  }
  // Items (key 2, depth 10), (key 0, depth 50) and (key 2, depth 30) sort to (0, 50), (2, 10), (2,
  // 30). Drawn from the end, the order is 2/30, 2/10, 0/50.
  std::stable_sort(m_kSortEntries.begin(), m_kSortEntries.end(), [](const SortEntry& kA, const SortEntry& kB) {
    return kA.iKey != kB.iKey ? kA.iKey < kB.iKey : kA.fDepth < kB.fDepth;
  });
  for (uint32_t i = 0; i < m_uiNumItems; ++i) {
    m_apkItems[i] = m_kSortEntries[i].pkGeometry;
    m_afDepths[i] = m_kSortEntries[i].fDepth;
    m_aiKeys[i] = m_kSortEntries[i].iKey;
  }
  // The list belongs to the grouped sort: without grouping a request waits.
  if (m_bDumpOnce && ms_bUseAlphaGroup) {
    DumpSorted();
    m_bDumpOnce = false;
  }
}

void QdAlphaAccumulator::DumpSorted() const {
  for (uint32_t i = 0; i < m_uiNumItems; ++i) {
    const NiGeometry& kGeometry = *m_apkItems[i];
    const NiNode* pkParent = kGeometry.GetParent();
    // Names may be null, and a null must not reach %s, so empty text replaces it below.
    const char* pcName = kGeometry.GetName();
    const char* pcParent = pkParent ? static_cast<const char*>(pkParent->GetName()) : nullptr;
    NiLogger(19, "[QdAlphaAccumulator] %s(%s)(parent %s)(%f, %d) %d node\n", pcName ? pcName : "",
             kGeometry.GetTypeRecord()->GetName(), pcParent ? pcParent : "", static_cast<double>(m_afDepths[i]),
             m_aiKeys[i], static_cast<int>(i));
  }
}

NiObject* QdAlphaAccumulator::CreateClone(NiCloneContext& kContext) {
  // The batch renderer and a pending dump request are not carried over, so a clone draws its
  // unsorted geometry at once until SetBatchRender is called on it.
  auto* pkClone = new QdAlphaAccumulator;
  RegisterClone(pkClone, kContext);
  pkClone->SetObserveNoSortHint(GetObserveNoSortHint());
  pkClone->SetSortByClosestPoint(GetSortByClosestPoint());
  return pkClone;
}
