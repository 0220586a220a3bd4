#include "messenger/caller/ZRCall.h"

#include "messenger/object/ZRText.h"

char16_t* ReplyTextOrNull(uint32_t result, const char16_t* reply, char16_t* text, size_t capacity) {
  CopyZRText(text, capacity, result != 0 ? reply : nullptr);
  return result != 0 ? text : nullptr;
}

uint32_t CopyReplyText(uint32_t result, const char16_t* reply, char16_t* text, size_t capacity) {
  if (result == 0) return 0;
  CopyZRText(text, capacity, reply);
  return 1;
}
