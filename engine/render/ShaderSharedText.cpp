/*
 * Replaces the shared text by copying before the old buffer is freed, so even Get's own pointer
 * may be passed.
 */
#include "engine/render/ShaderSharedText.h"

#include <cstring>

std::unique_ptr<char[]> ShaderSharedText::ms_pcText;

void ShaderSharedText::Set(const char* pcText) {
  if (!pcText) {
    ms_pcText.reset();
    return;
  }
  const size_t uiSize = std::strlen(pcText) + 1;
  std::unique_ptr<char[]> pcCopy(new char[uiSize]);
  std::memcpy(pcCopy.get(), pcText, uiSize);
  ms_pcText = std::move(pcCopy);
}
