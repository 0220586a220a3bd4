#pragma once
// The vertices the screen drawing built for one screen texture: a managed
// vertex buffer, its vertex count and the draw record it was built for. It
// lives in the one process-wide group of such data, whose release deletes
// it and clears the screen texture's pointer.
#include <cstdint>

#include "client/ui/Qd2DString.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/NiGeometryGroup.h"

class IDirect3DVertexBuffer9;

class QdScreenTextureRendererDataGeomGroup : public NiGeometryGroup {
 public:
  static QdScreenTextureRendererDataGeomGroup& Instance();

  void Purge() override {}
  bool CreateRegion(NiGeometryBufferData&, uint32_t) override { return true; }
  void ReleaseRegion(NiGeometryBufferData&, uint32_t) override {}
};

class QdScreenTextureRendererData : public NiGeometryBufferData {
 public:
  QdScreenTextureRendererData();
  ~QdScreenTextureRendererData() override;

  // Deletes the data of a screen texture, if any.
  static void Release(NiScreenTexture& kScreen);

  uint32_t GetCount() const { return m_uiCount; }
  IDirect3DVertexBuffer9* GetBuffer() const { return m_pkBuffer; }
  // Takes the buffer's reference and releases the old one.
  void SetBuffer(IDirect3DVertexBuffer9* pkBuffer, uint32_t uiCount);
  const Qd2DString::DrawInfo& GetInfo() const { return m_kInfo; }
  void SetInfo(const Qd2DString::DrawInfo& kInfo) { m_kInfo = kInfo; }

 private:
  uint32_t m_uiCount = 0;
  IDirect3DVertexBuffer9* m_pkBuffer = nullptr;
  Qd2DString::DrawInfo m_kInfo;
};
