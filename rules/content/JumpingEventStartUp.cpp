/*
 * Stores a rebuild callback in the TableDataSeams singleton; the event manager is looked up only
 * when it runs.
 */
#include "rules/content/JumpingEventStartUp.h"

#include "base/memory/TSingleton.h"
#include "rules/content/QdJumpingCharEventMgr.h"
#include "rules/tables/TableDataSeams.h"

void InstallJumpingCharEvents() {
  Kt::TSingleton<TableDataSeams>::Instance().rebuildJumpingEvents = [] {
    Kt::TSingleton<QdJumpingCharEventMgr>::Instance().Build();
  };
}
