#include "client/app/WorldFactoryRows.h"

#include "client/app/QdXmlObjectFactory.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"

void InstallWorldFactoryRows(QdXmlObjectFactory& kFactory) {
  kFactory.Register("WORLD", [] { return static_cast<QdIXmlObject*>(new QdWorld); }, false);
  kFactory.Register("TRIGGER", [] { return static_cast<QdIXmlObject*>(new QdTrigger); }, false);
}
