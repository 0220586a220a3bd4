#pragma once
// Plays a flip book: each update puts one of its textures, chosen by the
// float value of its interpolator, into one map of its texturing property.
// The affected map is a map slot, or 1024 plus a shader map index.
#include <string>

#include "engine/animation/NiFloatInterpController.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

class NiTexture;

class NiFlipController : public NiFloatInterpController {
  NiDeclareTypeRecord

 public:
  static constexpr uint32_t SHADER_MAP_BASE = 1024;

  NiFlipController();
  ~NiFlipController() override;

  // False for an index the array can never hold (65535 and above).
  bool SetFrameTexture(uint32_t uiIndex, NiTexture* pkTexture);
  // The texture the slot held, the slot emptied; null past the used size.
  NiPointer<NiTexture> RemoveFrameTexture(uint32_t uiIndex);
  NiTexture* GetFrameTexture(uint32_t uiIndex) const;
  uint32_t GetTextureArraySize() const { return m_kTextures.GetSize(); }
  uint32_t GetCurrentIndex() const { return m_uiIndex; }

  uint32_t GetAffectedMap() const { return m_uiAffectedMap; }
  void SetAffectedMapIndex(uint32_t uiAffectedMap);
  // Finds the map among the target's slots, then its shader maps.
  bool SetAffectedMap(NiTexturingProperty::Map* pkMap);
  NiTexturingProperty::Map* GetAffectedMapObject() const;

  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  void GetTargetFloatValue(float& fValue) const override { fValue = static_cast<float>(m_uiIndex); }
  // The affected map in decimal.
  const char* GetControllerID() const override;
  // Frames do not mix: only the heaviest entry counts.
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files up to 10.1.0.103 give a start time and a time per frame instead
  // of an interpolator: loading builds the step curve of the frames.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 private:
  NiTexturingProperty* GetProperty() const;
  // Keys (t(i), i) for every frame and (t(n), n - 1) at the end.
  void BuildOldCurve(float fStartTime, float fDelta, uint32_t uiFrames);

  NiTArray<NiPointer<NiTexture>> m_kTextures{1, 1};
  uint32_t m_uiIndex = 0;
  uint32_t m_uiAffectedMap = 0;
  mutable std::string m_kControllerID;
  uint32_t m_uiLoadedTextures = 0;
};
