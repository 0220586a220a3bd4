#pragma once
// The program's loaded event scripts, at most one per event number, in the
// order of first use. Emptied when the world goes, so every map loads its
// scripts afresh.
#include <cstdint>

class QdEventScriptData;

// The cached script, loading it on first use; null (with a message) when it
// cannot be loaded.
QdEventScriptData* GetEventScriptData(int32_t iEventNo);
// False for a number not in the cache and for a script that is running.
bool ReloadEventScriptData(int32_t iEventNo);
void ReloadAllEventScriptData();
void ClearEventScriptData();
