/*
 * Keeps the one switches object, built with its defaults on first use.
 */
#include "client/app/QdClientSwitches.h"

QdClientSwitches& ClientSwitches() {
  static QdClientSwitches kSwitches;
  return kSwitches;
}
