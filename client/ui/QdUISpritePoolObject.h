#pragma once
// One icon cell drawn in a frame: it owns its copy of the sheet's screen
// texture and goes back to its pool once drawn or dropped.
#include "client/ui/QdUIPool.h"
#include "client/ui/QdUISpriteObject.h"

class QdUISpritePoolObject : public QdUISpriteObject {
 public:
  QdUISpritePoolObject(NiScreenTexture* pkOwnedScreen, QdUIPool<QdUISpritePoolObject>& kPool)
      : QdUISpriteObject(pkOwnedScreen), m_spScreen(pkOwnedScreen), m_kPool(kPool) {}
  ~QdUISpritePoolObject() override;

  int32_t GetType() const override { return TYPE_SPRITE_POOL; }
  void OnDrawn() override { m_kPool.Return(this); }
  void OnDropped() override { m_kPool.Return(this); }

 private:
  NiPointer<NiScreenTexture> m_spScreen;
  QdUIPool<QdUISpritePoolObject>& m_kPool;
};
