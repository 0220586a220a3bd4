/*
 * Turns a WORLD_EVENT element into condition and action records, then keeps the event's status and
 * clock while the map runs. Parse hands each child to ParseCondition or ParseAction; the first
 * refusal ends the read and may leave the lists half filled, so a refused event has to be thrown
 * away. At run time a manager records a result with UpdateCondition, asks IsConditionMet for the
 * verdict and applies it with ChangeStatus, which hands back the actions without running them.
 * These steps share Status and the Satisfied marks, and each takes the lock separately.
 */
#include "rules/events/QdWorldEvent.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/memory/CAutoLock.h"
#include "rules/events/QdWorldEventUtil.h"
#include "rules/skills/TextFunctions.h"

namespace {

bool IsNamed(const TiXmlNode* node, const char* name) {
  return node != nullptr && node->Value() != nullptr && std::strcmp(node->Value(), name) == 0;
}

std::wstring Wide(const char* text) {
  std::wstring out;
  SafeUNI(out, text);
  return out;
}

// Results that differ from the last one are changes; these targets report
// every result as a change.
bool AlwaysChanges(int32_t targetType) {
  return targetType == WETT_TRIGGER || targetType == WETT_QUEST || targetType == WETT_INDUN_STATE ||
         targetType == WETT_EVENT_GROUND_STATE;
}

}  // namespace

QdWorldEvent::QdWorldEvent(uint16_t id, bool enable, uint32_t resetTime) : ResetTime(resetTime) {
  WorldEventID = id;
  Enable = enable;
  Status = 0;
}

// The base manager stores events by copying them, so a new field must be added here by hand to
// survive loading.
QdWorldEvent::QdWorldEvent(const QdWorldEvent& other)
    : SWorldEventState(other),
      ResetTime(other.ResetTime),
      AndConditions(other.AndConditions),
      OrConditions(other.OrConditions),
      ActivateActions(other.ActivateActions),
      DeactivateActions(other.DeactivateActions) {}

bool QdWorldEvent::Fail(const std::wstring& message, const TiXmlNode* node) const {
  QdWorldEventUtil::AddError(message, this, node);
  return false;
}

// A node of another name is refused silently, without an error record. Children are walked as
// elements, so XML comments and text between them are skipped.
bool QdWorldEvent::Parse(const TiXmlNode* node) {
  if (!IsNamed(node, "WORLD_EVENT")) return false;
  for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    bool read = false;
    if (child->Value() == nullptr) {
      return Fail(L"Element name is NULL", child);
    } else if (IsNamed(child, "CONDITION")) {
      read = ParseCondition(child);
    } else if (IsNamed(child, "ACTIVATE_ACTION")) {
      read = ParseAction(ActivateActions, child);
    } else if (IsNamed(child, "DEACTIVATE_ACTION")) {
      read = ParseAction(DeactivateActions, child);
    } else {
      return Fail(L"wrong Element Name", child);
    }
    if (!read) return false;
  }
  // Without a condition IsConditionMet would hold vacuously, since an empty AND list and an empty
  // OR list both pass.
  if (AndConditions.empty() && OrConditions.empty()) return Fail(L"have Condition count 0", node);
  return true;
}

bool QdWorldEvent::ParseCondition(const TiXmlNode* node) {
  const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
  if (element == nullptr) return false;
  SWorldEventCondition condition;
  std::wstring binding;
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const char* value = attr->Value();
    if (name == nullptr) return Fail(L"Attribute name is NULL", node);
    if (value == nullptr) return Fail(L"Attribute value is NULL", node);
    if (std::strcmp(name, "BINDING") == 0) {
      binding = Wide(value);
    } else if (std::strcmp(name, "TARGET_TYPE") == 0) {
      if (!QdWorldEventUtil::GetTargetTypeID(value, QdWorldEventUtil::kInCondition, condition.TargetType)) {
        return Fail(Kt::vstring(L"Condition Target Type[") << value << L"] is unknown", node);
      }
    } else if (std::strcmp(name, "TARGET_ID") == 0) {
      condition.TargetID = Wide(value);
      if (condition.TargetID.empty()) return Fail(L"Condition Target ID is Empty", node);
    } else if (std::strcmp(name, "EVENT") == 0) {
      if (!QdWorldEventUtil::GetConditionTypeID(value, condition.ConditionType)) {
        return Fail(Kt::vstring(L"Condition Type[") << value << L"] is unknown", node);
      }
    } else if (std::strcmp(name, "VALUE") == 0) {
      condition.Value = Wide(value);
    } else {
      return Fail(Kt::vstring(L"Attribute[") << name << L"] is unknown", node);
    }
  }
  // Attributes may come in any order, so checks that combine two of them wait until the loop has
  // read them all.
  if (QdWorldEventUtil::IsConditionNeedValue(condition.ConditionType) && condition.Value.empty()) {
    return Fail(Kt::vstring(L"Condition Type[") << QdWorldEventUtil::GetConditionTypeName(condition.ConditionType)
                                                << L"] is Need value, Value is Empty",
                node);
  }
  if (binding.empty()) return Fail(L"<... BINDING='AND/OR' ...> Element is not found", node);
  CONT_CONDITION* list = binding == L"AND" ? &AndConditions : binding == L"OR" ? &OrConditions : nullptr;
  if (list == nullptr) return Fail(Kt::vstring(L"wrong BINDING type[") << binding << L"]", node);
  // Duplicates are searched for in the chosen list only, so the same condition may stand once
  // under AND and once under OR; UpdateCondition relies on finding the first match in each.
  if (std::find(list->begin(), list->end(), condition) != list->end()) {
    return Fail(Kt::vstring(L"Duplicate Condition Item, Binding[")
                    << binding << L"] TargetType[" << QdWorldEventUtil::GetTargetTypeName(condition.TargetType)
                    << L"] TargetID[" << condition.TargetID << L"] Condition["
                    << QdWorldEventUtil::GetConditionTypeName(condition.ConditionType) << L"] ConditionValue["
                    << condition.Value << L"]",
                node);
  }
  list->push_back(condition);
  return true;
}

bool QdWorldEvent::ParseAction(CONT_ACTION& list, const TiXmlNode* node) {
  if (node == nullptr) return false;
  for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!ReadActionElement(list, node, child)) return false;
  }
  return true;
}

// Reads one ACTION into as many records as it has targets. They are appended only after the checks
// have passed, so a refused ACTION adds none, though records of earlier siblings stay in the list.
bool QdWorldEvent::ReadActionElement(CONT_ACTION& list, const TiXmlNode* enclosing, const TiXmlNode* action) {
  if (action->Value() == nullptr) return Fail(L"Element name is NULL", action);
  if (!IsNamed(action, "ACTION")) return Fail(Kt::vstring(L"unknown ELEMENT Name[") << action->Value() << L"]", action);
  SWorldEventAction read;
  std::vector<std::wstring> targets;
  for (const TiXmlAttribute* attr = action->ToElement()->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const char* value = attr->Value();
    if (name == nullptr) return Fail(L"Attribute name is NULL", action);
    if (value == nullptr) return Fail(L"Attribute value is NULL", action);
    if (std::strcmp(name, "TARGET_TYPE") == 0) {
      if (!QdWorldEventUtil::GetTargetTypeID(value, QdWorldEventUtil::kInAction, read.TargetType)) {
        return Fail(Kt::vstring(L"Target Type[") << value << L"] is unknown", action);
      }
    } else if (std::strcmp(name, "TARGET_ID") == 0) {
      // An empty attribute is no error yet, because nested TARGET_ID elements may still supply the
      // targets.
      if (*value != '\0') targets.push_back(Wide(value));
    } else if (std::strcmp(name, "EVENT") == 0) {
      if (!QdWorldEventUtil::GetActionTypeID(value, read.ActionType)) {
        return Fail(Kt::vstring(L"Action Type[") << value << L"] is unknown", action);
      }
    } else if (std::strcmp(name, "VALUE") == 0) {
      read.Value = Wide(value);
    } else {
      return Fail(Kt::vstring(L"Attribute[") << name << L"] is unknown", enclosing);
    }
  }
  for (const TiXmlElement* target = action->FirstChildElement("TARGET_ID"); target != nullptr;
       target = target->NextSiblingElement("TARGET_ID")) {
    const std::wstring text = Wide(target->GetText());
    if (text.empty()) {
      // An empty nested target is reported but skipped, so the action survives if another target
      // remains.
      QdWorldEventUtil::AddError(L"Target ID is empty", this, target);
    } else {
      targets.push_back(text);
    }
  }
  if (targets.empty()) return Fail(L"Target ID is empty", action);
  if (QdWorldEventUtil::IsActionNeedValue(read.ActionType) && read.Value.empty()) {
    return Fail(Kt::vstring(L"Action Type[") << QdWorldEventUtil::GetActionTypeName(read.ActionType)
                                             << L"] is Need value, Value is Empty",
                enclosing);
  }
  // TARGET_ID='10' with nested elements 11 and 12 gives three records, for 10, 11 and 12 in that
  // order, sharing type, event and value.
  for (const std::wstring& target : targets) {
    read.TargetID = target;
    list.push_back(read);
  }
  return true;
}

// The clock advances whether the event is active or not, as long as it is enabled. Status is left
// alone: the caller must pass the new status to ChangeStatus, which zeroes the clock; otherwise
// the next call reports the reset again.
bool QdWorldEvent::UpdateElapsedTime(uint32_t elapsed, uint8_t& newStatus) {
  Kt::CAutoLock lock(m_kLock);
  if (!Enable) return false;
  ElapsedTime += elapsed;
  // With ResetTime 5000 and 4900 already elapsed, a step of 200 makes 5100 and asks for the reset.
  // A ResetTime of 0 means the event never expires.
  if (Status != 0 && ResetTime > 0 && ResetTime <= ElapsedTime) {
    newStatus = 0;
    return true;
  }
  return false;
}

// The pointer handed out refers to the event's own list and is used after the lock is gone, so the
// lists must not change while actions run. It is null when nothing changed.
bool QdWorldEvent::ChangeStatus(uint8_t status, const CONT_ACTION*& actions) {
  Kt::CAutoLock lock(m_kLock);
  actions = nullptr;
  if (!Enable) return false;
  if (status != Status) {
    actions = status == 1 ? &ActivateActions : &DeactivateActions;
    ElapsedTime = 0;
  }
  Status = status;
  return actions != nullptr;
}

// A disabled event answers true without recording the result. SetStatus then follows, but
// ChangeStatus refuses, so neither marks nor status move.
bool QdWorldEvent::UpdateCondition(const SWorldEventCondition& condition, bool satisfied) {
  Kt::CAutoLock lock(m_kLock);
  if (!Enable) return true;
  bool found = false;
  bool changed = false;
  for (CONT_CONDITION* list : {&AndConditions, &OrConditions}) {
    const auto it = std::find(list->begin(), list->end(), condition);
    if (it == list->end()) continue;
    found = true;
    // A satisfied condition reported satisfied again is normally no change, so after a timed reset
    // it does not reactivate the event by itself; a repeated TRIGGER result can, because it counts
    // as a change every time.
    changed |= AlwaysChanges(it->TargetType) || (it->Satisfied != 0) != satisfied;
    it->Satisfied = satisfied;
  }
  return found && changed;
}

bool QdWorldEvent::IsConditionMet() {
  Kt::CAutoLock lock(m_kLock);
  if (!Enable) return Status != 0;
  const auto satisfied = [](const SWorldEventCondition& c) { return c.Satisfied != 0; };
  if (!std::all_of(AndConditions.begin(), AndConditions.end(), satisfied)) return false;
  // Marks of 1, 1 under AND and 0, 1 under OR give true; a single 0 under AND gives false whatever
  // OR holds.
  return OrConditions.empty() || std::any_of(OrConditions.begin(), OrConditions.end(), satisfied);
}
