#include "client/app/QdClientHooks.h"

QdClientHooks& ClientHooks() {
  static QdClientHooks kHooks;
  return kHooks;
}
