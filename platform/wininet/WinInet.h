#pragma once
// The Windows Internet functions that read one web address, in their shape.
// An Internet handle comes from InternetOpenW, an address handle from
// InternetOpenUrlW on it; the address handle serves the body the installed
// backend fetched (InternetBackend.h). Every call checks its handle: an
// unknown, closed or wrong kind of handle fails.
#include <cstdint>

namespace win32 {

using HINTERNET = void*;

constexpr uint32_t INTERNET_OPEN_TYPE_PRECONFIG = 0;

HINTERNET InternetOpenW(const wchar_t* pwcAgent, uint32_t uiAccessType, const wchar_t* pwcProxy,
                        const wchar_t* pwcProxyBypass, uint32_t uiFlags);
// Null when the handle is no Internet handle, there is no backend or the
// backend cannot fetch the address.
HINTERNET InternetOpenUrlW(HINTERNET hInternet, const wchar_t* pwcUrl, const wchar_t* pwcHeaders,
                           uint32_t uiHeadersLength, uint32_t uiFlags, uintptr_t uiContext);
// The bytes ready in the current chunk; 0 once the body is read.
bool InternetQueryDataAvailable(HINTERNET hFile, uint32_t* puiAvailable, uint32_t uiFlags, uintptr_t uiContext);
// Up to uiToRead bytes of the current chunk; 0 read once the body is read.
bool InternetReadFile(HINTERNET hFile, void* pvBuffer, uint32_t uiToRead, uint32_t* puiRead);
bool InternetCloseHandle(HINTERNET hInternet);

}  // namespace win32
