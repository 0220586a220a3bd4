/*
 * Gives out one shared card manager, a function-local static built on the first call.
 */
#include "client/net/state/QdCharacterCardMgr.h"

QdCharacterCardMgr& QdCharacterCardMgr::Instance() {
  static QdCharacterCardMgr manager;
  return manager;
}
