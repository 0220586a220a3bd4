#pragma once
// Extra data holding an array of texts and the index of the selected one.
#include <cstdint>

#include "engine/scene/NiTTextsExtraData.h"

class NiSwitchStringExtraData : public NiTTextsExtraData<NiSwitchStringExtraData> {
  NiDeclareTypeRecord

 public:
  NiSwitchStringExtraData() = default;
  // The index becomes -1 unless it selects one of the texts.
  NiSwitchStringExtraData(uint32_t uiSize, const char* const* ppcValues, int32_t iIndex);

  void SetArray(uint32_t uiSize, const char* const* ppcValues, int32_t iIndex);
  int32_t GetIndex() const { return m_iIndex; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void SelectIndex(int32_t iIndex);

  int32_t m_iIndex = -1;
};
