/*
 * Files event sets by kind and then by sequence id, and reads or writes all sets of one sequence
 * at a time. Reading looks up the set already held for a kind and extends it, adding a new set
 * only when there was none. Writing puts out the number of kinds that have events, then those sets
 * in ascending order of kind.
 */
#include "engine/animation/NiAnimationEventSetMgr.h"

#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEventSetMgr, NiObject);

namespace {

constexpr uint32_t VERSION_TYPED_SETS = 0x02020002;  // 2.2.0.2
constexpr uint32_t FIXED_SET_TYPES[] = {NiAnimationEvent::SOUND, NiAnimationEvent::EFFECT, NiAnimationEvent::TEXT_KEY};
// A set's kind and count.
constexpr uint32_t MIN_SET_SIZE = 8;

}  // namespace

NiAnimationEventSetMgr::NiAnimationEventSetMgr() = default;

NiAnimationEventSetMgr::~NiAnimationEventSetMgr() = default;

void NiAnimationEventSetMgr::AddEventSet(uint32_t uiEventType, uint32_t uiSequenceID, NiAnimationEventSet* pkSet) {
  if (!pkSet) return;
  // An existing set for the same kind and sequence stays, since emplace does not replace.
  m_kSets[uiEventType].emplace(uiSequenceID, pkSet);
}

NiAnimationEventSet* NiAnimationEventSetMgr::FindEventSet(uint32_t uiEventType, uint32_t uiSequenceID) const {
  auto kType = m_kSets.find(uiEventType);
  if (kType == m_kSets.end()) return nullptr;
  auto kSet = kType->second.find(uiSequenceID);
  return kSet == kType->second.end() ? nullptr : static_cast<NiAnimationEventSet*>(kSet->second);
}

void NiAnimationEventSetMgr::RemoveSequence(uint32_t uiSequenceID) {
  for (auto& kType : m_kSets) kType.second.erase(uiSequenceID);
}

void NiAnimationEventSetMgr::ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID) {
  for (auto& kType : m_kSets) {
    auto kFound = kType.second.find(uiOldID);
    if (kFound == kType.second.end()) continue;
    // The local pointer keeps the set alive while its map entry is erased. A set already filed
    // under the new id is replaced below.
    NiPointer<NiAnimationEventSet> spSet = kFound->second;
    kType.second.erase(kFound);
    kType.second[uiNewID] = spSet;
  }
}

uint32_t NiAnimationEventSetMgr::CountEventKinds(uint32_t uiSequenceID) const {
  uint32_t uiCount = 0;
  for (uint32_t uiType = 0; uiType < NiAnimationEvent::NUM_EVENT_TYPES; ++uiType) {
    const NiAnimationEventSet* pkSet = FindEventSet(uiType, uiSequenceID);
    // This test must stay the same as the one in WriteSequenceEvents, whose leading count comes
    // from here. A sequence with 2 sounds and 1 effect counts as 2.
    uiCount += pkSet && pkSet->GetEventCount() > 0 ? 1 : 0;
  }
  return uiCount;
}

void NiAnimationEventSetMgr::ReadSequenceEvents(NiKFMStream& kStream, uint32_t uiSequenceID, uint32_t uiVersion) {
  if (uiVersion < VERSION_TYPED_SETS) {
    for (uint32_t uiType : FIXED_SET_TYPES) {
      NiAnimationEventSet* pkOld = FindEventSet(uiType, uiSequenceID);
      NiPointer<NiAnimationEventSet> spSet = NiAnimationEventSet::ReadEventsInto(kStream, uiType, pkOld, uiVersion);
      // A set found before was extended in place and needs no adding.
      if (spSet && !pkOld) AddEventSet(uiType, uiSequenceID, spSet);
    }
    return;
  }
  const uint32_t uiSets = kStream.ReadCount(MIN_SET_SIZE);
  for (uint32_t i = 0; i < uiSets && !kStream.Failed(); ++i) {
    // The kind is read here rather than through ReadEventSet because it is needed to find the
    // existing set. If a kind occurs twice, the second record joins the set made by the first.
    const uint32_t uiType = kStream.ReadU32();
    NiAnimationEventSet* pkOld = FindEventSet(uiType, uiSequenceID);
    NiPointer<NiAnimationEventSet> spSet = NiAnimationEventSet::ReadEventsInto(kStream, uiType, pkOld, uiVersion);
    if (spSet && !pkOld) AddEventSet(uiType, uiSequenceID, spSet);
  }
}

void NiAnimationEventSetMgr::WriteSequenceEvents(NiKFMStream& kStream, uint32_t uiSequenceID) const {
  kStream.WriteU32(CountEventKinds(uiSequenceID));
  for (uint32_t uiType = 0; uiType < NiAnimationEvent::NUM_EVENT_TYPES; ++uiType) {
    const NiAnimationEventSet* pkSet = FindEventSet(uiType, uiSequenceID);
    if (pkSet && pkSet->GetEventCount() > 0) NiAnimationEventSet::WriteEventSet(pkSet, kStream);
  }
}
