/*
 * Couples a screen texture with a size and an identifier that its holder can read back.
 */
#pragma once
// A render target shown as an image: drawn unscaled and unrotated.
#include "client/ui/QdUISpriteObject.h"

class QdUIRenderedSpriteObject : public QdUISpriteObject {
 public:
  // Size and identifier serve the getters alone: Draw does not use them, so they have to match the
  // texture by the caller's care.
  QdUIRenderedSpriteObject(NiScreenTexture* pkScreen, int32_t iWidth, int32_t iHeight, int32_t iIdentifier)
      : QdUISpriteObject(pkScreen), m_iWidth(iWidth), m_iHeight(iHeight), m_iIdentifier(iIdentifier) {}

  void Draw(QdRenderer* pkContext) override { DrawScreen(pkContext, Qd2DString::DrawInfo()); }

  int32_t GetWidth() const { return m_iWidth; }
  int32_t GetHeight() const { return m_iHeight; }
  int32_t GetIdentifier() const { return m_iIdentifier; }

 private:
  int32_t m_iWidth;
  int32_t m_iHeight;
  int32_t m_iIdentifier;
};
