/*
 * Files visible geometry into groups while the world is culled and draws them when the
 * accumulation closes. QueueVisibleArray hands geometry to FileGeometry, which picks an alpha
 * group, an opaque group or drawing at once; opaque geometry finds its group through the state
 * number in its tag. CloseAccumulation then sorts, draws and empties the groups. Groups last one
 * frame, while tags, state numbers, sort arrays and list nodes carry over, the numbers until
 * ResetRenderStates makes them stale.
 */
#include "client/world/render/GroupAccumulator.h"

#include <algorithm>

#include "client/app/DebugFileLog.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/RenderGroup.h"
#include "client/world/render/RenderStateTable.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiVisibleArray.h"

namespace Lumvexa::Renderer::Kernel {

NiImplementTypeRecord(GroupAccumulator, NiAccumulator);

namespace {

constexpr size_t kInitialStateIndexSize = 1024;
// The two bits decide the path in FileGeometry: 0x0001 goes to an alpha group, while 0x0000 and
// 0x2001 go to an opaque group, the latter because it blends but opts out of sorting.
constexpr uint16_t kAlphaBlendFlag = 0x0001;
constexpr uint16_t kAlphaNoSortFlag = 0x2000;

bool Blends(uint16_t usAlphaFlags) { return usAlphaFlags & kAlphaBlendFlag; }
bool SkipsSorting(uint16_t usAlphaFlags) { return usAlphaFlags & kAlphaNoSortFlag; }

const char* NameOfGeometry(const NiGeometry* pkGeometry) {
  const char* pcName = pkGeometry ? static_cast<const char*>(pkGeometry->GetName()) : nullptr;
  return pcName ? pcName : "";
}

// Gives geometry its tag and state number before it is filed; the returned tag is not needed here.
// A null object, such as an empty child slot, is skipped.
void TagSubtree(GroupAccumulator& kAccumulator, NiAVObject* pkObject) {
  if (!pkObject) return;
  auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject);
  if (pkGeometry && !(pkGeometry->GetFlags() & GroupAccumulator::DRAW_AT_ONCE_FLAG)) {
    const bool bConverted = QdRenderUtil::ConvertAlphaBlendToTest(pkGeometry);
    const uint16_t usFlags = pkGeometry->GetStoredAlphaCopy().usFlags;
    if (bConverted || (!Blends(usFlags) && !kAccumulator.GetDrawOpaqueImmediately() && SkipsSorting(usFlags)))
      kAccumulator.GetRenderStateTag(pkGeometry);
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) TagSubtree(kAccumulator, pkNode->GetAt(i));
  }
}

}  // namespace

GroupAccumulator::GroupAccumulator(RenderStateTable* pkTable, uint32_t uiReserve)
    : m_spTable(pkTable), m_kStateIndex(kInitialStateIndexSize, -1), m_kTagName("RenderStateTagExtraData") {
  for (std::vector<RenderGroup*>& kList : m_akGroups) kList.reserve(std::max<uint32_t>(uiReserve, 8));
}

GroupAccumulator::~GroupAccumulator() {
  // The groups go first, since releasing them adds their list nodes to the spare chain that is
  // given back next.
  ReleaseGroups();
  NiTPointerAllocator::Shared().DeallocateChain(m_pkSpareNodes);
}

void GroupAccumulator::OpenAccumulation(const NiCamera* pkCamera) {
  if (!m_bDrawing) NiAccumulator::OpenAccumulation(pkCamera);
}

// Drawing the groups again from within their drawing would never end.
void GroupAccumulator::CloseAccumulation() {
  if (m_bDrawing) return;
  // Sorting moves the opaque groups, so the positions in m_kStateIndex no longer match from here
  // until ResetFrame clears them. While m_bDrawing is set, QueueVisibleArray files nothing that
  // would use them.
  SortGroups();
  if (m_bDumpRequested) DumpGroups();
  m_bDrawing = true;
  DrawGroups();
  m_bDrawing = false;
  ResetFrame();
  NiAccumulator::CloseAccumulation();
}

void GroupAccumulator::QueueVisibleArray(NiVisibleArray& kArray) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) {
    NiGeometry& kGeometry = kArray.GetAt(i);
    if (m_bDrawing) {
      DrawAtOnce(pkRenderer, &kGeometry);
    } else {
      const NiGeometry::AlphaCopy& kAlpha = kGeometry.GetStoredAlphaCopy();
      FileGeometry(pkRenderer, &kGeometry, kAlpha.usFlags, kAlpha.iExtraValue);
    }
  }
}

void GroupAccumulator::DrawAtOnce(NiRenderer* pkRenderer, NiGeometry* pkGeometry) {
  if (pkRenderer) pkGeometry->RenderImmediate(pkRenderer);
}

void GroupAccumulator::AddGeometry(NiRenderer* pkRenderer, NiGeometry* pkGeometry, const NiAlphaProperty* pkAlpha) {
  FileGeometry(pkRenderer, pkGeometry, pkAlpha ? pkAlpha->GetFlags() : 0, pkAlpha ? pkAlpha->GetExtraValue() : 0);
}

// Geometry that no group takes is drawn at once, so it is not lost from the frame; with no
// renderer, DrawAtOnce does nothing.
void GroupAccumulator::FileGeometry(NiRenderer* pkRenderer, NiGeometry* pkGeometry, uint16_t usAlphaFlags,
                                    int32_t iAlphaGroup) {
  if (!pkGeometry) return;
  if (pkGeometry->GetFlags() & DRAW_AT_ONCE_FLAG) {
    DrawAtOnce(pkRenderer, pkGeometry);
    return;
  }
  if (Blends(usAlphaFlags) && !SkipsSorting(usAlphaFlags)) {
    // Maps write the alpha group number -5 to 5 into the unsigned value.
    if (!AddToAlphaGroup(pkGeometry, iAlphaGroup)) DrawAtOnce(pkRenderer, pkGeometry);
    return;
  }
  if (!m_bDrawOpaqueImmediately && AddToOpaqueGroup(pkGeometry)) return;
  DrawAtOnce(pkRenderer, pkGeometry);
}

// The list is kept in descending number, so the search stops at the first smaller one, which is
// also where a new group belongs. With groups 5, 0 and -5, number 2 passes 5, stops at 0 and goes
// in before it.
bool GroupAccumulator::AddToAlphaGroup(NiGeometry* pkGeometry, int32_t iAlphaGroup) {
  std::vector<RenderGroup*>& kList = m_akGroups[ALPHA_GROUPS];
  auto kPlace = kList.begin();
  for (; kPlace != kList.end(); ++kPlace) {
    if ((*kPlace)->GetNumber() == iAlphaGroup) {
      (*kPlace)->Add(pkGeometry, m_pkSpareNodes);
      return true;
    }
    if ((*kPlace)->GetNumber() < iAlphaGroup) break;
  }
  RenderGroup* pkGroup = CreateGroup(pkGeometry, iAlphaGroup, 0);
  if (!pkGroup) return false;
  kList.insert(kPlace, pkGroup);
  return true;
}

bool GroupAccumulator::AddToOpaqueGroup(NiGeometry* pkGeometry) {
  RenderStateTagExtraData* pkTag = GetRenderStateTag(pkGeometry);
  return pkTag && AddToOpaqueGroupByState(pkGeometry, pkTag->m_iStateNumber, pkTag->m_uiTextureKey);
}

bool GroupAccumulator::AddToOpaqueGroupByState(NiGeometry* pkGeometry, int32_t iState, uintptr_t uiTextureKey) {
  const auto stState = static_cast<size_t>(iState);
  // Grows to twice the size or straight to the number needed: from 1024 entries, state 1500 gives
  // 2048 and state 3000 gives 3001. New entries are -1, meaning no group yet. This has to precede
  // the reference below, which a resize would leave dangling.
  if (stState >= m_kStateIndex.size()) m_kStateIndex.resize(std::max(m_kStateIndex.size() * 2, stState + 1), -1);
  int32_t& riGroup = m_kStateIndex[stState];
  if (riGroup >= 0) {
    m_akGroups[OPAQUE_GROUPS][static_cast<size_t>(riGroup)]->Add(pkGeometry, m_pkSpareNodes);
    return true;
  }
  RenderGroup* pkGroup = CreateGroup(pkGeometry, iState, uiTextureKey);
  if (!pkGroup) return false;
  // Groups are only appended while geometry is filed, so the position noted here holds until the
  // sort in CloseAccumulation.
  riGroup = static_cast<int32_t>(m_akGroups[OPAQUE_GROUPS].size());
  m_akGroups[OPAQUE_GROUPS].push_back(pkGroup);
  return true;
}

// A tag lasts across frames, so the table is asked only when the number is missing, stale or out
// of range. A null result sends the geometry to be drawn at once.
RenderStateTagExtraData* GroupAccumulator::GetRenderStateTag(NiGeometry* pkGeometry) {
  if (!pkGeometry) return nullptr;
  RenderStateTagExtraData* pkTag = RenderStateTagExtraData::Find(*pkGeometry, false, m_kTagName);
  if (!pkTag) {
    pkTag = RenderStateTagExtraData::Find(*pkGeometry, true, m_kTagName);
    // Morphing geometry and moving textures change what a batch would draw
    // with its first member's snapshot.
    if (RenderStateTagExtraData::MorphsOrMovesTextures(*pkGeometry)) {
      pkTag->m_iStateNumber = RenderStateTagExtraData::NEVER_GROUPED;
      return nullptr;
    }
  }
  // Tested before the generation, so that a new generation does not turn geometry marked as never
  // grouped into geometry to be recomputed.
  if (pkTag->m_iStateNumber == RenderStateTagExtraData::NEVER_GROUPED) return nullptr;
  const int32_t iGeneration = RenderStateTable::GetGeneration();
  if (pkTag->m_iGeneration != iGeneration) pkTag->m_iStateNumber = RenderStateTagExtraData::RECOMPUTE;
  // A number given from outside that the table never gave out.
  if (pkTag->m_iStateNumber >= static_cast<int32_t>(m_spTable->GetStateCount()))
    pkTag->m_iStateNumber = RenderStateTagExtraData::RECOMPUTE;
  if (pkTag->m_iStateNumber != RenderStateTagExtraData::RECOMPUTE) return pkTag;
  uintptr_t uiTextureKey = 0;
  const int32_t iNumber = m_spTable->GetStateNumber(*pkGeometry, uiTextureKey);
  // The tag stays at RECOMPUTE, so the table is asked again the next time this geometry is filed.
  if (iNumber == RenderStateTable::NO_STATE) return nullptr;
  pkTag->m_iStateNumber = iNumber;
  pkTag->m_uiTextureKey = uiTextureKey;
  pkTag->m_iGeneration = iGeneration;
  return pkTag;
}

RenderGroup* GroupAccumulator::CreateGroup(NiGeometry* pkGeometry, int32_t iNumber, uintptr_t uiTextureKey) {
  RenderGroup* pkGroup = new RenderGroupPool(iNumber, uiTextureKey);
  if (!pkGroup) return nullptr;
  pkGroup->Add(pkGeometry, m_pkSpareNodes);
  if (!m_kSpareSortArrays.empty()) {
    pkGroup->GiveSortArrays(std::move(m_kSpareSortArrays.back()));
    m_kSpareSortArrays.pop_back();
  }
  return pkGroup;
}

void GroupAccumulator::SortGroups() {
  for (std::vector<RenderGroup*>& kList : m_akGroups)
    for (RenderGroup* pkGroup : kList) pkGroup->SortByDepth(GetCamera());
  SortOpaqueGroups();
}

// Groups with equal keys may come in any order: a list already in order
// (every group of one key, as untextured geometry gives) is left as it is.
void GroupAccumulator::SortOpaqueGroups() {
  std::vector<RenderGroup*>& kList = m_akGroups[OPAQUE_GROUPS];
  const auto fnBefore = [](const RenderGroup* a, const RenderGroup* b) { return a->GetTextureKey() > b->GetTextureKey(); };
  if (!std::is_sorted(kList.begin(), kList.end(), fnBefore)) std::sort(kList.begin(), kList.end(), fnBefore);
}

void GroupAccumulator::DrawGroups() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  // Opaque groups come first, because blending needs the colours behind it to be in the frame
  // already.
  DrawOpaqueGroups(pkRenderer);
  DrawAlphaGroups(pkRenderer);
}

void GroupAccumulator::DrawOpaqueGroups(NiRenderer* pkRenderer) {
  if (!pkRenderer) return;
  for (RenderGroup* pkGroup : m_akGroups[OPAQUE_GROUPS]) {
    const SortedGeometryList& kList = pkGroup->GetList();
    const RenderStateTable::BatchStates& kStates = m_spTable->GetBatchStates(pkGroup->GetNumber());
    // One batch can serve all members because they share the states stored for the group's number.
    // The lower bound of 0 keeps a negative count from turning into a huge size_t.
    DrawWorkflow::DrawGroupBatch(pkRenderer, kStates.pkPropertyState, kStates.pkEffectState, kList.apkGeometry.get(),
                                 static_cast<size_t>(std::max(kList.iSortedCount, 0)));
  }
}

void GroupAccumulator::DrawAlphaGroups(NiRenderer* pkRenderer) {
  if (!pkRenderer) return;
  for (RenderGroup* pkGroup : m_akGroups[ALPHA_GROUPS]) {
    const SortedGeometryList& kList = pkGroup->GetList();
    // The sorted list runs nearest first, as the opaque batches use it, so walking it backwards
    // gives the order that blending needs.
    for (int32_t i = kList.iSortedCount - 1; i >= 0; --i)
      kList.apkGeometry[static_cast<size_t>(i)]->RenderImmediate(pkRenderer);
  }
}

void GroupAccumulator::ReleaseGroups() {
  for (std::vector<RenderGroup*>& kList : m_akGroups) {
    for (RenderGroup* pkGroup : kList) {
      pkGroup->Reset(m_pkSpareNodes);
      SortArrays kArrays = pkGroup->TakeSortArrays();
      if (kArrays.iCapacity > 0) m_kSpareSortArrays.push_back(std::move(kArrays));
      // CreateGroup made the object as a RenderGroupPool, so it is deleted as that type too.
      delete static_cast<RenderGroupPool*>(pkGroup);
    }
    kList.clear();
  }
}

void GroupAccumulator::ResetFrame() {
  ReleaseGroups();
  // The positions point into a list that is now empty; a leftover one would make
  // AddToOpaqueGroupByState index past its end.
  std::fill(m_kStateIndex.begin(), m_kStateIndex.end(), -1);
}

// The groups go before the table, as their numbers refer to it. Clearing alone would not do: a tag
// could still hold a number that the table later gives to another state, so the new generation
// makes GetRenderStateTag recompute it.
void GroupAccumulator::ResetRenderStates() {
  ResetFrame();
  m_spTable->Clear();
  RenderStateTable::NextGeneration();
}

void GroupAccumulator::TagScene(NiNode* pkRoot) { TagSubtree(*this, pkRoot); }

void GroupAccumulator::DumpGroups() {
  for (int iList = OPAQUE_GROUPS; iList <= ALPHA_GROUPS; ++iList) {
    DebugFileLog("------------------------------------ GroupAccumulator[%d] ------------------------------------\n",
                 iList);
    int iGroup = 0;
    for (const RenderGroup* pkGroup : m_akGroups[iList]) {
      DebugFileLog("## Group[%d] - AlphaGroup/OpaqueState number: %d, TextureHashKey: %d ##\n", iGroup++,
                   pkGroup->GetNumber(), static_cast<int>(pkGroup->GetTextureKey()));
      const SortedGeometryList& kList = pkGroup->GetList();
      for (int32_t i = 0; i < kList.iSortedCount; ++i)
        DebugFileLog("Sorted[%d] - Name:%s, Depth:%f\n", i, NameOfGeometry(kList.apkGeometry[static_cast<size_t>(i)]),
                     static_cast<double>(kList.afDepth[static_cast<size_t>(i)]));
      int iMember = 0;
      for (NiTListIterator kPos = kList.kMembers.GetHeadPos(); kPos; kPos = kList.kMembers.GetNextPos(kPos))
        DebugFileLog("Unsorted[%d] - Name:%s\n", iMember++, NameOfGeometry(kList.kMembers.Get(kPos)));
    }
  }
  // One request gives one dump, not one every frame.
  m_bDumpRequested = false;
}

}  // namespace Lumvexa::Renderer::Kernel
