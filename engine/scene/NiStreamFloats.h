#pragma once
// Arrays of float records (points, colours) in object blocks: each record
// is its floats in order.
#include <cstdint>

#include "engine/scene/NiNIFStream.h"

template <class T>
constexpr uint32_t NiFloatsPer() {
  static_assert(sizeof(T) % sizeof(float) == 0, "records of whole floats");
  return sizeof(T) / sizeof(float);
}

// A new array of uiCount records read from the stream; null for a count of
// 0 or one the file cannot hold (the load has failed then).
template <class T>
T* NiLoadFloatArray(NiNIFStream& kStream, uint32_t uiCount) {
  if (uiCount == 0 || !kStream.CheckArraySize(uiCount, sizeof(T))) return nullptr;
  T* pArray = new T[uiCount];
  kStream.ReadValues(reinterpret_cast<float*>(pArray), uiCount * NiFloatsPer<T>());
  return pArray;
}

// Writes uiCount records; nothing for a null array.
template <class T>
void NiSaveFloatArray(NiNIFStream& kStream, const T* pArray, uint32_t uiCount) {
  if (pArray) kStream.WriteValues(reinterpret_cast<const float*>(pArray), uiCount * NiFloatsPer<T>());
}
