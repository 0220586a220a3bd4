#pragma once
// Persistent source-texture data read while the Direct3D renderer runs: the
// engine's class under a type of its own, saved under the engine's name.
#include "engine/scene/NiPersistentSrcTextureRendererData.h"

class NiDX9PersistentSrcTextureRendererData : public NiPersistentSrcTextureRendererData {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiDX9PersistentSrcTextureRendererData; }
  // Makes scene files create this class for the engine's block name.
  static void RegisterStreamingFunctions();

  const NiTypeRecord* GetStreamType() const override { return &NiPersistentSrcTextureRendererData::ms_kTypeRecord; }
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
