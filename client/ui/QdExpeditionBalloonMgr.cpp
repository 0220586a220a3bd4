/*
 * Holds the one expedition balloon manager, built on the first Instance call.
 */
#include "client/ui/QdExpeditionBalloonMgr.h"

QdExpeditionBalloonMgr& QdExpeditionBalloonMgr::Instance() {
  static QdExpeditionBalloonMgr s_kManager;
  return s_kManager;
}
