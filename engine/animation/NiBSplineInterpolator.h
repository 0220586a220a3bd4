#pragma once
// Base of the interpolators whose curves are B-splines: the time span of
// the curve, the shared control points and the shared basis. A channel's
// control points start at its handle in the data; INVALID_HANDLE means the
// channel has none and the stored value stands.
#include <cstdint>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiInterpolator.h"
#include "engine/system/NiPointer.h"

class NiBSplineInterpolator : public NiInterpolator {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t INVALID_HANDLE = NiBSplineData::INVALID_HANDLE;

  ~NiBSplineInterpolator() override;

  void SetTimeRange(float fStart, float fEnd);
  void SetSplineData(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData);
  NiBSplineData* GetData() const { return m_spData; }
  NiBSplineBasisData* GetBasisData() const { return m_spBasisData; }

  virtual uint16_t GetChannelCount() const = 0;
  // The basis's count for a channel with a curve, else 0.
  virtual uint32_t GetControlPointCount(uint16_t usChannel) const;
  virtual uint32_t GetDimension(uint16_t usChannel) const = 0;
  virtual uint32_t GetDegree(uint16_t usChannel) const;
  virtual bool IsChannelPosed(uint16_t usChannel) const = 0;
  virtual bool UsesCompactControlPoints() const { return false; }
  // Bytes of the channel's control points.
  virtual uint32_t GetChannelAllocatedSize(uint16_t usChannel) const;
  virtual uint32_t GetControlHandle(uint16_t usChannel) const = 0;
  virtual void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) = 0;
  // Offset and half range of a compact channel; false for float curves.
  virtual bool GetCompactRange(uint16_t, float&, float&) const { return false; }

  // Both 0 until the span is set.
  void GetKeyTimeRange(float& fBegin, float& fEnd) const override;
  // B-spline curves make no sequence copies.
  NiInterpolator* MakeSequenceCopy(float, float) override { return nullptr; }

  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiBSplineInterpolator() = default;
  NiBSplineInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData);
  void CopyMembers(NiBSplineInterpolator* pkDest, NiCloneContext& kContext);

  // The channel's curve at the time into d floats; false when it has none.
  bool EvaluateChannel(float fTime, uint16_t usChannel, float* pfValue) const;

  float m_fStartTime = 3.4028235e38f;
  float m_fEndTime = -3.4028235e38f;
  NiPointer<NiBSplineData> m_spData;
  NiPointer<NiBSplineBasisData> m_spBasisData;
};
