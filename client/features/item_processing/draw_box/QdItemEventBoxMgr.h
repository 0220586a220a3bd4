#pragma once
// The event box (use type 98): its request carries the server time. A
// program-wide object (Kt::TSingleton).
#include "client/features/item_processing/draw_box/QdItemDrawBoxMgr.h"

class QdItemEventBoxMgr : public QdItemDrawBoxMgr {
 public:
  QdItemEventBoxMgr();
};
