#pragma once
// Writes the application's update time into its target geometry's float
// extra data "RUR_UpdateTime", where shader constants read it by name. It
// exists only at run time: it is never loaded or saved, and a saved chain
// skips it.
//
// RemoveTimeSyncControllers detaches every shader-time controller of a
// scene graph and keeps it, with its target, until
// RestoreTimeSyncControllers gives the targets back.
#include "engine/scene/NiShaderTimeController.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiFloatExtraData;

class NiTimeSyncController : public NiShaderTimeController {
  NiDeclareTypeRecord

 public:
  // The name of the extra data it keeps on its target.
  static const char* const UPDATE_TIME_NAME;

  NiTimeSyncController();
  ~NiTimeSyncController() override;

  NiFloatExtraData* GetUpdateTimeData() const;

  void Update(float fTime) override;
  // Also finds or creates the target's update-time record.
  void SetTarget(NiObjectNET* pkTarget) override;
  bool IsSavedInChain() const override { return false; }
  // Geometry only.
  bool TargetIsRequiredType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream&) override {}
  void LinkFromStream(NiNIFStream&) override {}
  // Registers only the controllers chained after this one.
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream&) override {}
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  static void RemoveTimeSyncControllers(NiObjectNET* pkRoot);
  static void RestoreTimeSyncControllers();

 private:
  NiPointer<NiFloatExtraData> m_spUpdateTimeData;
};
