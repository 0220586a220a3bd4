/*
 * Builds the shared balloon manager on the first call for it.
 */
#include "client/ui/QdPartyBalloonMgr.h"

QdPartyBalloonMgr& QdPartyBalloonMgr::Instance() {
  static QdPartyBalloonMgr s_kManager;
  return s_kManager;
}
