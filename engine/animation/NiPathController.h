#pragma once
// The older form of the path: a controller that writes the path's point
// (and, when it follows the path, its frame) straight into its target's
// local transform.
#include "engine/animation/NiPathCurve.h"
#include "engine/scene/NiTimeController.h"

class NiPathController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  NiPathController();
  ~NiPathController() override;

  NiPathCurve& GetCurve() { return m_kCurve; }
  const NiPathCurve& GetCurve() const { return m_kCurve; }
  // Also makes the fraction keys' times the key range.
  void SetPercentKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);

  void Update(float fTime) override;
  bool AnimatesTransform() const override { return true; }
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files up to 10.0.1.1 keep the path flags in the time controller's
  // flag word.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPathCurve m_kCurve;
};
