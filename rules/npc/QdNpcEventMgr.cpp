/*
 * Turns NPC_EVENT elements into events stored per map and answers, for one unit, which action
 * lists apply or whether one NPC is hidden. Parsing builds the event in a local first and moves it
 * into the store only when its children were known, so a refused event leaves nothing behind. Both
 * queries test the stored conditions afresh on each call, so their answers follow the unit's
 * current state.
 */
#include "rules/npc/QdNpcEventMgr.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "base/text/vstring.h"
#include "rules/npc/QdNpcEventCondition_Effect.h"
#include "rules/npc/QdNpcEventCondition_Item.h"
#include "rules/npc/QdNpcEventCondition_Quest.h"
#include "rules/skills/TextFunctions.h"
#include "rules/units/RuleLog.h"

namespace {

bool IsElementNamed(const TiXmlElement* element, const char* name) { return std::strcmp(element->Value(), name) == 0; }

// Null for a name without a condition class, which makes the caller drop the whole event. The
// match is case-sensitive: "quest" gives null.
std::shared_ptr<QdNpcEventCondition> NewNpcEventCondition(const TiXmlElement* element) {
  if (IsElementNamed(element, "QUEST")) return std::make_shared<QdNpcEventCondition_Quest>();
  if (IsElementNamed(element, "ITEM")) return std::make_shared<QdNpcEventCondition_Item>();
  if (IsElementNamed(element, "EFFECT")) return std::make_shared<QdNpcEventCondition_Effect>();
  return nullptr;
}

// One group of the conditions that parse; false for a child of another kind.
bool ParseNpcEventGroup(const TiXmlElement* element, SNpcEvent::CONT_CONDITION& group) {
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    const std::shared_ptr<QdNpcEventCondition> condition = NewNpcEventCondition(child);
    if (condition == nullptr) return false;
    // A condition that fails its own parse is only left out. The group shrinks, and once empty it
    // holds for any unit.
    if (condition->ParseXml(child)) group.push_back(condition);
  }
  return true;
}

void ParseNpcEventActions(const TiXmlElement* element, SNpcEvent::CONT_ACTION& actions) {
  for (const TiXmlElement* child = element->FirstChildElement("NPC"); child != nullptr;
       child = child->NextSiblingElement("NPC")) {
    SNpcEventAction action;
    const char* guid = child->Attribute("NPC_GUID");
    // A GUID text that Set refuses does not drop the action: it stays in the list with a cleared
    // GUID.
    if (guid != nullptr && !action.kNpcGuid.Set(std::string(guid))) action.kNpcGuid.Clear();
    const char* hidden = child->Attribute("HIDDEN");
    // A missing HIDDEN means shown, and so does any text other than "true", such as "1".
    action.bHidden = hidden != nullptr && Kt::vstring(hidden).CompareNoCase(Kt::vstring("TRUE")) == 0;
    actions.push_back(action);
  }
}

// The actions the event selects for the unit.
const SNpcEvent::CONT_ACTION& SelectedNpcEventActions(const SNpcEvent& event, CUnit* unit) {
  return event.Holds(unit) ? event.kActivate : event.kDeactivate;
}

// The result points into the given list, so it must not outlive that list. The first of several
// entries for one NPC wins.
const SNpcEventAction* FindNpcEventAction(const SNpcEvent::CONT_ACTION& actions, const Kt::GUID& npcGuid) {
  for (const SNpcEventAction& action : actions) {
    if (action.kNpcGuid == npcGuid) return &action;
  }
  return nullptr;
}

bool ParseNpcEventChildren(const TiXmlElement* element, SNpcEvent& event) {
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (IsElementNamed(child, "CONDITION")) {
      SNpcEvent::CONT_CONDITION group;
      if (!ParseNpcEventGroup(child, group)) return false;
      event.kGroups.push_back(std::move(group));
    } else if (IsElementNamed(child, "ACTIVATE_ACTION")) {
      // Repeated elements append to the same list instead of replacing it.
      ParseNpcEventActions(child, event.kActivate);
    } else if (IsElementNamed(child, "DEACTIVATE_ACTION")) {
      ParseNpcEventActions(child, event.kDeactivate);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool QdNpcEventMgr::ParseNpcEvent(const TiXmlElement* element, int32_t mapNo) {
  if (element == nullptr || !IsElementNamed(element, "NPC_EVENT")) return true;
  // An id beyond 16 bits would wrap onto another event's: the event is
  // skipped, with a line saying so.
  const int id = SafeAtoi(element->Attribute("ID"));
  if (id < 0 || id > UINT16_MAX) {
    rulelog::VerifyInfo(1, "QdNpcEventMgr::ParseNpcEvent", __LINE__,
                        L" NPC event id out of range (ID:" + std::to_wstring(id) + L", Map:" +
                            std::to_wstring(mapNo) + L") - skipped");
    return true;
  }
  SNpcEvent event;
  event.wID = static_cast<uint16_t>(id);
  if (ParseNpcEventChildren(element, event) && !event.kGroups.empty()) {
    // A repeated id keeps the first event, as emplace does not overwrite. The map's entry is
    // created only here, so a map whose events were all refused stays unknown to the queries.
    m_kEvents[mapNo].emplace(event.wID, std::move(event));
  }
  return true;
}

// The result is not cleared first: entries under other ids stay, and those of the same id are
// replaced.
bool QdNpcEventMgr::Evaluate(int32_t mapNo, CUnit* unit, CONT_RESULT& result) const {
  const auto map = m_kEvents.find(mapNo);
  if (map == m_kEvents.end()) return false;
  for (const auto& [id, event] : map->second) {
    const SNpcEvent::CONT_ACTION& actions = SelectedNpcEventActions(event, unit);
    if (!actions.empty()) result[id] = actions;
  }
  return true;
}

bool QdNpcEventMgr::IsHiddenNpc(int32_t mapNo, const Kt::GUID& npcGuid, CUnit* unit) const {
  const auto map = m_kEvents.find(mapNo);
  if (map == m_kEvents.end()) return false;
  for (const auto& [id, event] : map->second) {
    // Only the events that name the NPC have their conditions checked.
    if (FindNpcEventAction(event.kActivate, npcGuid) == nullptr &&
        FindNpcEventAction(event.kDeactivate, npcGuid) == nullptr) {
      continue;
    }
    const SNpcEventAction* action = FindNpcEventAction(SelectedNpcEventActions(event, unit), npcGuid);
    // The lowest event id whose selected list names the NPC decides. An event naming it only in
    // the other list gives null here, and the search goes on.
    if (action != nullptr) return action->bHidden != 0;
  }
  return false;
}
