#pragma once
// The basis shared by the curves of one or more B-spline interpolators:
// their control-point count and the cached weights.
#include "engine/animation/NiBSplineBasis.h"
#include "engine/scene/NiObject.h"

class NiBSplineBasisData : public NiObject {
  NiDeclareTypeRecord

 public:
  NiBSplineBasisData() = default;
  explicit NiBSplineBasisData(uint32_t uiQuantity) { m_kBasis.SetQuantity(uiQuantity); }

  NiBSplineBasis& GetBasis() { return m_kBasis; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // A count below four makes no curve: the load fails.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiBSplineBasis m_kBasis;
};
