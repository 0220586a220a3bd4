#include "client/features/sound/QdMovieMgr.h"

QdMovieMgr& QdMovieMgr::Instance() {
  static QdMovieMgr kInstance;
  return kInstance;
}
