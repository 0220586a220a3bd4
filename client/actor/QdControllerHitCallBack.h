#pragma once
// The controller's hit report of one actor: it keeps the floor contact of a
// move, the contacts the controller finds while it pulls the capsule
// straight down, and answers every contact with a push.
#include "platform/physics/NxController.h"

class QdControllerHitCallBack : public NxUserControllerHitReport {
 public:
  // Where the floor contact goes; null records nothing.
  explicit QdControllerHitCallBack(NxControllerShapeHit* pkRecord) : m_pkRecord(pkRecord) {}

  NxControllerAction onShapeHit(const NxControllerShapeHit& kHit) override;
  NxControllerAction onControllerHit(const NxControllersHit&) override { return NX_ACTION_PUSH; }

 private:
  NxControllerShapeHit* m_pkRecord;
};
