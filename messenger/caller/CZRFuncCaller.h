#pragma once
// The one path by which requests reach the messenger library: encode the
// request into a sealed block, call the library with the request's code,
// decode the reply into the same object and return its result. One call at
// a time across all threads.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class CZRFunc;

class CZRFuncCaller {
 public:
  static constexpr uint32_t kReplyAreaSize = 1u << 20;

  static CZRFuncCaller& GetInstance();

  // The request's result after its reply is decoded; 0 and the request's
  // defaults when there is no readable reply.
  uint32_t Call(CZRFunc* request);
  uint32_t MemoryFree(void* block);
  // The size the library allocated for a block it handed out; 0 for any
  // other pointer.
  size_t BlockSize(const void* block);
  uint32_t SetLocale(uint32_t localeId);
  uint32_t SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode);
  uint32_t SetPatchOption(uint32_t value);
  uint32_t SetUseFriendModuleOption(uint32_t value);
  uint32_t SetUseTVLOption(uint32_t value);
  uint32_t SetVersionFileUrlW(const char16_t* url);

  // The area offered for replies; zero between calls.
  const uint8_t* GetReplyArea() const { return m_replyArea.get(); }

 private:
  CZRFuncCaller();
  uint32_t Exchange(CZRFunc& request);
  // Reads the reply at `reply` into the request; wipes and releases it.
  uint32_t TakeReply(CZRFunc& request, uint8_t* reply);

  std::unique_ptr<uint8_t[]> m_replyArea;
  std::mutex m_lock;
};
