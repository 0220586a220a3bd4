/*
 * Takes a dying object out of the list it is queued in, and decides which clip rectangles mean no
 * scissor.
 */
#include "client/ui/QdUIDrawObject.h"

#include "client/ui/QdUIDrawList.h"

QdUIDrawObject::~QdUIDrawObject() {
  if (m_pkQueuedIn) m_pkQueuedIn->Remove(this);
}

void QdUIDrawObject::Draw(QdRenderer*) {}

bool QdUIDrawObject::IsEmptyRect(const win32::RECT& kRect) {
  if (kRect.left == 0 && kRect.top == 0 && kRect.right == 0 && kRect.bottom == 0) return true;
  if (kRect.left < 0 && kRect.top < 0 && kRect.right < 0 && kRect.bottom < 0) return true;
  // Equal edges do not count: (10, 10, 10, 20) still clips.
  return kRect.top > kRect.bottom || kRect.left > kRect.right;
}
