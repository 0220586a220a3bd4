#pragma once
// The common shape of an operation: build one request on the stack, send it
// through the call path and hand back what the reply says.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "messenger/caller/CZRFuncCaller.h"

inline uint32_t SendZRRequest(CZRFunc& request) { return CZRFuncCaller::GetInstance().Call(&request); }

template <class Request, class... Args>
uint32_t CallZRRequest(Args&&... args) {
  Request request(std::forward<Args>(args)...);
  return SendZRRequest(request);
}

// Copies the reply text into the caller's array when the call succeeded,
// else empties it; returns the array, or null on failure.
char16_t* ReplyTextOrNull(uint32_t result, const char16_t* reply, char16_t* text, size_t capacity);
// Copies the reply text only when the call succeeded; 1, or 0 with the
// caller's array untouched.
uint32_t CopyReplyText(uint32_t result, const char16_t* reply, char16_t* text, size_t capacity);

// Replaces the caller's list or record by the reply's when the call succeeded;
// 1, or 0 with it untouched.
template <class Reply>
uint32_t CopyReply(uint32_t result, const Reply& reply, Reply& target) {
  if (result == 0) return 0;
  target = reply;
  return 1;
}
