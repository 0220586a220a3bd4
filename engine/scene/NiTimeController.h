#pragma once
// Base of everything that animates an engine object over time. It maps
// application time to the controller's own time (frequency, phase, key range,
// cycle type) and links the controllers of one target into a chain.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/system/NiPointer.h"

class NiObjectNET;

class NiTimeController : public NiObject {
  NiDeclareTypeRecord

 public:
  enum AnimType { APP_TIME = 0, APP_INIT = 1 };
  enum CycleType { LOOP = 0, REVERSE = 1, CLAMP = 2 };

  NiTimeController() = default;

  virtual void Start(float fTime);
  virtual void Stop();
  virtual void Update(float fTime) = 0;
  // Leaves the old target's chain and joins the head of the new target's.
  virtual void SetTarget(NiObjectNET* pkTarget);
  virtual bool AnimatesTransform() const { return false; }
  virtual bool AnimatesGeometryData() const { return false; }
  // Application time to the controller's own time.
  virtual float ScaledTime(float fTime);
  // Called by geometry before it draws itself.
  virtual void UpdateBeforeDraw() {}
  // False for controllers that are left out of a saved chain.
  virtual bool IsSavedInChain() const { return true; }
  virtual bool TargetIsRequiredType() const = 0;

  NiObjectNET* GetTarget() const { return m_pkTarget; }
  NiTimeController* GetNext() const { return m_spNext; }
  void SetNext(NiTimeController* pkNext) { m_spNext = pkNext; }
  // Controllers from this one along the chain; 0 for null.
  static uint32_t CountChain(const NiTimeController* pkController);
  // The first controller from this one along the chain that is saved with
  // it, or null.
  static NiTimeController* FirstSavedInChain(NiTimeController* pkController);

  // Starts (or stops) every controller of the object, of its properties and,
  // for a node, of its whole subtree.
  static void StartAnimations(NiObjectNET* pkObject, float fTime);
  static void StartAnimations(NiObjectNET* pkObject);
  static void StopAnimations(NiObjectNET* pkObject);
  // Every controller StartAnimations reaches plays once in application time
  // (clamped, holding its last frame), from its first frame at the time.
  static void PlayAnimationsOnce(NiObjectNET* pkObject, float fNow);
  // Every controller StartAnimations reaches times itself from its own start
  // and is stopped, then all start again at the time.
  static void RestartAnimationsFromStart(NiObjectNET* pkObject, float fTime);

  AnimType GetAnimType() const { return static_cast<AnimType>(m_usFlags & ANIMTYPE_MASK); }
  void SetAnimType(AnimType eType);
  CycleType GetCycleType() const { return static_cast<CycleType>((m_usFlags & CYCLETYPE_MASK) >> 1); }
  void SetCycleType(CycleType eType);
  bool GetActive() const { return (m_usFlags & ACTIVE_MASK) != 0; }
  void SetActive(bool bActive) { SetBit(ACTIVE_MASK, bActive); }
  bool GetPlayBackwards() const { return (m_usFlags & BACKWARDS_MASK) != 0; }
  void SetPlayBackwards(bool bBackwards) { SetBit(BACKWARDS_MASK, bBackwards); }
  // Whether Update maps application time through ScaledTime first.
  bool GetComputeScaledTime() const { return (m_usFlags & COMPUTE_SCALED_TIME_MASK) != 0; }
  void SetComputeScaledTime(bool bCompute) { SetBit(COMPUTE_SCALED_TIME_MASK, bCompute); }
  // Makes the next Update run even when the time has not moved.
  bool GetForceUpdate() const { return (m_usFlags & FORCE_UPDATE_MASK) != 0; }
  void SetForceUpdate(bool bForce) { SetBit(FORCE_UPDATE_MASK, bForce); }
  uint16_t GetFlags() const { return m_usFlags; }

  float GetFrequency() const { return m_fFrequency; }
  void SetFrequency(float fFrequency) { m_fFrequency = fFrequency; }
  float GetPhase() const { return m_fPhase; }
  void SetPhase(float fPhase) { m_fPhase = fPhase; }
  float GetLoKeyTime() const { return m_fLoKeyTime; }
  void SetLoKeyTime(float fTime) { m_fLoKeyTime = fTime; }
  float GetHiKeyTime() const { return m_fHiKeyTime; }
  void SetHiKeyTime(float fTime) { m_fHiKeyTime = fTime; }
  float GetStartTime() const { return m_fStartTime; }
  float GetLastTime() const { return m_fLastTime; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  static char* GetAnimTypeDebugString(const char* pcName, AnimType eType);
  static char* GetCycleTypeDebugString(const char* pcName, uint32_t uiType);

  // The start and last times hold this value while they are not set; it is
  // also the high key time when no key range is set.
  static constexpr float TIME_NOT_SET = -3.4028235e38f;
  static constexpr float NO_LO_KEY_TIME = 3.4028235e38f;

 protected:
  // The base's share of a clone: every class's CreateClone calls it.
  void CopyMembers(NiTimeController* pkDest, NiCloneContext& kContext);
  // True when an update at this time must not act: the controller is
  // inactive, or neither the time nor the scaled time moved and no update
  // is forced. Otherwise the scaled time is stored and the force cleared.
  bool SkipUpdate(float fTime);

  static constexpr uint16_t ANIMTYPE_MASK = 0x0001;
  static constexpr uint16_t CYCLETYPE_MASK = 0x0006;
  static constexpr uint16_t ACTIVE_MASK = 0x0008;
  static constexpr uint16_t BACKWARDS_MASK = 0x0010;
  static constexpr uint16_t COMPUTE_SCALED_TIME_MASK = 0x0040;
  static constexpr uint16_t FORCE_UPDATE_MASK = 0x0080;

  uint16_t m_usFlags = 0x004C;
  float m_fFrequency = 1.0f;
  float m_fPhase = 0.0f;
  float m_fLoKeyTime = NO_LO_KEY_TIME;
  float m_fHiKeyTime = TIME_NOT_SET;
  float m_fStartTime = TIME_NOT_SET;
  float m_fLastTime = TIME_NOT_SET;
  float m_fScaledTime = 0.0f;
  // The scaled time of the last update that acted; kept by derived
  // controllers.
  float m_fLastScaledTime = TIME_NOT_SET;
  NiObjectNET* m_pkTarget = nullptr;
  NiPointer<NiTimeController> m_spNext;

 private:
  // Whether the controller is on the chain that starts at pkChain.
  static bool FindInChain(const NiTimeController* pkChain, const NiTimeController* pkController);
  // Tells the target's geometry data that they change every frame.
  void MarkTargetDataVolatile();
  // Brings the flag word of an old file to the current layout; hands the
  // derived classes' old bits to the stream.
  void ConvertLoadedFlags(NiNIFStream& kStream);
  void SetBit(uint16_t usMask, bool bSet) { m_usFlags = bSet ? (m_usFlags | usMask) : (m_usFlags & ~usMask); }
  float WrapIntoKeyRange(float fTime) const;
};
