#include "client/ui/QdUISpritePoolObject.h"

#include "client/ui/QdScreenTextureRendererData.h"

QdUISpritePoolObject::~QdUISpritePoolObject() {
  if (m_spScreen) QdScreenTextureRendererData::Release(*m_spScreen);
}
