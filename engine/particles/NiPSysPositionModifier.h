#pragma once
// Makes the particles added in this update live, then moves every live
// particle along its velocity from its last update time to the system time.
#include "engine/particles/NiPSysModifier.h"

class NiPSysPositionModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysPositionModifier()
      : NiPSysModifier(nullptr, ORDER_POS_UPDATE) {}
  explicit NiPSysPositionModifier(const char* pcName) : NiPSysModifier(pcName, ORDER_POS_UPDATE) {}

  void Update(float fTime, NiPSysData* pkData) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
