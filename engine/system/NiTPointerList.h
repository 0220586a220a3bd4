#pragma once
// Doubly linked list of pointer-sized elements (raw or smart pointers) whose
// nodes come from the shared list-node pool. A position is a node; null marks
// the end.
#include <cstdint>
#include <new>
#include <utility>

#include "engine/system/NiTPointerAllocator.h"

using NiTListIterator = NiTListItem*;

template <class T>
class NiTPointerList {
  static_assert(sizeof(T) <= sizeof(void*) && alignof(T) <= alignof(void*),
                "elements are stored in a pointer-sized slot");

 public:
  NiTPointerList() = default;
  ~NiTPointerList() { RemoveAll(); }
  NiTPointerList(const NiTPointerList&) = delete;
  NiTPointerList& operator=(const NiTPointerList&) = delete;

  uint32_t GetSize() const { return m_uiCount; }
  bool IsEmpty() const { return m_uiCount == 0; }

  NiTListIterator GetHeadPos() const { return m_pkHead; }
  NiTListIterator GetTailPos() const { return m_pkTail; }
  NiTListIterator GetNextPos(NiTListIterator kPos) const { return kPos->m_pkNext; }
  NiTListIterator GetPrevPos(NiTListIterator kPos) const { return kPos->m_pkPrev; }
  const T& Get(NiTListIterator kPos) const { return Element(kPos); }

  // Elements are taken by value and moved into the node.
  void AddHead(T element) {
    NiTListItem* pkItem = NewItem(std::move(element));
    pkItem->m_pkNext = m_pkHead;
    if (m_pkHead) m_pkHead->m_pkPrev = pkItem;
    else m_pkTail = pkItem;
    m_pkHead = pkItem;
    ++m_uiCount;
  }

  void AddTail(T element) { LinkTail(NewItem(std::move(element))); }

  // The new node goes in front of the one at the position (null: at the
  // tail); returns its position.
  NiTListIterator InsertBefore(NiTListIterator kPos, T element) {
    if (!kPos) {
      AddTail(std::move(element));
      return m_pkTail;
    }
    NiTListItem* pkItem = NewItem(std::move(element));
    pkItem->m_pkNext = kPos;
    pkItem->m_pkPrev = kPos->m_pkPrev;
    if (kPos->m_pkPrev) kPos->m_pkPrev->m_pkNext = pkItem;
    else m_pkHead = pkItem;
    kPos->m_pkPrev = pkItem;
    ++m_uiCount;
    return pkItem;
  }

  // Spare nodes: a caller that empties and refills lists every frame keeps
  // their nodes in a chain of its own (linked by their next links), sparing
  // a take and a give-back of the shared pool's lock per element. AddTail
  // takes the chain's first node when there is one; RemoveAllInto pushes
  // every node on the chain (the pool's DeallocateChain takes it back).
  void AddTail(T element, NiTListItem*& rpkSpares) {
    NiTListItem* pkItem = rpkSpares;
    if (!pkItem) {
      AddTail(std::move(element));
      return;
    }
    rpkSpares = pkItem->m_pkNext;
    pkItem->m_pkNext = nullptr;
    new (pkItem->m_acElement) T(std::move(element));
    LinkTail(pkItem);
  }

  void RemoveAllInto(NiTListItem*& rpkSpares) {
    while (NiTListItem* pkItem = m_pkHead) {
      m_pkHead = pkItem->m_pkNext;
      Element(pkItem).~T();
      pkItem->m_pkPrev = nullptr;
      pkItem->m_pkNext = rpkSpares;
      rpkSpares = pkItem;
    }
    m_pkTail = nullptr;
    m_uiCount = 0;
  }

  // The first position holding the element, or null.
  NiTListIterator FindPos(const T& element) const {
    for (NiTListIterator kPos = m_pkHead; kPos; kPos = kPos->m_pkNext) {
      if (Element(kPos) == element) return kPos;
    }
    return nullptr;
  }

  // Unlinks the node and returns its element.
  T RemovePos(NiTListIterator kPos) {
    if (kPos->m_pkPrev) kPos->m_pkPrev->m_pkNext = kPos->m_pkNext;
    else m_pkHead = kPos->m_pkNext;
    if (kPos->m_pkNext) kPos->m_pkNext->m_pkPrev = kPos->m_pkPrev;
    else m_pkTail = kPos->m_pkPrev;
    --m_uiCount;
    T element = std::move(Element(kPos));
    Element(kPos).~T();
    NiTPointerAllocator::Shared().Deallocate(kPos);
    return element;
  }

  // The head's element, taken off the list; an empty list gives T().
  T RemoveHead() { return m_pkHead ? RemovePos(m_pkHead) : T(); }

  // Removes the first node holding the element; false when there is none.
  bool Remove(const T& element) {
    NiTListIterator kPos = FindPos(element);
    if (!kPos) return false;
    RemovePos(kPos);
    return true;
  }

  void RemoveAll() {
    while (m_pkHead) RemovePos(m_pkHead);
  }

 private:
  static T& Element(NiTListIterator kPos) {
    return *std::launder(reinterpret_cast<T*>(kPos->m_acElement));
  }
  void LinkTail(NiTListItem* pkItem) {
    pkItem->m_pkPrev = m_pkTail;
    if (m_pkTail) m_pkTail->m_pkNext = pkItem;
    else m_pkHead = pkItem;
    m_pkTail = pkItem;
    ++m_uiCount;
  }
  static NiTListItem* NewItem(T&& element) {
    NiTListItem* pkItem = NiTPointerAllocator::Shared().Allocate();
    new (pkItem->m_acElement) T(std::move(element));
    return pkItem;
  }

  NiTListItem* m_pkHead = nullptr;
  NiTListItem* m_pkTail = nullptr;
  uint32_t m_uiCount = 0;
};
