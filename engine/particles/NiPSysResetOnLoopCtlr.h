#pragma once
// Resets its particle system whenever its own looping time wraps from the
// end of its key range back to the start; the reset happens at the system's
// next update.
#include "engine/scene/NiTimeController.h"

class NiPSysResetOnLoopCtlr : public NiTimeController {
  NiDeclareTypeRecord

      public : NiPSysResetOnLoopCtlr() = default;

  void Update(float fTime) override;
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  // The scaled time of the previous update; NONE before the first.
  float m_fPreviousScaledTime = NONE;
  static constexpr float NONE = -3.4028235e38f;
};
