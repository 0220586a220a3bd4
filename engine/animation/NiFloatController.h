#pragma once
// The older form of a controller of one float: it owns float key data and
// evaluates it itself, without an interpolator. Clones share the data.
#include "engine/animation/NiFloatData.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiPointer.h"

class NiFloatController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  ~NiFloatController() override;

  NiFloatData* GetFloatData() const { return m_spFloatData; }
  void SetFloatData(NiFloatData* pkData);
  // Takes the keys (at least one) and makes their times the key range.
  void SetKeys(uint32_t uiCount, NiAnimationKey* pkKeys, NiAnimationKey::KeyType eType);
  // The data's keys; null and 0 without data.
  NiAnimationKey* GetKeys(uint32_t& uiCount, NiAnimationKey::KeyType& eType, uint8_t& ucSize) const;

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiFloatController();
  void CopyMembers(NiFloatController* pkDest, NiCloneContext& kContext);
  // The keys' value at the stored scaled time; false without keys.
  bool EvaluateKeys(float& fValue);

  uint32_t m_uiLastIdx = 0;
  NiPointer<NiFloatData> m_spFloatData;
};
