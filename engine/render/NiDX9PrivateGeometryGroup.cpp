/*
 * Gives a vertex stream a managed buffer of its own. CreateRegion makes the buffer and its region
 * and hands the region to the geometry data; ReleaseRegion undoes both. The group is a single
 * object made by Get, and deleting it lets Get make a new one.
 */
#include "engine/render/NiDX9PrivateGeometryGroup.h"

#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

NiDX9PrivateGeometryGroup* NiDX9PrivateGeometryGroup::ms_pkGroup = nullptr;

NiDX9PrivateGeometryGroup* NiDX9PrivateGeometryGroup::Get() {
  if (!ms_pkGroup) ms_pkGroup = new NiDX9PrivateGeometryGroup;
  return ms_pkGroup;
}

NiDX9PrivateGeometryGroup::~NiDX9PrivateGeometryGroup() {
  // Done here because a call of ReleaseRegion from the base destructor would no longer reach this
  // class.
  ReleaseMembers();
  if (ms_pkGroup == this) ms_pkGroup = nullptr;
}

bool NiDX9PrivateGeometryGroup::CreateRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  // A stride of 32 with 100 vertices gives 3200 bytes.
  const uint32_t uiLength = kData.GetStride(uiStream) * kData.GetVertexCount();
  const uint32_t uiUsage =
      D3DUSAGE_WRITEONLY | (kData.GetSoftwareVertexProcessing() ? D3DUSAGE_SOFTWAREPROCESSING : 0);
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  if (!GetDevice() || FAILED(GetDevice()->CreateVertexBuffer(uiLength, uiUsage, kData.GetVertexFormat(),
                                                             D3DPOOL_MANAGED, &pkBuffer, nullptr)))
    return false;
  auto* pkRegion = new NiDX9VertexRegion;
  pkRegion->pkBuffer = pkBuffer;
  pkRegion->uiLength = uiLength;
  kData.SetRegion(uiStream, pkRegion);
  return true;
}

void NiDX9PrivateGeometryGroup::ReleaseRegion(NiGeometryBufferData& kData, uint32_t uiStream) {
  NiDX9VertexRegion* pkRegion = kData.GetRegion(uiStream);
  // A stream without a region, or one released before, is left as it is.
  if (!pkRegion) return;
  if (pkRegion->pkBuffer) pkRegion->pkBuffer->Release();
  delete pkRegion;
  kData.SetRegion(uiStream, nullptr);
}
