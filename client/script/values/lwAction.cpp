/*
 * Keeps the action's pointer and logs a warning when it is null; the default constructor stays
 * silent.
 */
#include "client/script/values/lwAction.h"

#include "engine/system/NiLogger.h"

lwAction::lwAction(QdAction* action) : m_pkQdAction(action) {
  if (action == nullptr) NiLogger(9, "[WARNING](%s-%d) %s\n", "lwAction::lwAction", __LINE__, "!\"pkAction is NULL\"");
}
