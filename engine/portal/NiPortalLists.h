#pragma once
// The lists of rooms and room groups: entries held by reference, in order,
// possibly empty after a file links a null object.
#include <cstdint>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTPointerList.h"

namespace NiPortalLists {

template <class T>
using List = NiTPointerList<NiPointer<T>>;

// Appends at the tail, or adds at the head; false for null and when
// already listed.
template <class T>
bool Attach(List<T>& kList, T* pkEntry, bool bAtHead = false) {
  if (!pkEntry || kList.FindPos(pkEntry)) return false;
  if (bAtHead) {
    kList.AddHead(pkEntry);
  } else {
    kList.AddTail(pkEntry);
  }
  return true;
}

// The entry taken out of the list; null when it was not listed.
template <class T>
NiPointer<T> Detach(List<T>& kList, T* pkEntry) {
  NiTListIterator kPos = pkEntry ? kList.FindPos(pkEntry) : nullptr;
  return kPos ? kList.RemovePos(kPos) : nullptr;
}

// Attaches the listed objects as children, in list order.
template <class T>
void AppendChildren(NiNode& kNode, const List<T>& kList) {
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) {
    if (kList.Get(kPos)) kNode.AttachChild(kList.Get(kPos));
  }
}

// Detaches every child and shrinks the child slots to none.
inline void DetachAllChildren(NiNode& kNode) {
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) kNode.DetachAt(i);
  kNode.CompactChildArray();
}

// The entry count, then each link id, head to tail (or tail to head).
template <class T>
void Save(NiNIFStream& kStream, const List<T>& kList, bool bFromTail = false) {
  kStream.WriteValue(kList.GetSize());
  NiTListIterator kPos = bFromTail ? kList.GetTailPos() : kList.GetHeadPos();
  for (; kPos; kPos = bFromTail ? kList.GetPrevPos(kPos) : kList.GetNextPos(kPos)) kStream.SaveLinkID(kList.Get(kPos));
}

template <class T>
void Register(NiNIFStream& kStream, const List<T>& kList) {
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) {
    if (kList.Get(kPos)) kList.Get(kPos)->RegisterForSave(kStream);
  }
}

// The linked objects of a link list, in file order, empty ones kept.
template <class T>
void Link(NiNIFStream& kStream, List<T>& kList, bool bAtHead = false) {
  uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  for (uint32_t i = 0; i < uiCount; ++i) {
    T* pkEntry = kStream.ResolveLinkIDAs<T>();
    if (bAtHead) {
      kList.AddHead(pkEntry);
    } else {
      kList.AddTail(pkEntry);
    }
  }
}

// The same count and, pair by pair, entries equal by IsEqual (an empty entry
// matches only an empty one).
template <class T>
bool Equal(const List<T>& kA, const List<T>& kB) {
  if (kA.GetSize() != kB.GetSize()) return false;
  for (NiTListIterator kPosA = kA.GetHeadPos(), kPosB = kB.GetHeadPos(); kPosA;
       kPosA = kA.GetNextPos(kPosA), kPosB = kB.GetNextPos(kPosB)) {
    const T* pkA = kA.Get(kPosA);
    const T* pkB = kB.Get(kPosB);
    if (!pkA || !pkB ? pkA != pkB : !pkA->IsEqual(pkB)) return false;
  }
  return true;
}

}  // namespace NiPortalLists
