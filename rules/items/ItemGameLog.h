#pragma once
// The game-log records of item changes (main type 1300): sub type 4 an item
// entered, 6 an item changed, 5 an item left. An owner without a container in
// the map gets none.
#include "rules/units/QdLogContMap.h"

class QdItemWrapper;

void AddItemInsertLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after);
void AddItemModifyLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after,
                      const QdItemWrapper& before);
void AddItemRemoveLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& before);
