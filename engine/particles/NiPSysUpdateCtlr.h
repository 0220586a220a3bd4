#pragma once
// Runs its particle system's update once a frame. It keeps itself last in
// the system's controller chain, so that every other controller of the
// system has set this frame's values before the particles move; its time is
// never wrapped into a key range.
#include "engine/scene/NiTimeController.h"

class NiPSysUpdateCtlr : public NiTimeController {
  NiDeclareTypeRecord

      public : NiPSysUpdateCtlr();

  void Update(float fTime) override;
  // Joins the chain, then moves to its end.
  void SetTarget(NiObjectNET* pkTarget) override;
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
};
