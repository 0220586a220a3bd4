#pragma once
// Moves particles as the position modifier does, then wraps every particle
// that left the sphere of the bound back into the cube around its centre:
// each coordinate folds into [-r, r] with period 2r, so a finite cloud fills
// the space around the camera for ever. Made at run time only; a clone of it
// is a plain position modifier.
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/system/NiBound.h"

class QdPSysBoundedPositionModifier : public NiPSysPositionModifier {
  NiDeclareTypeRecord

      public : explicit QdPSysBoundedPositionModifier(const char* pcName);

  // Centre and radius (0 until the owner sets it: nothing wraps).
  NiBound& GetBound() { return m_kBound; }
  void Update(float fTime, NiPSysData* pkData) override;

  // A coordinate relative to the centre folded into [-r, r]; unchanged
  // inside it or for r <= 0.
  static float Wrap(float fValue, float fRadius);

 private:
  NiBound m_kBound;
};
