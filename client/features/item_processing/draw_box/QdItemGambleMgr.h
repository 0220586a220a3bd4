#pragma once
// The gamble box (use type 47): its result carries a text before the
// items. A program-wide object (Kt::TSingleton).
#include "client/features/item_processing/draw_box/QdItemDrawBoxMgr.h"

class QdItemGambleMgr : public QdItemDrawBoxMgr {
 public:
  QdItemGambleMgr();
};
