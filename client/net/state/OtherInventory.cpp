/*
 * Hands out one function-local static inventory, built on the first call.
 */
#include "client/net/state/OtherInventory.h"

#include "rules/items/QdInventory.h"

QdInventory& OtherCharacterInventory() {
  static QdInventory inventory;
  return inventory;
}
