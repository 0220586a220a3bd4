#pragma once
// Runs another modifier (a particle system's colour modifier) and then
// multiplies every particle colour by a colour of its own, whose alpha an
// environment effect drives with its intensity. Made at run time only.
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPointer.h"

class QdPSysColorModifierDecorator : public NiPSysModifier {
  NiDeclareTypeRecord

      public :
      // Holds a reference to the wrapped modifier, which may be null.
      explicit QdPSysColorModifierDecorator(NiPSysModifier* pkModifier);
  ~QdPSysColorModifierDecorator() override;

  const NiColorA& GetColor() const { return m_kColor; }
  void SetColor(const NiColorA& kColor) { m_kColor = kColor; }
  NiPSysModifier* GetModifier() const { return m_spModifier; }

  // The wrapped modifier's update whatever its active flag and system, then
  // the colours times the colour.
  void Update(float fTime, NiPSysData* pkData) override;
  // A copy with the colour that wraps nothing.
  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  NiColorA m_kColor{1.0f, 1.0f, 1.0f, 1.0f};
  NiPointer<NiPSysModifier> m_spModifier;
};
