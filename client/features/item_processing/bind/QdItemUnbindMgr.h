#pragma once
// The unbinding window's manager: a bound item without a pending unbinding
// as its target, the unbinding window and request.
#include "client/features/item_processing/bind/QdItemBindMgr.h"

class QdItemUnbindMgr : public QdItemBindMgr {
 public:
  void SetTargetItemFromInv(const SItemPos& kPos) override;
  void Close() override;

 protected:
  uint16_t RequestType() const override { return kUnbindRequest; }
};
