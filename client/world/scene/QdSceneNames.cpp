#include "client/world/scene/QdSceneNames.h"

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
  for (char& c : kText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return kText;
}

NiComponentInterface* FindComponentByName(NiEntityInterface* pkEntity, const NiFixedString& kName) {
  for (uint32_t i = 0; pkEntity && i < pkEntity->GetComponentCount(); ++i) {
    NiComponentInterface* pkComponent = pkEntity->GetComponentAt(i);
    if (pkComponent && pkComponent->GetName() == kName) return pkComponent;
  }
  return nullptr;
}

NiEntityErrorCollector* QdGetEntityErrors() {
  // Held for the program's life: its records may hold interned strings that
  // must not be released after the engine's string table is gone.
  static NiEntityErrorCollector* s_pkErrors = [] {
    auto* pkErrors = new NiEntityErrorCollector(0);
    pkErrors->IncRefCount();
    return pkErrors;
  }();
  return s_pkErrors;
}
