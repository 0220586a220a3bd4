#pragma once
// The process-wide group that gives every stream of its members a managed
// vertex buffer of exactly the needed size.
#include <cstdint>

#include "engine/render/NiGeometryGroup.h"

class NiDX9PrivateGeometryGroup : public NiGeometryGroup {
 public:
  // The process-wide group, made on first request.
  static NiDX9PrivateGeometryGroup* Get();
  // Only by the manager that owns it.
  ~NiDX9PrivateGeometryGroup() override;

  void Purge() override {}
  bool CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;
  void ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) override;

 private:
  NiDX9PrivateGeometryGroup() = default;

  static NiDX9PrivateGeometryGroup* ms_pkGroup;
};
