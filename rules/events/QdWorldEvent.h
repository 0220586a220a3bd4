#pragma once
// One world event of a map: conditions joined by AND and OR, and the actions
// run when it becomes active or inactive. The runtime operations hold the
// event's own lock.
#include <cstdint>
#include <list>

#include "base/memory/CCriticalSection.h"
#include "rules/events/WorldEventRecords.h"

class TiXmlNode;

class QdWorldEvent : public SWorldEventState {
 public:
  using CONT_CONDITION = std::list<SWorldEventCondition>;
  using CONT_ACTION = std::list<SWorldEventAction>;

  QdWorldEvent(uint16_t id, bool enable, uint32_t resetTime);
  // Copies everything but the elapsed time and the lock.
  QdWorldEvent(const QdWorldEvent& other);
  QdWorldEvent& operator=(const QdWorldEvent&) = delete;

  bool Parse(const TiXmlNode* node);
  bool ParseCondition(const TiXmlNode* node);
  bool ParseAction(CONT_ACTION& list, const TiXmlNode* node);

  // True, with the new status 0, when an active event's reset time passed.
  bool UpdateElapsedTime(uint32_t elapsed, uint8_t& newStatus);
  // True, with the actions to run, when the status changed.
  bool ChangeStatus(uint8_t status, const CONT_ACTION*& actions);
  bool UpdateCondition(const SWorldEventCondition& condition, bool satisfied);
  bool IsConditionMet();

  uint32_t ResetTime = 0;
  uint32_t ElapsedTime = 0;
  CONT_CONDITION AndConditions;
  CONT_CONDITION OrConditions;
  CONT_ACTION ActivateActions;
  CONT_ACTION DeactivateActions;

 private:
  bool ReadActionElement(CONT_ACTION& list, const TiXmlNode* enclosing, const TiXmlNode* action);
  bool Fail(const std::wstring& message, const TiXmlNode* node) const;

  Kt::CCriticalSection m_kLock;
};
