/*
 * Ties a screen texture's vertex buffer to its data object: the constructor joins the shared
 * group, the destructor gives the buffer back.
 */
#include "client/ui/QdScreenTextureRendererData.h"

#include "engine/scene/NiScreenTexture.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

QdScreenTextureRendererDataGeomGroup& QdScreenTextureRendererDataGeomGroup::Instance() {
  static QdScreenTextureRendererDataGeomGroup kGroup;
  return kGroup;
}

QdScreenTextureRendererData::QdScreenTextureRendererData() {
  QdScreenTextureRendererDataGeomGroup::Instance().Join(*this);
}

QdScreenTextureRendererData::~QdScreenTextureRendererData() {
  if (m_pkBuffer) m_pkBuffer->Release();
}

void QdScreenTextureRendererData::Release(NiScreenTexture& kScreen) {
  QdScreenTextureRendererDataGeomGroup::Instance().RemoveScreenTexture(kScreen);
}

void QdScreenTextureRendererData::SetBuffer(IDirect3DVertexBuffer9* pkBuffer, uint32_t uiCount) {
  // Setting the buffer already held must not release it, as it stays in use; a null buffer just
  // drops the old one.
  if (m_pkBuffer && m_pkBuffer != pkBuffer) m_pkBuffer->Release();
  m_pkBuffer = pkBuffer;
  m_uiCount = uiCount;
}
