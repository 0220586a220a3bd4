#pragma once
// The older form of the look-at: a controller that writes the rotation
// pointing its target's axis at (or away from) the look-at object straight
// into the target's local rotation, on every update while active.
#include "engine/scene/NiTimeController.h"

class NiAVObject;

class NiLookAtController : public NiTimeController {
  NiDeclareTypeRecord

 public:
  NiLookAtController();
  ~NiLookAtController() override;

  uint16_t GetLookAtFlags() const { return m_usLookAtFlags; }
  void SetLookAtFlags(uint16_t usFlags) { m_usLookAtFlags = usFlags; }
  NiAVObject* GetLookAt() const { return m_pkLookAt; }
  void SetLookAt(NiAVObject* pkLookAt) { m_pkLookAt = pkLookAt; }

  void Update(float fTime) override;
  bool AnimatesTransform() const override { return true; }
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void ProcessClone(NiCloneContext& kContext) override;
  // Files up to 10.0.1.1 keep the flags in the time controller's flag word.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint16_t m_usLookAtFlags = 0;
  NiAVObject* m_pkLookAt = nullptr;
};
