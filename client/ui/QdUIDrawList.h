#pragma once
// The frame's draw objects, each put at the front when queued (so the
// object queued first is drawn last, on top). Emptying the list hands every
// object its OnDropped, so pooled objects that were never drawn go back.
// Its storage stays from frame to frame.
#include <cstddef>
#include <vector>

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

  size_t Size() const { return m_kObjects.size(); }
  bool Empty() const { return m_kObjects.empty(); }
  // The object drawn first (queued last) and the one drawn last.
  QdUIDrawObject* Front() const { return m_kObjects.back(); }
  QdUIDrawObject* Back() const { return m_kObjects.front(); }

 private:
  // Back to front: the front of the list is the end of the vector.
  std::vector<QdUIDrawObject*> m_kObjects;
  std::vector<QdUIDrawObject*> m_kDropping;
};
