#pragma once
// The event sets of every sequence of an animation-state file, by event
// kind and sequence id, and their records in the file.
#include <cstdint>
#include <map>

#include "engine/animation/NiAnimationEventSet.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class NiKFMStream;

class NiAnimationEventSetMgr : public NiObject {
  NiDeclareTypeRecord

 public:
  NiAnimationEventSetMgr();
  ~NiAnimationEventSetMgr() override;

  // An existing set of the pair stays; the new one is not stored.
  void AddEventSet(uint32_t uiEventType, uint32_t uiSequenceID, NiAnimationEventSet* pkSet);
  NiAnimationEventSet* FindEventSet(uint32_t uiEventType, uint32_t uiSequenceID) const;
  void RemoveSequence(uint32_t uiSequenceID);
  // The sets of the old id move to the new one (the new id has none).
  void ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID);
  // The kinds with a non-empty set for the sequence.
  uint32_t CountEventKinds(uint32_t uiSequenceID) const;

  // Version 2.2.0.1 stores sound, effect and text-key events without their
  // kinds; later versions a count of sets. A set read for a pair that has
  // one is merged into it.
  void ReadSequenceEvents(NiKFMStream& kStream, uint32_t uiSequenceID, uint32_t uiVersion);
  void WriteSequenceEvents(NiKFMStream& kStream, uint32_t uiSequenceID) const;

 private:
  std::map<uint32_t, std::map<uint32_t, NiPointer<NiAnimationEventSet>>> m_kSets;
};
