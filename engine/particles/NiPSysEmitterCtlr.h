#pragma once
// Makes an emitter emit. It reads two channels, the birth rate (particles
// a second, interpolator 0) and the emitter-active switch (interpolator 1),
// works out which particles were born since its previous evaluation and
// hands their exact ages to the emitter. Particles of a stretch that starts
// at time D are born at D + k / rate (k = 1, 2, ...), so fractions carry
// over from frame to frame without a stored remainder.
#include <cstdint>
#include <vector>

#include "engine/particles/NiPSysModifierCtlr.h"
#include "engine/system/NiPointer.h"

class NiBoolInterpolator;
class NiKeyBasedInterpolator;
class NiParticleSystem;
class NiPSysEmitter;
class NiPSysEmitterCtlrData;

class NiPSysEmitterCtlr : public NiPSysModifierCtlr {
  NiDeclareTypeRecord

      public : static constexpr uint16_t BIRTH_RATE_INDEX = 0;
  static constexpr uint16_t EMITTER_ACTIVE_INDEX = 1;

  NiPSysEmitterCtlr();
  explicit NiPSysEmitterCtlr(const char* pcModifierName);
  ~NiPSysEmitterCtlr() override;

  void Update(float fTime) override;
  void Stop() override;
  // A particle system whose modifier of the name is an emitter.
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;

  uint16_t GetInterpolatorCount() const override { return 2; }
  const char* GetInterpolatorName(uint16_t usIndex) const override;
  // Case-insensitive; INVALID_INDEX for other names.
  uint16_t FindInterpolatorIndex(const char* pcName) const override;
  NiInterpolator* GetInterpolator(uint16_t usIndex = 0) const override;
  void SetInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  // Both channels' key ranges together, unless a manager sets the range.
  void RecomputeTimeRange() override;
  void EnsureTimeRange(float fStart, float fEnd) override;
  // A rate of 0, the emitter switched off.
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;
  // Float or blended float for the rate, bool or blended bool for the switch.
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Then the switch's link; in files up to 10.1.0.103 it names the old key
  // data, which linking turns into both interpolators.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  static constexpr float NONE = -3.4028235e38f;

 private:
  // One channel's interpolator for this evaluation: a blend gives the
  // interpolator of its heaviest entry (or single entry) and that entry's
  // time.
  struct Resolved {
    NiInterpolator* pkInterpolator = nullptr;
    float fEntryTime = NONE;
  };
  static bool Resolve(NiInterpolator* pkInterpolator, Resolved& kResolved);

  float BirthRateAt(NiInterpolator* pkBirthRate, float fTime);
  bool ActiveAt(NiInterpolator* pkActive, float fTime);
  void EmitConstantActive(NiInterpolator* pkBirthRate, NiInterpolator* pkActive, float fTime, float fSystemTime);
  void EmitKeyedActive(NiInterpolator* pkBirthRate, const NiKeyBasedInterpolator& kActive, float fTime,
                       float fSystemTime);
  // The particles of the stretch from fStart on, born in the window from
  // fWindowStart to fWindowEnd (cut at fStretchEnd), go to the emitter as
  // of system time fEmitTime.
  void Emit(float fEmitTime, float fWindowEnd, float fWindowStart, float fStart, float fStretchEnd, float fRate);
  void ConvertOldData(NiPSysEmitterCtlrData& kData);

  NiPointer<NiInterpolator> m_spEmitterActiveInterpolator;
  NiInterpolator* m_pkLastBirthRateInterpolator = nullptr;
  float m_fLastEmissionTime = NONE;
  bool m_bLastActive = false;
  std::vector<float> m_kAges;
};
