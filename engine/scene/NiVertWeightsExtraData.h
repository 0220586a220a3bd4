#pragma once
// Retired extra data: old files that contain it still load, and its vertex
// weights are read and dropped. It saves nothing.
#include "engine/scene/NiExtraData.h"

class NiVertWeightsExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiVertWeightsExtraData; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
