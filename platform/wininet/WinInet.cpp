/*
 * Keeps a process-wide set of live handles, and a handle is valid only while its pointer is in
 * that set. Opening an address fetches the whole body up front; the query and read calls then walk
 * its chunks with a cursor of chunk index and offset. One lock guards the set, the cursors and the
 * backend pointer, but it is not held during a fetch. Closing a handle removes it from the set and
 * frees it.
 */
#include "platform/wininet/WinInet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/crt/Utf8.h"
#include "platform/wininet/InternetBackend.h"

namespace win32 {

namespace {

struct InternetHandle {
  bool bAddress = false;
  InternetBackend::Chunks kChunks;
  size_t uiChunk = 0;
  size_t uiOffset = 0;
};

// The set owns its handles through raw pointers: AddInternetHandle gives them up to it and
// InternetCloseHandle deletes them.
struct InternetHandles {
  std::mutex kLock;
  std::set<InternetHandle*> kLive;
  InternetBackend* pkBackend = nullptr;
  bool bMissingLogged = false;
};

InternetHandles& Handles() {
  static InternetHandles kHandles;
  return kHandles;
}

// The handle when it is live and of the kind asked; called under the lock.
InternetHandle* FindInternetHandle(HINTERNET hHandle, bool bAddress) {
  auto* pkHandle = static_cast<InternetHandle*>(hHandle);
  // Membership is tested first, by pointer value alone, so the memory of a closed handle is not
  // read.
  if (!Handles().kLive.count(pkHandle) || pkHandle->bAddress != bAddress) return nullptr;
  return pkHandle;
}

HINTERNET AddInternetHandle(std::unique_ptr<InternetHandle> spHandle) {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  return *Handles().kLive.insert(spHandle.release()).first;
}

std::string UrlToUtf8(const wchar_t* pwcUrl) {
  std::string kUrl;
  for (; *pwcUrl; ++pwcUrl) {
    char acBytes[4];
    // acBytes has no terminator, so the returned length bounds the append.
    kUrl.append(acBytes, crt::EncodeUtf8(static_cast<char32_t>(*pwcUrl), acBytes));
  }
  return kUrl;
}

// Empty chunks are passed over so that a 0 means the end.
void SkipEmptyChunks(InternetHandle& kHandle) {
  // With chunks of 3, 0 and 2 bytes and the cursor at offset 3 of the first, this moves past the
  // empty one and stops at the third, offset 0.
  while (kHandle.uiChunk < kHandle.kChunks.size() && kHandle.uiOffset >= kHandle.kChunks[kHandle.uiChunk].size()) {
    ++kHandle.uiChunk;
    kHandle.uiOffset = 0;
  }
}

uint32_t ReadyInChunk(InternetHandle& kHandle) {
  SkipEmptyChunks(kHandle);
  if (kHandle.uiChunk >= kHandle.kChunks.size()) return 0;
  const size_t uiLeft = kHandle.kChunks[kHandle.uiChunk].size() - kHandle.uiOffset;
  return static_cast<uint32_t>(std::min<size_t>(uiLeft, UINT32_MAX));
}

}  // namespace

void SetInternetBackend(InternetBackend* pkBackend) {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  Handles().pkBackend = pkBackend;
}

InternetBackend* GetInternetBackend() {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  return Handles().pkBackend;
}

HINTERNET InternetOpenW(const wchar_t*, uint32_t, const wchar_t*, const wchar_t*, uint32_t) {
  return AddInternetHandle(std::make_unique<InternetHandle>());
}

HINTERNET InternetOpenUrlW(HINTERNET hInternet, const wchar_t* pwcUrl, const wchar_t*, uint32_t, uint32_t,
                           uintptr_t) {
  InternetBackend* pkBackend = nullptr;
  {
    // The lock covers only the checks and the copy of the backend pointer, so a slow fetch does
    // not block calls on other handles. The backend must therefore outlive the fetch, even if it
    // is replaced meanwhile.
    std::lock_guard<std::mutex> kGuard(Handles().kLock);
    if (!FindInternetHandle(hInternet, false) || !pwcUrl) return nullptr;
    pkBackend = Handles().pkBackend;
    if (!pkBackend) {
      if (!Handles().bMissingLogged) std::fprintf(stderr, "wininet stand-in: no backend, addresses cannot be opened\n");
      Handles().bMissingLogged = true;
      return nullptr;
    }
  }
  auto spHandle = std::make_unique<InternetHandle>();
  spHandle->bAddress = true;
  // On failure the unpublished handle is freed here, along with any chunks it received.
  if (!pkBackend->Fetch(UrlToUtf8(pwcUrl), spHandle->kChunks)) return nullptr;
  return AddInternetHandle(std::move(spHandle));
}

bool InternetQueryDataAvailable(HINTERNET hFile, uint32_t* puiAvailable, uint32_t, uintptr_t) {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  InternetHandle* pkHandle = FindInternetHandle(hFile, true);
  if (!pkHandle || !puiAvailable) return false;
  *puiAvailable = ReadyInChunk(*pkHandle);
  return true;
}

bool InternetReadFile(HINTERNET hFile, void* pvBuffer, uint32_t uiToRead, uint32_t* puiRead) {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  InternetHandle* pkHandle = FindInternetHandle(hFile, true);
  if (!pkHandle || !puiRead || (!pvBuffer && uiToRead)) return false;
  // ReadyInChunk moves the cursor to a chunk with bytes left before it is used below. A read stops
  // at the chunk's end: asking 10 bytes with 3 left gives 3.
  const uint32_t uiRead = std::min(uiToRead, ReadyInChunk(*pkHandle));
  // At the end of the body uiChunk is past the last chunk, so it must not be used as an index.
  if (uiRead) std::memcpy(pvBuffer, pkHandle->kChunks[pkHandle->uiChunk].data() + pkHandle->uiOffset, uiRead);
  pkHandle->uiOffset += uiRead;
  *puiRead = uiRead;
  return true;
}

bool InternetCloseHandle(HINTERNET hInternet) {
  std::lock_guard<std::mutex> kGuard(Handles().kLock);
  auto* pkHandle = static_cast<InternetHandle*>(hInternet);
  // Erasing is also the validity check, so a second close returns false instead of deleting twice.
  if (!Handles().kLive.erase(pkHandle)) return false;
  delete pkHandle;
  return true;
}

}  // namespace win32
