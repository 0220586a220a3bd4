#include "client/app/QdShutDownRegistry.h"

QdShutDownRegistry& QdShutDownRegistry::Instance() {
  static QdShutDownRegistry kRegistry;
  return kRegistry;
}
