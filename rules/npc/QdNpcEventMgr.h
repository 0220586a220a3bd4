#pragma once
// The NPC events of every map, read from the maps' NPC files: per player,
// which NPCs are shown or hidden. One program-wide instance
// (Kt::TSingleton), filled while the maps' NPC files load.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "rules/npc/SNpcEvent.h"

class CUnit;
class TiXmlElement;

class QdNpcEventMgr {
 public:
  using CONT_RESULT = std::map<uint16_t, SNpcEvent::CONT_ACTION>;

  // Stores one NPC_EVENT element of the map when it parses: only known
  // children, at least one CONDITION, a 16-bit id the map does not have yet.
  // Always true.
  bool ParseNpcEvent(const TiXmlElement* element, int32_t mapNo);
  // By event id: the activate list of each event that holds, the deactivate
  // list of each that does not (empty lists are left out); false when the
  // map has no events.
  bool Evaluate(int32_t mapNo, CUnit* unit, CONT_RESULT& result) const;
  // The hidden flag of the first selected action naming the NPC; false when
  // none does.
  bool IsHiddenNpc(int32_t mapNo, const Kt::GUID& npcGuid, CUnit* unit) const;
  void Clear() { m_kEvents.clear(); }

 private:
  std::map<int32_t, std::map<uint16_t, SNpcEvent>> m_kEvents;
};
