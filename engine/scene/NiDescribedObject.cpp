/*
 * Makes the copies both setters store; null or empty text, or a failed copy, clears the field.
 */
#include "engine/scene/NiDescribedObject.h"

#include <cstring>

#include "engine/system/NiMemcpy.h"

std::unique_ptr<char[]> NiDescribedObject::Copy(const char* pcText) {
  if (!pcText || !pcText[0]) return nullptr;
  size_t stSize = std::strlen(pcText) + 1;
  std::unique_ptr<char[]> pcCopy(new char[stSize]);
  if (NiMemcpy(pcCopy.get(), stSize, pcText, stSize) != 0) return nullptr;
  return pcCopy;
}
