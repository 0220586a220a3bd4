/*
 * Keeps the events of one kind in a list, searches it by key, and moves it to and from
 * animation-state files. A set is filled from the stream, then its events are registered with an
 * actor manager, and their keys may be added to the sequence's text keys. The kind held by the set
 * decides which event class is made on reading and which code is passed on registering.
 */
#include "engine/animation/NiAnimationEventSet.h"

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMStream.h"

NiImplementTypeRecord(NiAnimationEventSet, NiObject);

namespace {

// The smallest event record: an empty text and a time.
constexpr uint32_t MIN_EVENT_SIZE = 8;

}  // namespace

NiAnimationEventSet::~NiAnimationEventSet() = default;

NiAnimationEvent* NiAnimationEventSet::FindEvent(const NiTextKey& kKey) const {
  for (const NiPointer<NiAnimationEvent>& spEvent : m_kEvents) {
    const NiTextKey* pkKey = spEvent->GetKey();
    // Times are compared exactly, so a key must carry the very same float to match. Events without
    // a key never match.
    if (pkKey && pkKey->GetTime() == kKey.GetTime() && pkKey->GetText() == kKey.GetText()) return spEvent;
  }
  return nullptr;
}

bool NiAnimationEventSet::RemoveEvent(const NiTextKey& kKey) {
  // Of two events with equal time and text only the first goes; a second call removes the other.
  NiAnimationEvent* pkEvent = FindEvent(kKey);
  if (!pkEvent) return false;
  for (auto kPos = m_kEvents.begin(); kPos != m_kEvents.end(); ++kPos) {
    if (*kPos == pkEvent) {
      m_kEvents.erase(kPos);
      break;
    }
  }
  return true;
}

void NiAnimationEventSet::RegisterEvents(NiActorManager& kManager, uint32_t uiSequenceID) const {
  for (const NiPointer<NiAnimationEvent>& spEvent : m_kEvents) kManager.RegisterEvent(m_uiEventType, uiSequenceID, spEvent);
}

void NiAnimationEventSet::AttachEventsToSequence(NiActorManager& kManager, NiControllerSequence* pkSequence,
                                                 uint32_t uiSequenceID) const {
  // Registration comes before the checks below, so it happens even when the sequence is null or
  // has no text keys.
  RegisterEvents(kManager, uiSequenceID);
  NiTextKeyExtraData* pkKeys = pkSequence ? pkSequence->GetTextKeys() : nullptr;
  if (!pkKeys) return;
  for (const NiPointer<NiAnimationEvent>& spEvent : m_kEvents) {
    if (spEvent->GetKey()) pkKeys->AddKeys(spEvent->GetKey(), 1);
  }
}

NiPointer<NiAnimationEventSet> NiAnimationEventSet::ReadEventsInto(NiKFMStream& kStream, uint32_t uiEventType,
                                                                   NiAnimationEventSet* pkSet, uint32_t uiVersion) {
  const uint32_t uiCount = kStream.ReadCount(MIN_EVENT_SIZE);
  // A given set is left untouched here, and the null does not mean that it has become empty.
  if (uiCount == 0) return nullptr;
  // Events are appended to a given set: one holding 2 events that reads a count of 3 ends with 5.
  NiPointer<NiAnimationEventSet> spSet = pkSet ? pkSet : new NiAnimationEventSet(uiEventType);
  for (uint32_t i = 0; i < uiCount && !kStream.Failed(); ++i) {
    NiPointer<NiAnimationEvent> spEvent = NiAnimationEvent::CreateAnimationEvent(uiEventType);
    // A kind without events cannot be read past: the file is refused.
    if (!spEvent) {
      kStream.Fail();
      return nullptr;
    }
    spEvent->LoadFromKFM(kStream, uiVersion);
    spSet->AddEvent(spEvent);
  }
  // A failure part way gives null, but events already added to a given set stay in it.
  return kStream.Failed() ? nullptr : spSet;
}

NiPointer<NiAnimationEventSet> NiAnimationEventSet::ReadEventSet(NiKFMStream& kStream, uint32_t uiVersion) {
  const uint32_t uiEventType = kStream.ReadU32();
  return ReadEventsInto(kStream, uiEventType, nullptr, uiVersion);
}

bool NiAnimationEventSet::WriteEventSet(const NiAnimationEventSet* pkSet, NiKFMStream& kStream) {
  // The set must not be null. Kind and count come first because ReadEventSet needs both before it
  // can make events.
  kStream.WriteU32(pkSet->m_uiEventType);
  kStream.WriteU32(pkSet->GetEventCount());
  for (const NiPointer<NiAnimationEvent>& spEvent : pkSet->m_kEvents) spEvent->SaveToKFM(kStream);
  return true;
}
