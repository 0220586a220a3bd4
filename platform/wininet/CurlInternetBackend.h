#pragma once
// The program's backend: an HTTP(S) GET through libcurl, bounded so that a
// slow or hostile server cannot hold the caller or its memory: a connect
// timeout, a total timeout and a body cap. A failed connection, an HTTP
// status of 400 or above, a timeout or a body over the cap fails the fetch.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/wininet/InternetBackend.h"

namespace win32 {

class CurlInternetBackend : public InternetBackend {
 public:
  struct Limits {
    int32_t iConnectTimeoutMs = 5000;
    int32_t iTotalTimeoutMs = 10000;
    size_t uiMaxBodyBytes = 1 << 20;
  };

  CurlInternetBackend() = default;
  explicit CurlInternetBackend(const Limits& kLimits) : m_kLimits(kLimits) {}

  bool Fetch(const std::string& kUrl, Chunks& kChunks) override;
  // The reason the last fetch failed, empty after a success.
  const std::string& LastError() const { return m_kLastError; }

 private:
  Limits m_kLimits;
  std::string m_kLastError;
};

}  // namespace win32
