#pragma once
// A text of one frame, back to its pool once drawn or dropped.
#include "client/ui/QdUIPool.h"
#include "client/ui/QdUITextObject.h"

class QdUITextPoolObject : public QdUITextObject {
 public:
  QdUITextPoolObject(XUI::CXUI_FontManager& kFonts, QdUIPool<QdUITextPoolObject>& kPool)
      : QdUITextObject(kFonts), m_kPool(kPool) {}

  int32_t GetType() const override { return TYPE_TEXT_POOL; }
  void OnDrawn() override { m_kPool.Return(this); }
  void OnDropped() override { m_kPool.Return(this); }

 private:
  QdUIPool<QdUITextPoolObject>& m_kPool;
};
