#pragma once
// Turns an object so that one of its axes points at another object (or
// away from it): a rotation for a transform controller, with an optional
// roll about the viewing axis, and optional translation and scale from
// sub-interpolators.
#include "engine/animation/NiInterpolator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPointer.h"

class NiAVObject;

class NiLookAtInterpolator : public NiInterpolator {
  NiDeclareTypeRecord

 public:
  enum Axis : uint16_t { X, Y, Z };
  static constexpr uint16_t FLIP = 0x0001;
  static constexpr uint16_t AXIS_MASK = 0x0006;
  static constexpr uint16_t AXIS_SHIFT = 1;

  NiLookAtInterpolator();
  NiLookAtInterpolator(NiAVObject* pkLookAt, Axis eAxis, bool bFlip);
  ~NiLookAtInterpolator() override;

  // The rotation that points the axis of the flags at pkLookAt from
  // kPosition (in the parent's space of pkObject, which may be null); false
  // when the two coincide (the rotation is then the identity).
  static bool ComputeRotation(const NiAVObject* pkObject, const NiPoint3& kPosition, const NiAVObject* pkLookAt,
                              uint16_t usFlags, NiMatrix3& kRotate);

  uint16_t GetFlags() const { return m_usFlags; }
  NiAVObject* GetLookAt() const { return m_pkLookAt; }
  void SetLookAt(NiAVObject* pkLookAt) { m_pkLookAt = pkLookAt; }
  const NiFixedString& GetLookAtName() const { return m_kLookAtName; }
  void SetLookAtName(const NiFixedString& kName) { m_kLookAtName = kName; }
  enum Part : uint32_t { TRANSLATE, ROLL, SCALE, NUM_PARTS };
  NiInterpolator* GetPartInterpolator(Part ePart) const { return m_aspParts[ePart]; }
  void SetPartInterpolator(Part ePart, NiInterpolator* pkInterpolator) { m_aspParts[ePart] = pkInterpolator; }
  const NiQuatTransform& GetValue() const { return m_kValue; }

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  void CollapseKeys() override;
  // The widest range of the parts that have one.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;
  void EnsureKeysAt(float fStart, float fEnd) override;
  NiInterpolator* MakeSequenceCopy(float fBegin, float fEnd) override;
  // Binds the look-at object by its name.
  bool BindDependencies(NiAVObjectPalette* pkPalette) override;
  // Keeps only the look-at object's name.
  bool UnbindDependencies() override;
  bool UpdatesEveryFrame() const override { return true; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  // The name: a string-table entry after 20.1.0.0, inline before.
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Marks the stored value unset; false for the caller to return.
  bool Fail(NiQuatTransform* pkResult);

  uint16_t m_usFlags = 0;
  NiAVObject* m_pkLookAt = nullptr;
  NiFixedString m_kLookAtName;
  NiQuatTransform m_kValue;
  NiPointer<NiInterpolator> m_aspParts[NUM_PARTS];
};
