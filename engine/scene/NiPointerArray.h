#pragma once
// An array of smart pointers in one engine block: a count word, then the
// elements, each holding one reference. The caller holds the address of the
// first element.
#include <cstdint>
#include <new>

#include "engine/system/NiMemory.h"
#include "engine/system/NiPointer.h"

namespace NiPointerArrayDetail {
// The count sits in a header as wide as an element, so elements stay aligned.
constexpr size_t HEADER = sizeof(void*);
}  // namespace NiPointerArrayDetail

// Empty elements; null when the block cannot be had (a size that does not
// fit saturates and fails). Zero elements give a valid empty array.
template <typename T>
NiPointer<T>* NewPointerArray(uint32_t uiCount) {
  const size_t stLimit = (SIZE_MAX - NiPointerArrayDetail::HEADER) / sizeof(NiPointer<T>);
  if (uiCount >= 0x40000000u || uiCount > stLimit) return nullptr;
  void* pvBlock = NiMemAlloc(NiPointerArrayDetail::HEADER + uiCount * sizeof(NiPointer<T>));
  if (!pvBlock) return nullptr;
  *static_cast<uint32_t*>(pvBlock) = uiCount;
  auto* pkElements = reinterpret_cast<NiPointer<T>*>(static_cast<char*>(pvBlock) + NiPointerArrayDetail::HEADER);
  for (uint32_t i = 0; i < uiCount; ++i) new (&pkElements[i]) NiPointer<T>();
  return pkElements;
}

template <typename T>
uint32_t GetPointerArrayCount(const NiPointer<T>* pkElements) {
  return *reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(pkElements) - NiPointerArrayDetail::HEADER);
}

// Releases every element, last first, and frees the block; null does
// nothing.
template <typename T>
void DeletePointerArray(NiPointer<T>* pkElements) {
  if (!pkElements) return;
  for (uint32_t i = GetPointerArrayCount(pkElements); i-- > 0;) pkElements[i].~NiPointer<T>();
  NiMemFree(reinterpret_cast<char*>(pkElements) - NiPointerArrayDetail::HEADER);
}
