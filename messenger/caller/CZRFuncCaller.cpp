#include "messenger/caller/CZRFuncCaller.h"

#include <cstring>

#include "messenger/object/CZRFunc.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "platform/messenger/tirsolink.h"

CZRFuncCaller::CZRFuncCaller() : m_replyArea(new uint8_t[kReplyAreaSize]()) {}

CZRFuncCaller& CZRFuncCaller::GetInstance() {
  // Never destroyed: calls may still come while the process ends.
  static CZRFuncCaller* const instance = new CZRFuncCaller;
  return *instance;
}

uint32_t CZRFuncCaller::Call(CZRFunc* request) {
  if (request == nullptr) return 0;
  std::lock_guard<std::mutex> guard(m_lock);
  return Exchange(*request);
}

uint32_t CZRFuncCaller::Exchange(CZRFunc& request) {
  CZRStreamBuffer buffer;
  request.SetRequest();
  if (!request.Encode(buffer)) {
    buffer.Wipe();
    return 0;
  }
  uint8_t* reply = m_replyArea.get();
  uint32_t replyLength = kReplyAreaSize;
  const uint32_t returned = ZRCO_CallZRFunc(request.GetCode(), buffer.Seal(), &reply, &replyLength);
  // The request may hold passwords or passports.
  buffer.Wipe();
  if (returned == 1) return TakeReply(request, reply);
  std::memset(m_replyArea.get(), 0, kReplyAreaSize);
  return 0;
}

uint32_t CZRFuncCaller::TakeReply(CZRFunc& request, uint8_t* reply) {
  const bool inOwnArea = reply == m_replyArea.get();
  CZRStreamBuffer replyBuffer;
  // A block of the library's memory is bounded by what the library
  // allocated; the length it writes back is not the block's.
  const bool attached = reply != nullptr && replyBuffer.Attach(reply, true, inOwnArea ? kReplyAreaSize : BlockSize(reply));
  request.SetReply();
  if (attached) request.Decode(replyBuffer);
  const uint32_t replySize = attached ? replyBuffer.GetTotalSize() : 0;
  replyBuffer.Reset();

  std::memset(m_replyArea.get(), 0, kReplyAreaSize);
  if (!inOwnArea && reply != nullptr) {
    std::memset(reply, 0, replySize);
    ZRCO_MemoryFree(reply);
  }
  // A reply that cannot be read leaves the result field as it was.
  return request.GetResult();
}

uint32_t CZRFuncCaller::MemoryFree(void* block) { return ZRCO_MemoryFree(block); }

size_t CZRFuncCaller::BlockSize(const void* block) { return ZRCO_MemorySize(block); }

uint32_t CZRFuncCaller::SetLocale(uint32_t localeId) { return ZRCO_SetLocale(localeId); }

uint32_t CZRFuncCaller::SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode) {
  return ZRCO_SetLocaleAndRegion(localeId, regionCode);
}

uint32_t CZRFuncCaller::SetPatchOption(uint32_t value) { return ZRCO_SetPatchOption(value); }

uint32_t CZRFuncCaller::SetUseFriendModuleOption(uint32_t value) { return ZRCO_SetUseFriendModuleOption(value); }

uint32_t CZRFuncCaller::SetUseTVLOption(uint32_t value) { return ZRCO_SetUseTVLOption(value); }

uint32_t CZRFuncCaller::SetVersionFileUrlW(const char16_t* url) { return ZRCO_SetVersionFileUrlW(url); }
