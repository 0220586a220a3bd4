/*
 * Holds the registered rules in one unowned pointer, which Set replaces or clears with null.
 */
#include "client/script/feature/QdITriggerRules.h"

namespace {
QdITriggerRules* g_pkTriggerRules = nullptr;
}

QdITriggerRules* QdITriggerRules::Get() { return g_pkTriggerRules; }

void QdITriggerRules::Set(QdITriggerRules* pkRules) { g_pkTriggerRules = pkRules; }
