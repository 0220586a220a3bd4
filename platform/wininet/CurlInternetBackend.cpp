/*
 * Runs one libcurl GET per call, on a fresh handle that the smart pointer frees on every return.
 * AppendCurlChunk takes the body piece by piece during curl_easy_perform and adds each piece to
 * the caller's list through CurlBody. Chunks already in that list stay, and a failed transfer can
 * leave pieces behind.
 */
#include "platform/wininet/CurlInternetBackend.h"

#include <curl/curl.h>

#include <memory>

namespace win32 {

namespace {

struct CurlBody {
  InternetBackend::Chunks* pkChunks;
  size_t uiTotal;
  size_t uiMax;
};

// Returning less than offered makes libcurl end the transfer with an error.
size_t AppendCurlChunk(char* pcData, size_t uiSize, size_t uiCount, void* pvBody) {
  auto* pkBody = static_cast<CurlBody*>(pvBody);
  const size_t uiBytes = uiSize * uiCount;
  // Subtracting avoids overflow, since uiTotal never passes uiMax: with 6 of 8 bytes taken, 3 more
  // are refused.
  if (uiBytes > pkBody->uiMax - pkBody->uiTotal) return 0;
  pkBody->uiTotal += uiBytes;
  pkBody->pkChunks->emplace_back(pcData, pcData + uiBytes);
  return uiBytes;
}

bool CurlReady() {
  // The static runs the global setup once; a failure is remembered for later calls.
  static const bool bReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return bReady;
}

}  // namespace

bool CurlInternetBackend::Fetch(const std::string& kUrl, Chunks& kChunks) {
  m_kLastError.clear();
  if (!CurlReady()) {
    m_kLastError = "libcurl cannot start";
    return false;
  }
  std::unique_ptr<CURL, void (*)(CURL*)> spCurl(curl_easy_init(), &curl_easy_cleanup);
  if (!spCurl) {
    m_kLastError = "libcurl cannot make a request";
    return false;
  }
  CURL* pkCurl = spCurl.get();
  CurlBody kBody{&kChunks, 0, m_kLimits.uiMaxBodyBytes};
  char acError[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(pkCurl, CURLOPT_URL, kUrl.c_str());
  curl_easy_setopt(pkCurl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(pkCurl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(pkCurl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(pkCurl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_kLimits.iConnectTimeoutMs));
  curl_easy_setopt(pkCurl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_kLimits.iTotalTimeoutMs));
  curl_easy_setopt(pkCurl, CURLOPT_WRITEFUNCTION, &AppendCurlChunk);
  curl_easy_setopt(pkCurl, CURLOPT_WRITEDATA, &kBody);
  curl_easy_setopt(pkCurl, CURLOPT_ERRORBUFFER, acError);
  const CURLcode eResult = curl_easy_perform(pkCurl);
  if (eResult == CURLE_OK) return true;
  // acError starts zeroed, so an empty first byte means libcurl left no detail there.
  m_kLastError = acError[0] ? acError : curl_easy_strerror(eResult);
  return false;
}

}  // namespace win32
