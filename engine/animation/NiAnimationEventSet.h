#pragma once
// The events of one kind of one sequence, owned by the set, and their
// records in animation-state files.
#include <cstdint>
#include <vector>

#include "engine/animation/NiAnimationEvent.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class NiActorManager;
class NiControllerSequence;
class NiKFMStream;

class NiAnimationEventSet : public NiObject {
  NiDeclareTypeRecord

 public:
  explicit NiAnimationEventSet(uint32_t uiEventType = 0) : m_uiEventType(uiEventType) {}
  ~NiAnimationEventSet() override;

  uint32_t GetEventType() const { return m_uiEventType; }
  uint32_t GetEventCount() const { return static_cast<uint32_t>(m_kEvents.size()); }
  NiAnimationEvent* GetEventAt(uint32_t uiIndex) const { return m_kEvents[uiIndex]; }
  void AddEvent(NiAnimationEvent* pkEvent) { m_kEvents.emplace_back(pkEvent); }
  // The first event of the key's time and text; the others keep their
  // order. False when none matches.
  bool RemoveEvent(const NiTextKey& kKey);
  NiAnimationEvent* FindEvent(const NiTextKey& kKey) const;
  // Registers every event with the actor manager for its key text.
  void RegisterEvents(NiActorManager& kManager, uint32_t uiSequenceID) const;
  // As RegisterEvents, and every event's key joins the sequence's text keys
  // (when it has text keys), so that the events fire through them.
  void AttachEventsToSequence(NiActorManager& kManager, NiControllerSequence* pkSequence,
                              uint32_t uiSequenceID) const;

  // Kind, count and events; null for a count of 0 or a kind that makes no
  // events. A failed stream gives null.
  static NiPointer<NiAnimationEventSet> ReadEventSet(NiKFMStream& kStream, uint32_t uiVersion);
  // Count and events of a kind the file does not store; into the given set
  // (made when null). Null for a count of 0.
  static NiPointer<NiAnimationEventSet> ReadEventsInto(NiKFMStream& kStream, uint32_t uiEventType,
                                                       NiAnimationEventSet* pkSet, uint32_t uiVersion);
  static bool WriteEventSet(const NiAnimationEventSet* pkSet, NiKFMStream& kStream);

 private:
  uint32_t m_uiEventType;
  std::vector<NiPointer<NiAnimationEvent>> m_kEvents;
};
