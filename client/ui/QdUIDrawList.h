#pragma once
// The frame's draw objects, each put at the front when queued (so the
// object queued first is drawn last, on top). Emptying the list hands every
// object its OnDropped, so pooled objects that were never drawn go back.
#include <list>

class QdRenderer;
class QdUIDrawObject;

class QdUIDrawList {
 public:
  QdUIDrawList() = default;
  QdUIDrawList(const QdUIDrawList&) = delete;
  QdUIDrawList& operator=(const QdUIDrawList&) = delete;
  ~QdUIDrawList();

  void Add(QdUIDrawObject* pkObject, bool bAtFront);
  // The first entry of the object; nothing when absent.
  void Remove(QdUIDrawObject* pkObject);
  void Clear();
  // Front to back: each object with its clip rectangle as scissor, then its
  // OnDrawn.
  void Draw(QdRenderer* pkContext);

  const std::list<QdUIDrawObject*>& Objects() const { return m_kObjects; }

 private:
  std::list<QdUIDrawObject*> m_kObjects;
};
