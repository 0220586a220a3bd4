#pragma once
// Scrolls and tiles one texture-coordinate set of its geometry. An update
// only marks the change pending; the geometry applies it before it is
// drawn, converting its coordinates from the offset and tiling applied
// last to the new ones (tiling about the centre 0.5).
#include "engine/animation/NiUVData.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/NiPointer.h"

class NiUVController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  explicit NiUVController(NiUVData* pkData = nullptr);
  ~NiUVController() override;

  NiUVData* GetUVData() const { return m_spUVData; }
  uint16_t GetTextureSet() const { return m_usTextureSet; }
  void SetTextureSet(uint16_t usSet) { m_usTextureSet = usSet; }
  bool IsPending() const { return m_bPending; }
  // Replaces one channel's keys (making data first when there is none).
  void SetKeys(NiUVData::Channel eChannel, NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType,
               bool bRecomputeTimeRange);
  // The widest range of the channels' keys.
  void RecomputeTimeRange();

  void Update(float fTime) override;
  bool AnimatesGeometryData() const override { return true; }
  // Applies the pending change.
  void UpdateBeforeDraw() override;
  // The new target starts from untouched coordinates.
  void SetTarget(NiObjectNET* pkTarget) override;
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void ResetApplied();

  uint32_t m_auiLastIdx[NiUVData::NUM_CHANNELS] = {};
  uint16_t m_usTextureSet = 0;
  NiPointer<NiUVData> m_spUVData;
  bool m_bPending = false;
  // Offset and tiling last applied to this controller's geometry, by
  // channel. Kept here, not in the shared data, so that controllers sharing
  // one data object on different geometries keep their own.
  float m_afApplied[NiUVData::NUM_CHANNELS] = {0.0f, 0.0f, 1.0f, 1.0f};
};
