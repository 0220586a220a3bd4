/*
 * Keeps loaded event scripts in one list that lookups search from front to back by event number.
 * The list holds owning pointers, so a script handed out stays at its address while others are
 * added, until the cache is cleared.
 */
#include "client/features/quest/EventScriptCache.h"

#include <memory>
#include <vector>

#include "client/app/QdError.h"
#include "client/features/quest/QdEventScriptData.h"

namespace {

std::vector<std::unique_ptr<QdEventScriptData>>& LoadedEventScripts() {
  static std::vector<std::unique_ptr<QdEventScriptData>> s_kScripts;
  return s_kScripts;
}

QdEventScriptData* FindLoadedEventScript(int32_t iEventNo) {
  for (const auto& pkScript : LoadedEventScripts())
    if (pkScript->GetEventNo() == iEventNo) return pkScript.get();
  return nullptr;
}

}  // namespace

QdEventScriptData* GetEventScriptData(int32_t iEventNo) {
  if (QdEventScriptData* pkFound = FindLoadedEventScript(iEventNo)) return pkFound;
  auto pkScript = std::make_unique<QdEventScriptData>();
  // A script joins the list only after it has loaded, so a failure is not remembered: the next
  // request tries the file again and shows the message again.
  if (!pkScript->LoadFromFile(iEventNo)) {
    _QdMessageBox("GetEventScriptData Failed", "Event %d LoadFromFile Failed.", iEventNo);
    return nullptr;
  }
  LoadedEventScripts().push_back(std::move(pkScript));
  return LoadedEventScripts().back().get();
}

bool ReloadEventScriptData(int32_t iEventNo) {
  QdEventScriptData* pkScript = FindLoadedEventScript(iEventNo);
  return pkScript != nullptr && pkScript->Reload();
}

void ReloadAllEventScriptData() {
  // Results are ignored, so a script that refuses to reload does not hold up the rest.
  for (const auto& pkScript : LoadedEventScripts()) pkScript->Reload();
}

// Destroys the scripts, so pointers obtained earlier must not be used afterwards.
void ClearEventScriptData() { LoadedEventScripts().clear(); }
