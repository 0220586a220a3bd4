/*
 * Drops cached documents before asking the loader to create their objects again, so that creation
 * cannot reuse the old text; without a loader both functions do nothing.
 */
#include "client/ui/XmlDefinitionReload.h"

#include <list>
#include <string>

#include "client/app/QdXmlLoader.h"

void ReloadXmlDefinition(const char* pcID) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  if (!pkLoader) return;
  pkLoader->ReleaseXmlDocumentInCacheByID(pcID);
  pkLoader->CreateObject(pcID);
}

void ReloadXmlDefinitionsOfType(const char* pcType) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  if (!pkLoader) return;
  std::list<std::string> kIDs;
  pkLoader->GetXmlIDListByType(pcType, kIDs);
  // Each document of the type goes before the first object is made.
  for (const std::string& kID : kIDs) pkLoader->ReleaseXmlDocumentInCacheByID(kID.c_str());
  pkLoader->CreateObjectByType(pcType);
}
