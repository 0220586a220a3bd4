#pragma once
// The shapes a mesh morphs between: targets of one vertex count each, with
// a name and the float interpolator of the target's weight. With relative
// targets, target 0 is the base shape and the others hold offsets from it.
#include <cstdint>
#include <vector>

#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiMorphData : public NiObject {
  NiDeclareTypeRecord

 public:
  struct MorphTarget {
    std::vector<NiPoint3> m_kVerts;
    NiFixedString m_kName;
    // Read from files of 10.1.0.104 to 20.1.0.2 and not written.
    float m_fLegacyWeight = 0.0f;
    NiPointer<NiFloatInterpolator> m_spInterpolator;
  };

  NiMorphData();
  ~NiMorphData() override;

  uint32_t GetNumTargets() const { return static_cast<uint32_t>(m_kTargets.size()); }
  uint32_t GetNumVertsPerTarget() const { return m_uiNumVertsPerTarget; }
  MorphTarget& GetTarget(uint32_t uiIndex) { return m_kTargets[uiIndex]; }
  const MorphTarget& GetTarget(uint32_t uiIndex) const { return m_kTargets[uiIndex]; }
  // Every target must hold uiVerts vertices.
  void ReplaceTargets(std::vector<MorphTarget> kTargets, uint32_t uiVerts);
  bool GetRelativeTargets() const { return m_bRelativeTargets; }
  // Turns the other targets into offsets from target 0, or back.
  void SetRelativeTargets(bool bRelative);

  // Files before 10.1.0.104 keep a weight curve per target, collapsed into
  // the target's interpolator, and no names ("MT <index>").
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  void LoadTarget(NiNIFStream& kStream, uint32_t uiIndex);

  uint32_t m_uiNumVertsPerTarget = 0;
  std::vector<MorphTarget> m_kTargets;
  bool m_bRelativeTargets = false;
};
