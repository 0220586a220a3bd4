/*
 * Implements the name helpers used while a scene is built, and owns the single error collector
 * handed to entity updates. The collector is created and released under one mutex, but the
 * returned pointer is used outside it, so release has to wait until nobody reports errors any
 * more.
 */
#include "client/world/scene/QdSceneNames.h"

#include <mutex>

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/system/NiStricmp.h"

bool NameEqualsIgnoreCase(const NiFixedString& kName, const char* pcText) {
  const char* pcName = kName;
  if (pcName == pcText) return true;
  return pcName && pcText && NiStricmp(pcName, pcText) == 0;
}

std::string& ToUpper(std::string& kText) {
  // The explicit range keeps the result independent of the locale, which toupper would not.
  for (char& c : kText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return kText;
}

NiComponentInterface* FindComponentByName(NiEntityInterface* pkEntity, const NiFixedString& kName) {
  // A null entity ends the loop before its first pass and gives null.
  for (uint32_t i = 0; pkEntity && i < pkEntity->GetComponentCount(); ++i) {
    NiComponentInterface* pkComponent = pkEntity->GetComponentAt(i);
    if (pkComponent && pkComponent->GetName() == kName) return pkComponent;
  }
  return nullptr;
}

namespace {

// Its records may hold interned strings: it goes at shut-down, while the
// engine's string table is still there, never with the process's statics.
std::mutex g_kEntityErrorsLock;
NiEntityErrorCollector* g_pkEntityErrors = nullptr;

}  // namespace

NiEntityErrorCollector* QdGetEntityErrors() {
  std::lock_guard<std::mutex> kGuard(g_kEntityErrorsLock);
  if (g_pkEntityErrors == nullptr) {
    g_pkEntityErrors = new NiEntityErrorCollector(0);
    // This is the collector's one reference held here; QdReleaseEntityErrors gives it back.
    g_pkEntityErrors->IncRefCount();
  }
  return g_pkEntityErrors;
}

void QdReleaseEntityErrors() {
  std::lock_guard<std::mutex> kGuard(g_kEntityErrorsLock);
  if (g_pkEntityErrors == nullptr) return;
  g_pkEntityErrors->DecRefCount();
  g_pkEntityErrors = nullptr;
}
