#pragma once
// A velocity impulse away from a point (spherical), a line (cylindrical)
// or a plane (planar) placed by a scene object, weakening with the distance
// (linear or exponential decay) or not at all.
#include <cstdint>

#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

class NiPSysBombModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : enum DecayType : uint32_t {
        NONE = 0,
        LINEAR = 1,
        EXPONENTIAL = 2
      };
  enum SymmType : uint32_t { SPHERICAL = 0, CYLINDRICAL = 1, PLANAR = 2 };

  NiPSysBombModifier();
  NiPSysBombModifier(const char* pcName, NiAVObject* pkBombObj, const NiPoint3& kBombAxis, float fDecay, float fDeltaV,
                     DecayType eDecayType, SymmType eSymmType);

  // Particles without a direction away from the bomb (at its very point, or
  // of an unknown symmetry) and particles out of a zero decay radius are
  // left alone.
  void Update(float fTime, NiPSysData* pkData) override;

  NiAVObject* GetBombObj() const { return m_pkBombObj; }
  void SetBombObj(NiAVObject* pkObject) { m_pkBombObj = pkObject; }
  const NiPoint3& GetBombAxis() const { return m_kBombAxis; }
  void SetBombAxis(const NiPoint3& kAxis) { m_kBombAxis = kAxis; }
  float GetDecay() const { return m_fDecay; }
  void SetDecay(float fValue) { m_fDecay = fValue; }
  float GetDeltaV() const { return m_fDeltaV; }
  void SetDeltaV(float fValue) { m_fDeltaV = fValue; }
  DecayType GetDecayType() const { return m_eDecayType; }
  void SetDecayType(DecayType eType) { m_eDecayType = eType; }
  SymmType GetSymmType() const { return m_eSymmType; }
  void SetSymmType(SymmType eType) { m_eSymmType = eType; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // The unit push direction of a particle at d from the bomb; false when
  // it has none.
  bool PushDirection(const NiPoint3& kOffset, float fDistance, const NiPoint3& kAxis, NiPoint3& kDirection) const;

  NiAVObject* m_pkBombObj = nullptr;
  NiPoint3 m_kBombAxis{1.0f, 0.0f, 0.0f};
  float m_fDecay = 0.0f;
  float m_fDeltaV = 0.0f;
  DecayType m_eDecayType = NONE;
  SymmType m_eSymmType = SPHERICAL;
};
