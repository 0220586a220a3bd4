/*
 * Blends the target meshes of a morph data into one geometry by weight. Update only sets
 * m_bNeedsUpdate; MixTargets does the work later, called by UpdateBeforeDraw on the drawing thread
 * or by MixFromTask on the task's thread. m_kMixLock keeps those two apart, and m_bTaskQueued
 * makes drawing wait until EndMorphTask. Slot i of m_kItems belongs to target i of the morph data,
 * so changing the targets goes through RebuildItems. Loading takes two steps: LoadFromStream sets
 * the listed slots aside, and LinkFromStream fits them to the targets once the morph data is
 * known.
 */
#include "engine/animation/NiGeomMorpherController.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiGeomMorpherUpdateTask.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiParallelUpdateTaskManager.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiGeomMorpherController, NiInterpController);

namespace {

constexpr uint32_t VERSION_OWN_FLAGS = 0x0A000102;        // 10.0.1.2
constexpr uint32_t VERSION_ALWAYS_UPDATE = 0x04000002;    // 4.0.0.2
constexpr uint32_t VERSION_MORPH_INTERPOLATORS = 0x0A010068;    // 10.1.0.104
constexpr uint32_t VERSION_WEIGHTED_ITEMS = 0x14010003;   // 20.1.0.3
constexpr uint32_t VERSION_LAST_OLD_SEQUENCE = 0x0401000C;  // 4.1.0.12
// Start values for the search in RecomputeTimeRange: the largest float for the low end and the
// lowest for the high end, so the first interpolator replaces both.
constexpr float NO_LOW_KEY_TIME = 3.4028235e38f;
constexpr float NO_HIGH_KEY_TIME = -3.4028235e38f;

}  // namespace

bool NiGeomMorpherController::ms_bParallelMorph = false;
uint32_t NiGeomMorpherController::ms_uiMorphTaskPriority = 1;

NiGeomMorpherController::NiGeomMorpherController(NiMorphData* pkMorphData) : m_spMorphData(pkMorphData) {
  RebuildItems();
}

NiGeomMorpherController::~NiGeomMorpherController() = default;

void NiGeomMorpherController::RebuildItems() {
  // assign replaces the whole vector, so interpolators and weights set earlier are dropped. The
  // size must equal the target count because MixTargets uses the slot index to fetch the target.
  m_kItems.assign(m_spMorphData ? m_spMorphData->GetNumTargets() : 0, InterpItem());
}

void NiGeomMorpherController::SetMorphData(NiMorphData* pkMorphData) {
  m_spMorphData = pkMorphData;
  RebuildItems();
}

NiGeometry* NiGeomMorpherController::GetGeometry() const { return NiDynamicCast<NiGeometry>(m_pkTarget); }

NiPoint3* NiGeomMorpherController::GetTargetVertices() const {
  NiGeometry* pkGeometry = GetGeometry();
  return pkGeometry && pkGeometry->GetModelData() ? pkGeometry->GetModelData()->GetVertices() : nullptr;
}

void NiGeomMorpherController::UpdateTargetBound() {
  NiGeometry* pkGeometry = GetGeometry();
  if (!pkGeometry || !pkGeometry->GetModelData() || !m_spMorphData) return;
  NiBound kBound;
  uint32_t uiVerts = m_spMorphData->GetNumVertsPerTarget();
  for (uint32_t i = 0; i < m_spMorphData->GetNumTargets(); ++i) {
    NiBound kTarget;
    kTarget.ComputeFromData(uiVerts, m_spMorphData->GetTarget(i).m_kVerts.data());
    // The first target replaces the default bound instead of merging with it, so the default's own
    // centre and radius do not count.
    if (i == 0) {
      kBound = kTarget;
    } else {
      kBound.Merge(kTarget);
    }
  }
  pkGeometry->GetModelData()->SetBound(kBound);
}

bool NiGeomMorpherController::SetTargets(std::vector<NiMorphData::MorphTarget> kTargets, uint32_t uiVerts,
                                         bool bUpdateBound) {
  // Every count is checked before anything is changed. With uiVerts 100, one target of 99 vertices
  // is enough to return false and leave the old targets and slots in place.
  for (const NiMorphData::MorphTarget& kTarget : kTargets) {
    if (kTarget.m_kVerts.size() != uiVerts) return false;
  }
  if (!m_spMorphData) m_spMorphData = new NiMorphData;
  // Read now because the next statement moves kTargets away.
  const bool bAny = !kTargets.empty();
  m_spMorphData->ReplaceTargets(std::move(kTargets), uiVerts);
  RebuildItems();
  if (bUpdateBound && bAny) UpdateTargetBound();
  return true;
}

void NiGeomMorpherController::Update(float fTime) {
  if (!m_spMorphData) return;
  // A managed controller is marked on every update, and its interpolators are asked with
  // TIME_NOT_SET instead of the time passed in.
  if (GetManagerControlled()) {
    m_bNeedsUpdate = true;
    m_fLastScaledTime = TIME_NOT_SET;
  } else if (TakeUpdateTime(fTime, m_bAlwaysUpdate)) {
    m_bNeedsUpdate = true;
  }
  // m_bNeedsUpdate stays set until a mix has finished, so a mix left over from an earlier update
  // is offered to the thread again even if this update added nothing.
  if (m_bNeedsUpdate && ms_bParallelMorph) QueueMorphTask();
}

// Only a mesh whose data no other mesh shares, and one task at a time: a
// queued task mixes whatever is pending when it runs.
void NiGeomMorpherController::QueueMorphTask() {
  NiParallelUpdateTaskManager* pkManager = NiParallelUpdateTaskManager::Get();
  NiGeometry* pkGeometry = GetGeometry();
  if (!pkManager || pkManager->GetManagerState() != NiTaskManager::RUNNING || !pkGeometry ||
      !pkGeometry->GetModelData() || pkGeometry->GetModelData()->GetRefCount() != 1 || HasQueuedMorphTask()) {
    // Returning here loses nothing: m_bNeedsUpdate is still set, and UpdateBeforeDraw does the mix
    // on the drawing thread.
    return;
  }
  NiGeomMorpherUpdateTask* pkTask = NiGeomMorpherUpdateTask::Acquire();
  if (!pkTask) return;
  {
    // Set before AddTask, since the task may run and end at once. Set afterwards, the flag could
    // overwrite the clearing done by EndMorphTask, and UpdateBeforeDraw would wait for a task that
    // is already over.
    std::lock_guard<std::mutex> kLock(m_kMixLock);
    m_bTaskQueued = true;
  }
  pkTask->SetController(this);
  // When the manager does not take the task, Recycle calls EndMorphTask, which clears
  // m_bTaskQueued. Without that, the next draw would wait forever.
  if (!pkManager->AddTask(pkTask, ms_uiMorphTaskPriority)) pkTask->Recycle();
}

bool NiGeomMorpherController::HasQueuedMorphTask() {
  std::lock_guard<std::mutex> kLock(m_kMixLock);
  return m_bTaskQueued;
}

void NiGeomMorpherController::MixFromTask() {
  // Held for the whole mix, so the drawing thread cannot read or write the weights and the pending
  // flag through MixTargets meanwhile.
  std::lock_guard<std::mutex> kLock(m_kMixLock);
  MixTargets();
}

void NiGeomMorpherController::EndMorphTask() {
  {
    std::lock_guard<std::mutex> kLock(m_kMixLock);
    m_bTaskQueued = false;
  }
  // Notified after the lock is released, so the woken drawing thread does not run straight into a
  // held mutex.
  m_kTaskEnded.notify_all();
}

void NiGeomMorpherController::SetTarget(NiObjectNET* pkTarget) {
  NiInterpController::SetTarget(NiIsKindOf(&NiGeometry::ms_kTypeRecord, pkTarget) ? pkTarget : nullptr);
  if (m_spMorphData) UpdateTargetBound();
}

void NiGeomMorpherController::UpdateBeforeDraw() {
  std::unique_lock<std::mutex> kLock(m_kMixLock);
  // wait gives up the lock while it sleeps, which lets the task take it in MixFromTask and
  // EndMorphTask. If the task did the mix, m_bNeedsUpdate is false by now and MixTargets returns
  // at once.
  m_kTaskEnded.wait(kLock, [this] { return !m_bTaskQueued; });
  MixTargets();
}

void NiGeomMorpherController::MixTargets() {
  NiGeometry* pkGeometry = GetGeometry();
  if (!pkGeometry || !m_bNeedsUpdate || !m_spMorphData) return;
  NiGeometryData* pkData = pkGeometry->GetModelData();
  if (!pkData) return;
  bool bRelative = m_spMorphData->GetRelativeTargets();
  for (size_t i = 0; i < m_kItems.size(); ++i) {
    InterpItem& kItem = m_kItems[i];
    // With relative targets, target 0 is the base shape and the others are offsets added to it, so
    // its weight is fixed at 1 and its interpolator is not asked. A base x of 2 and an offset of
    // 0.5 at weight 0.4 give 2 + 0.2 = 2.2.
    if (bRelative && i == 0) {
      kItem.m_fWeight = 1.0f;
      continue;
    }
    float fWeight = 0.0f;
    // The value goes through a local, so a slot without an interpolator, or one whose interpolator
    // returns false, keeps its last weight. That is how weights from SetWeight or from a file stay
    // in effect.
    if (kItem.m_spInterpolator && kItem.m_spInterpolator->UpdateFloat(m_fLastScaledTime, m_pkTarget, fWeight)) {
      kItem.m_fWeight = fWeight;
    }
  }
  // The mesh may hold fewer vertices than the targets (or more): only the
  // vertices both have are mixed.
  uint32_t uiVerts = m_spMorphData->GetNumVertsPerTarget();
  if (pkData->GetVertexCount() < uiVerts) uiVerts = pkData->GetVertexCount();
  NiPoint3* pkVerts = pkData->GetVertices();
  // The loop below adds to these vertices, so they must start at zero; otherwise each mix would
  // pile up on the one before.
  for (uint32_t v = 0; v < uiVerts; ++v) pkVerts[v] = NiPoint3(0.0f, 0.0f, 0.0f);
  for (size_t i = 0; i < m_kItems.size(); ++i) {
    float fWeight = m_kItems[i].m_fWeight;
    // A weight of 0.0005 is skipped, while 0.001 and -0.001 themselves still count. Negative
    // weights are allowed and push away from the target.
    if (fWeight < WEIGHT_EPSILON && fWeight > -WEIGHT_EPSILON) continue;
    NiPoint3::AddScaledArray(pkVerts, fWeight, m_spMorphData->GetTarget(static_cast<uint32_t>(i)).m_kVerts.data(),
                             uiVerts);
  }
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK);
  // Must follow the sum, because the normals are computed from the mixed positions.
  if ((m_uiFlags & UPDATE_NORMALS) && pkData->GetNormals()) pkData->CalculateNormals();
  // Cleared only at the end: the early returns above leave the mix pending for a later call, for
  // example when the target has no model data yet.
  m_bNeedsUpdate = false;
}

bool NiGeomMorpherController::TargetIsRequiredType() const { return GetGeometry() != nullptr; }

const char* NiGeomMorpherController::GetInterpolatorName(uint16_t usIndex) const {
  if (!m_spMorphData || usIndex >= m_spMorphData->GetNumTargets()) return nullptr;
  return m_spMorphData->GetTarget(usIndex).m_kName;
}

uint16_t NiGeomMorpherController::FindInterpolatorIndex(const char* pcName) const {
  if (!pcName || !m_spMorphData) return INVALID_INDEX;
  for (uint32_t i = 0; i < m_spMorphData->GetNumTargets(); ++i) {
    const char* pcTarget = m_spMorphData->GetTarget(i).m_kName;
    // Targets without a name are passed over, so they can be reached by index only.
    if (pcTarget && NiStricmp(pcTarget, pcName) == 0) return static_cast<uint16_t>(i);
  }
  return INVALID_INDEX;
}

NiInterpolator* NiGeomMorpherController::GetInterpolator(uint16_t usIndex) const {
  return usIndex < m_kItems.size() ? m_kItems[usIndex].m_spInterpolator : nullptr;
}

void NiGeomMorpherController::SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex) {
  if (usIndex < m_kItems.size()) m_kItems[usIndex].m_spInterpolator = pkInterpolator;
}

void NiGeomMorpherController::RecomputeTimeRange() {
  if (GetManagerControlled()) return;
  m_fLoKeyTime = NO_LOW_KEY_TIME;
  m_fHiKeyTime = NO_HIGH_KEY_TIME;
  // The result spans all interpolators: ranges 0 to 2 and 1 to 5 give 0 to 5. Without any
  // interpolator the start values stay, with the low end above the high end.
  for (const InterpItem& kItem : m_kItems) {
    if (!kItem.m_spInterpolator) continue;
    float fBegin = 0.0f, fEnd = 0.0f;
    kItem.m_spInterpolator->GetKeyTimeRange(fBegin, fEnd);
    if (fBegin < m_fLoKeyTime) m_fLoKeyTime = fBegin;
    if (fEnd > m_fHiKeyTime) m_fHiKeyTime = fEnd;
  }
}

NiInterpolator* NiGeomMorpherController::MakePoseInterpolator(uint16_t usIndex) {
  if (usIndex >= m_kItems.size()) return new NiFloatInterpolator;
  return new NiFloatInterpolator(m_kItems[usIndex].m_fWeight);
}

void NiGeomMorpherController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex) {
  auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator);
  if (pkFloat && usIndex < m_kItems.size()) pkFloat->SetPoseValue(m_kItems[usIndex].m_fWeight);
}

NiBlendInterpolator* NiGeomMorpherController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                    float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

void NiGeomMorpherController::EnsureTimeRange(float fStart, float fEnd) {
  for (const InterpItem& kItem : m_kItems) {
    if (kItem.m_spInterpolator) kItem.m_spInterpolator->EnsureKeysAt(fStart, fEnd);
  }
}

bool NiGeomMorpherController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsFloat();
}

NiObject* NiGeomMorpherController::CreateClone(NiCloneContext& kContext) {
  // The clone shares the morph data and its constructor already makes one slot per target, which
  // the indexing below relies on. Interpolators are cloned through the context, not shared.
  auto* pkClone = new NiGeomMorpherController(m_spMorphData);
  CopyMembers(pkClone, kContext);
  pkClone->m_uiFlags = m_uiFlags;
  for (size_t i = 0; i < m_kItems.size(); ++i) {
    const InterpItem& kItem = m_kItems[i];
    if (kItem.m_spInterpolator) {
      pkClone->m_kItems[i].m_spInterpolator =
          static_cast<NiInterpolator*>(kItem.m_spInterpolator->GetOrCreateClone(kContext));
    }
    pkClone->m_kItems[i].m_fWeight = kItem.m_fWeight;
  }
  pkClone->UpdateTargetBound();
  return pkClone;
}

void NiGeomMorpherController::ProcessClone(NiCloneContext& kContext) {
  NiInterpController::ProcessClone(kContext);
  for (const InterpItem& kItem : m_kItems) {
    if (kItem.m_spInterpolator) kItem.m_spInterpolator->ProcessClone(kContext);
  }
}

void NiGeomMorpherController::LoadFromStream(NiNIFStream& kStream) {
  NiInterpController::LoadFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_OWN_FLAGS) {
    kStream.ReadValue(m_uiFlags);
  } else {
    // Older files keep these flags in six bits of the legacy word, bits 5 to 10. A legacy value of
    // 0x0020 becomes 1, which is UPDATE_NORMALS.
    m_uiFlags = static_cast<uint16_t>((kStream.GetLegacyFlags() >> 5) & 0x3F);
  }
  // The morph data's link. LinkFromStream resolves links in the order they are read here, so this
  // one has to come before the interpolators in both places.
  kStream.ReadLinkID();
  if (uiVersion >= VERSION_ALWAYS_UPDATE) kStream.ReadBool(m_bAlwaysUpdate);
  if (uiVersion < VERSION_MORPH_INTERPOLATORS) return;
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  bool bWeighted = uiVersion >= VERSION_WEIGHTED_ITEMS;
  // An entry takes 8 bytes with a weight (link and float) and 4 without. The count comes from the
  // file, so it is checked before the vector is sized by it.
  if (!kStream.CheckArraySize(uiCount, bWeighted ? 8 : 4)) return;
  if (!bWeighted) {
    for (uint32_t i = 0; i < uiCount; ++i) kStream.ReadLinkID();
    // Only the number of links is kept; LinkFromStream resolves that many and then resets it to 0.
    m_uiLoadedLinks = uiCount;
    return;
  }
  m_kLoadedItems.assign(uiCount, InterpItem());
  for (InterpItem& kItem : m_kLoadedItems) {
    kItem.m_spInterpolator = kStream.ReadLinkIDNowAs<NiInterpolator>();
    kStream.ReadValue(kItem.m_fWeight);
  }
}

void NiGeomMorpherController::LinkFromStream(NiNIFStream& kStream) {
  NiInterpController::LinkFromStream(kStream);
  uint32_t uiVersion = kStream.GetFileVersion();
  m_spMorphData = kStream.ResolveLinkIDAs<NiMorphData>();
  RebuildItems();
  // A file fills either m_kLoadedItems or m_uiLoadedLinks, so kListed gets its entries from one of
  // the two. Both are left ready for another load.
  std::vector<InterpItem> kListed = std::move(m_kLoadedItems);
  for (uint32_t i = 0; i < m_uiLoadedLinks; ++i) {
    InterpItem kItem;
    kItem.m_spInterpolator = kStream.ResolveLinkIDAs<NiInterpolator>();
    kListed.push_back(kItem);
  }
  m_uiLoadedLinks = 0;
  // A file naming more weights than its morph data has targets would
  // overrun the slots.
  if (kListed.size() > m_kItems.size()) {
    kStream.SetDamaged("Morph controller with more interpolators than morph targets.");
    return;
  }
  // Without morph data there are no slots, so the loop does not run and the null pointer is not
  // followed.
  for (size_t i = 0; i < m_kItems.size(); ++i) {
    NiMorphData::MorphTarget& kTarget = m_spMorphData->GetTarget(static_cast<uint32_t>(i));
    InterpItem& kItem = m_kItems[i];
    if (uiVersion >= VERSION_WEIGHTED_ITEMS) {
      if (i < kListed.size()) kItem = kListed[i];
      continue;
    }
    kItem.m_fWeight = kTarget.m_fLegacyWeight;
    if (uiVersion < VERSION_MORPH_INTERPOLATORS) {
      kItem.m_spInterpolator = kTarget.m_spInterpolator;
    } else if (i < kListed.size()) {
      kItem.m_spInterpolator = kListed[i].m_spInterpolator;
    }
  }
  if (m_pkTarget) UpdateTargetBound();
  // Has to come after the slots are filled, because EnsureTimeRange walks their interpolators.
  if (uiVersion <= VERSION_LAST_OLD_SEQUENCE && m_spMorphData) EnsureTimeRange(m_fLoKeyTime, m_fHiKeyTime);
}

bool NiGeomMorpherController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiInterpController::RegisterForSave(kStream)) return false;
  if (m_spMorphData) m_spMorphData->RegisterForSave(kStream);
  for (const InterpItem& kItem : m_kItems) {
    if (kItem.m_spInterpolator) kItem.m_spInterpolator->RegisterForSave(kStream);
  }
  return true;
}

void NiGeomMorpherController::SaveToStream(NiNIFStream& kStream) {
  // Writes the newest layout that LoadFromStream reads: flags, morph data link, always-update
  // byte, count, then a link and a weight for each slot. A change in order here needs the same
  // change there.
  NiInterpController::SaveToStream(kStream);
  kStream.WriteValue(m_uiFlags);
  kStream.SaveLinkID(m_spMorphData);
  kStream.WriteBool(m_bAlwaysUpdate);
  kStream.WriteValue(static_cast<uint32_t>(m_kItems.size()));
  for (const InterpItem& kItem : m_kItems) {
    kStream.SaveLinkID(kItem.m_spInterpolator);
    kStream.WriteValue(kItem.m_fWeight);
  }
}

bool NiGeomMorpherController::IsEqual(const NiObject* pkOther) const {
  if (!NiInterpController::IsEqual(pkOther)) return false;
  // The cast relies on the base comparison having turned down objects of another type. The sizes
  // are compared before the loop, so the other slots can be indexed with i.
  const auto* pkMorpher = static_cast<const NiGeomMorpherController*>(pkOther);
  if (!NiSameObjects(m_spMorphData, pkMorpher->m_spMorphData) || pkMorpher->m_kItems.size() != m_kItems.size()) {
    return false;
  }
  for (size_t i = 0; i < m_kItems.size(); ++i) {
    if (!NiSameObjects(m_kItems[i].m_spInterpolator, pkMorpher->m_kItems[i].m_spInterpolator) ||
        m_kItems[i].m_fWeight != pkMorpher->m_kItems[i].m_fWeight) {
      return false;
    }
  }
  return true;
}

void NiGeomMorpherController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
