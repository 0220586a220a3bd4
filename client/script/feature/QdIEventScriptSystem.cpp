/*
 * Holds the one registered system as a plain pointer; whoever registers it keeps ownership.
 */
#include "client/script/feature/QdIEventScriptSystem.h"

namespace {
QdIEventScriptSystem* g_pkEventScriptSystem = nullptr;
}

QdIEventScriptSystem* QdIEventScriptSystem::Get() { return g_pkEventScriptSystem; }

void QdIEventScriptSystem::Set(QdIEventScriptSystem* pkSystem) { g_pkEventScriptSystem = pkSystem; }
