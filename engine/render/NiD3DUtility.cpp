/*
 * Backs the renderer and shader libraries with process-wide static state and helpers, so nothing
 * here needs an instance. Stream blocks and strings share one layout, a u32 size followed by the
 * bytes, and the readers check that size before they trust it with memory or a caller's buffer.
 * Log and Trace format into a stack buffer and pass the text on when their switches are on.
 * StartShaderSystem and StopShaderSystem bracket the use of the renderer library, and stopping
 * also lets go of the device held through SetCurrentRenderer. The path getters all build on
 * SplitPath and CopyText.
 */
#include "engine/render/NiD3DUtility.h"

#include <strings.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9RendererLibrary.h"
#include "engine/system/NiBinaryStream.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiStreamEnd.h"
#include "platform/crt/MultiByte.h"
#include "platform/d3d9/IDirect3DDevice9.h"

// In the order of kVersionNames, since VersionIndex gives the position for both arrays.
uint32_t NiD3DUtility::ms_auiVersions[3] = {0, 0, 0};
std::string NiD3DUtility::ms_kText;
uint32_t NiD3DUtility::ms_uiValue = 0;
bool NiD3DUtility::ms_bLogEnabled = false;
bool NiD3DUtility::ms_bTraceEnabled = false;
NiD3DUtility::LogCallback NiD3DUtility::ms_pfnLogCallback = nullptr;
// Counted: SetDevice takes a reference and gives up the one before. The renderer pointer below is
// not counted, so its owner has to clear it through SetCurrentRenderer before the renderer goes
// away.
IDirect3DDevice9* NiD3DUtility::ms_pkDevice = nullptr;
NiDX9Renderer* NiD3DUtility::ms_pkRenderer = nullptr;
bool NiD3DUtility::ms_bShaderSystemStarted = false;
NiFixedString NiD3DUtility::ms_kConstantCacheName;

namespace {

constexpr const char* kVersionNames[3] = {"PSVERSION", "VSVERSION", "USERVERSION"};
constexpr uint32_t kNoVersion = 0x7FFFFFFF;
// Where the stream cannot tell how much it holds, stored sizes are read in
// steps of this, so a size larger than the stream fails when the bytes run
// out instead of reserving it all first.
constexpr uint32_t kReadStep = 64 * 1024;

// Gives -1 for a null or unknown name, which GetVersion and SetVersion test before indexing.
int VersionIndex(const char* pcName) {
  for (int i = 0; i < 3; ++i) {
    if (pcName && strcasecmp(pcName, kVersionNames[i]) == 0) return i;
  }
  return -1;
}

// ReadArray takes a count of elements but answers in bytes, so one u32 read in full gives 4.
bool ReadSize(NiBinaryStream& kStream, uint32_t& uiSize) { return kStream.ReadArray(&uiSize, 1) == 4; }

// A stored size of more bytes than the stream holds fails before reading.
bool ReadSizeWithin(NiBinaryStream& kStream, uint32_t& uiSize) {
  // The size is compared after a successful read; a failed read ends the test first.
  return ReadSize(kStream, uiSize) && uiSize <= NiStreamBytesLeft(kStream);
}

// Memory grows along with the bytes that really arrive: 150000 bytes come as steps of 65536, 65536
// and 18928. A short step empties the vector, so a caller never sees part of a block.
bool ReadGrowing(NiBinaryStream& kStream, uint32_t uiSize, std::vector<uint8_t>& kBytes) {
  kBytes.clear();
  while (kBytes.size() < uiSize) {
    const size_t uiOld = kBytes.size();
    const uint32_t uiStep = static_cast<uint32_t>(std::min<size_t>(kReadStep, uiSize - uiOld));
    kBytes.resize(uiOld + uiStep);
    if (kStream.ReadArray(kBytes.data() + uiOld, uiStep) != uiStep) {
      kBytes.clear();
      return false;
    }
  }
  return true;
}

}  // namespace

uint32_t NiD3DUtility::GetVersion(const char* pcName) {
  const int iIndex = VersionIndex(pcName);
  return iIndex < 0 ? kNoVersion : ms_auiVersions[iIndex];
}

void NiD3DUtility::SetVersion(const char* pcName, uint32_t uiValue) {
  const int iIndex = VersionIndex(pcName);
  if (iIndex >= 0) ms_auiVersions[iIndex] = uiValue;
}

// Null becomes an empty text here because a std::string must not be assigned from a null pointer.
void NiD3DUtility::SetText(const char* pcText) { ms_kText = pcText ? pcText : ""; }

// The pointer is into the stored string and lasts until the next SetText.
const char* NiD3DUtility::GetText() { return ms_kText.empty() ? nullptr : ms_kText.c_str(); }

bool NiD3DUtility::WriteBytes(NiBinaryStream& kStream, const void* pvBuffer, uint32_t uiSize) {
  return kStream.WriteArray(static_cast<const uint8_t*>(pvBuffer), uiSize) == uiSize;
}

bool NiD3DUtility::WriteBlock(NiBinaryStream& kStream, const void* pvBuffer, uint32_t uiSize) {
  if (kStream.WriteArray(&uiSize, 1) != 4) return false;
  // With size 0 the buffer is not touched, so it may be null; WriteString relies on this for null
  // text.
  return uiSize == 0 || WriteBytes(kStream, pvBuffer, uiSize);
}

bool NiD3DUtility::WriteString(NiBinaryStream& kStream, const char* pcText) {
  // Null and empty text are both stored as length 0 and cannot be told apart when read back.
  const uint32_t uiLength = pcText ? static_cast<uint32_t>(std::char_traits<char>::length(pcText)) : 0;
  return WriteBlock(kStream, pcText, uiLength);
}

bool NiD3DUtility::ReadBlock(NiBinaryStream& kStream, std::vector<uint8_t>& kBlock) {
  kBlock.clear();
  uint32_t uiSize = 0;
  return ReadSizeWithin(kStream, uiSize) && ReadGrowing(kStream, uiSize, kBlock);
}

bool NiD3DUtility::ReadBlockInto(NiBinaryStream& kStream, void* pvBuffer, uint32_t& uiCapacity) {
  uint32_t uiSize = 0;
  if (!ReadSize(kStream, uiSize)) return false;
  // The stream has already moved past the size word here, and the block's bytes are still unread.
  // To try again with a larger buffer, the caller has to go back to the size word first.
  if (uiSize > uiCapacity) {
    uiCapacity = uiSize;
    return false;
  }
  return kStream.ReadArray(static_cast<uint8_t*>(pvBuffer), uiSize) == uiSize;
}

bool NiD3DUtility::ReadString(NiBinaryStream& kStream, std::string& kText, uint32_t& uiLength) {
  kText.clear();
  uiLength = 0;
  uint32_t uiStored = 0;
  if (!ReadSizeWithin(kStream, uiStored)) return false;
  // An empty text leaves uiLength at 0, with no terminator counted, while a stored length of 3
  // gives 4.
  if (uiStored == 0) return true;
  // The length with its terminator must still fit the count.
  if (uiStored == UINT32_MAX) return false;
  std::vector<uint8_t> kBytes;
  if (!ReadGrowing(kStream, uiStored, kBytes)) return false;
  kText.assign(kBytes.begin(), kBytes.end());
  uiLength = uiStored + 1;
  return true;
}

bool NiD3DUtility::ReadStringInto(NiBinaryStream& kStream, char* pcBuffer, uint32_t& uiCapacity) {
  uint32_t uiStored = 0;
  if (!ReadSize(kStream, uiStored)) return false;
  // Equal is already too long, because the terminator needs a place: a capacity of 4 takes 3
  // characters, and a stored length of 4 asks for 5.
  if (uiStored >= uiCapacity) {
    // The largest length stays as it is, since adding 1 would wrap the needed capacity to 0.
    uiCapacity = uiStored == UINT32_MAX ? UINT32_MAX : uiStored + 1;
    return false;
  }
  if (kStream.ReadArray(pcBuffer, uiStored) != uiStored) return false;
  pcBuffer[uiStored] = '\0';
  return true;
}

namespace {

// Formats into 1024 characters and hands the text on.
void FormatAndSend(void (*pfnSend)(const char*), const char* pcFormat, va_list kArgs) {
  char acText[1024];
  // Longer text is cut to 1023 characters, and vsnprintf still ends it with a terminator.
  std::vsnprintf(acText, sizeof(acText), pcFormat, kArgs);
  pfnSend(acText);
}

}  // namespace

// The switch is tested before any formatting, so a disabled log costs little more than the call.
// The arguments are still evaluated by the caller.
void NiD3DUtility::Log(const char* pcFormat, ...) {
  if (!ms_bLogEnabled) return;
  va_list kArgs;
  va_start(kArgs, pcFormat);
  FormatAndSend(&NiD3DUtility::Report, pcFormat, kArgs);
  va_end(kArgs);
}

void NiD3DUtility::Trace(const char* pcFormat, ...) {
  if (!ms_bTraceEnabled) return;
  va_list kArgs;
  va_start(kArgs, pcFormat);
  FormatAndSend(&NiDebugOutput, pcFormat, kArgs);
  va_end(kArgs);
}

// Not governed by the log switch, which Log tests itself. Text from Log lives in a stack buffer,
// so a callback that wants to keep it must copy it.
void NiD3DUtility::Report(const char* pcText) {
  NiOutputDebugString(pcText);
  if (ms_pfnLogCallback) ms_pfnLogCallback(pcText);
}

void NiD3DUtility::SetDevice(IDirect3DDevice9* pkDevice) {
  // The new reference is taken before the old one is released. If the same device is set again and
  // ours is its last reference, the other order would destroy it in between.
  if (pkDevice) pkDevice->AddRef();
  if (ms_pkDevice) ms_pkDevice->Release();
  ms_pkDevice = pkDevice;
}

void NiD3DUtility::SetCurrentRenderer(NiDX9Renderer* pkRenderer) {
  ms_pkRenderer = pkRenderer;
  SetDevice(pkRenderer ? pkRenderer->GetD3DDevice() : nullptr);
}

void NiD3DUtility::StartShaderSystem() {
  if (ms_bShaderSystemStarted) return;
  // Set before the library starts, so a nested call during the start returns at once.
  ms_bShaderSystemStarted = true;
  NiDX9RendererLibraryInit();
  ms_kConstantCacheName = NiD3DShaderConstantMap::LOOKUP_CACHE_NAME;
}

void NiD3DUtility::StopShaderSystem() {
  if (!ms_bShaderSystemStarted) return;
  ms_bShaderSystemStarted = false;
  // Taken down in steps: the cache name, then the library, then the current renderer with our
  // device reference, and the Direct3D object last, after the device reference has been given up.
  ms_kConstantCacheName = NiFixedString();
  NiDX9RendererLibraryShutdown();
  SetCurrentRenderer(nullptr);
  NiDX9Renderer::ShutdownDirect3D();
}

const char* NiD3DUtility::GetD3DErrorName(HRESULT hr) {
  struct Name {
    uint32_t uiCode;
    const char* pcName;
  };
  static constexpr Name kNames[] = {
      {0x80004005, "E_FAIL"},
      {0x8007000E, "E_OUTOFMEMORY"},
      {0x80070057, "E_INVALIDARG"},
      {0x8876017C, "D3DERR_OUTOFVIDEOMEMORY"},
      {0x88760818, "D3DERR_WRONGTEXTUREFORMAT"},
      {0x88760819, "D3DERR_UNSUPPORTEDCOLOROPERATION"},
      {0x8876081A, "D3DERR_UNSUPPORTEDCOLORARG"},
      {0x8876081B, "D3DERR_UNSUPPORTEDALPHAOPERATION"},
      {0x8876081C, "D3DERR_UNSUPPORTEDALPHAARG"},
      {0x8876081D, "D3DERR_TOOMANYOPERATIONS"},
      {0x8876081E, "D3DERR_CONFLICTINGTEXTUREFILTER"},
      {0x8876081F, "D3DERR_UNSUPPORTEDFACTORVALUE"},
      {0x88760821, "D3DERR_CONFLICTINGRENDERSTATE"},
      {0x88760822, "D3DERR_UNSUPPORTEDTEXTUREFILTER"},
      {0x88760826, "D3DERR_CONFLICTINGTEXTUREPALETTE"},
      {0x88760827, "D3DERR_DRIVERINTERNALERROR"},
      {0x88760866, "D3DERR_NOTFOUND"},
      {0x88760867, "D3DERR_MOREDATA"},
      {0x88760868, "D3DERR_DEVICELOST"},
      {0x88760869, "D3DERR_DEVICENOTRESET"},
      {0x8876086A, "D3DERR_NOTAVAILABLE"},
      {0x8876086B, "D3DERR_INVALIDDEVICE"},
      {0x8876086C, "D3DERR_INVALIDCALL"},
  };
  for (const Name& kName : kNames) {
    // HRESULT is signed and failure codes are negative, so the cast compares bit patterns with the
    // unsigned table.
    if (kName.uiCode == static_cast<uint32_t>(hr)) return kName.pcName;
  }
  return "UNKNOWN!";
}

bool NiD3DUtility::CopyText(char* pcDestination, const char* pcSource, uint32_t uiCapacity) {
  if (!pcDestination || !pcSource || uiCapacity == 0) return false;
  // One element is kept for the terminator: "abcdef" into a capacity of 4 copies "abc" and ends it
  // at index 3.
  const size_t uiLength = std::min<size_t>(std::char_traits<char>::length(pcSource), uiCapacity - 1);
  const bool bCopied = NiMemcpy(pcDestination, uiCapacity - 1, pcSource, uiLength) == 0;
  // A failed copy leaves an empty text rather than whatever was in the buffer.
  pcDestination[bCopied ? uiLength : 0] = '\0';
  return bCopied;
}

// The caller must keep the returned capacity with the pointer and pass it in next time, since the
// array does not know its own size. The source must not point into rpcText, which is freed before
// the copy when it has to grow.
uint32_t NiD3DUtility::ReplaceText(char*& rpcText, uint32_t uiCapacity, const char* pcSource) {
  if (!pcSource || !*pcSource) {
    delete[] rpcText;
    rpcText = nullptr;
    return 0;
  }
  const size_t uiLength = std::char_traits<char>::length(pcSource);
  // A buffer that is large enough is reused and keeps its capacity: 7 characters fit in 8, while 8
  // characters need 9 and get a new array of that size.
  if (!rpcText || uiLength + 1 > uiCapacity) {
    delete[] rpcText;
    rpcText = new char[uiLength + 1];
    uiCapacity = static_cast<uint32_t>(uiLength + 1);
  }
  // The length includes the source's terminator, so none is added afterwards. On failure the text
  // is freed and 0 returned, as for an empty source.
  if (NiMemcpy(rpcText, uiCapacity, pcSource, uiLength + 1) != 0) {
    delete[] rpcText;
    rpcText = nullptr;
    return 0;
  }
  return uiCapacity;
}

bool NiD3DUtility::ToWide(wchar_t* pwcDestination, const char* pcSource, uint32_t uiCapacity) {
  if (!pwcDestination || !pcSource || uiCapacity == 0) return false;
  size_t uiConverted = 0;
  // kTruncate asks for text that is too long to be cut to the buffer instead of refused. The count
  // starts at 0, so a conversion that reports nothing answers false.
  crt::mbstowcs_s(&uiConverted, pwcDestination, uiCapacity, pcSource, crt::kTruncate);
  pwcDestination[uiCapacity - 1] = L'\0';
  return uiConverted > 0;
}

bool NiD3DUtility::ToNarrow(char* pcDestination, const wchar_t* pwcSource, uint32_t uiCapacity) {
  if (!pcDestination || !pwcSource || uiCapacity == 0) return false;
  size_t uiConverted = 0;
  crt::wcstombs_s(&uiConverted, pcDestination, uiCapacity, pwcSource, crt::kTruncate);
  // Set whatever the conversion did, so the buffer is bounded even after a failure.
  pcDestination[uiCapacity - 1] = '\0';
  return uiConverted > 0;
}

// Cuts the path at the drive colon, the last separator and the last dot; "C:\art\tree.dds" gives
// "C:", "\art\", "tree" and ".dds". The directory keeps its last separator and the extension its
// dot, so the parts join back into the path when none was cut. A null path gives four empty parts.
void NiD3DUtility::SplitPath(const char* pcPath, std::string& kDrive, std::string& kDirectory, std::string& kName,
                             std::string& kExtension) {
  const std::string kPath = pcPath ? pcPath : "";
  size_t uiStart = 0;
  kDrive.clear();
  if (kPath.size() >= 2 && kPath[1] == ':') {
    kDrive = kPath.substr(0, 2);
    uiStart = 2;
  }
  const size_t uiSlash = kPath.find_last_of("\\/");
  // Without a separator after the drive the name starts right there and the directory is empty:
  // "C:tree.dds" gives the name "tree".
  const size_t uiNameStart = uiSlash == std::string::npos || uiSlash < uiStart ? uiStart : uiSlash + 1;
  // The limits here and below are one less than the sizes in the header, which count a terminator.
  kDirectory = kPath.substr(uiStart, uiNameStart - uiStart).substr(0, 259);
  const size_t uiDot = kPath.find_last_of('.');
  // A dot before the name belongs to a directory, so "a.b/c" has no extension. The last dot
  // decides: "x.tar.gz" splits into "x.tar" and ".gz".
  const size_t uiNameEnd = uiDot == std::string::npos || uiDot < uiNameStart ? kPath.size() : uiDot;
  kName = kPath.substr(uiNameStart, uiNameEnd - uiNameStart).substr(0, 255);
  kExtension = kPath.substr(uiNameEnd).substr(0, 255);
}

// An extension that does not fit is cut, and a path without one gives an empty text.
bool NiD3DUtility::GetExtension(const char* pcPath, char* pcDestination, uint32_t uiCapacity) {
  std::string kDrive, kDirectory, kName, kExtension;
  SplitPath(pcPath, kDrive, kDirectory, kName, kExtension);
  CopyText(pcDestination, kExtension.c_str(), uiCapacity);
  return true;
}

bool NiD3DUtility::GetFileName(const char* pcPath, char* pcDestination, uint32_t uiCapacity) {
  std::string kDrive, kDirectory, kName, kExtension;
  SplitPath(pcPath, kDrive, kDirectory, kName, kExtension);
  const std::string kFile = kName + kExtension;
  // The size is tested first because CopyText would cut a long name and still succeed. "tree.dds"
  // has 8 characters and needs a capacity of 9.
  return kFile.size() < uiCapacity && CopyText(pcDestination, kFile.c_str(), uiCapacity);
}

bool NiD3DUtility::GetDirectory(const char* pcPath, char* pcDestination, uint32_t uiCapacity) {
  std::string kDrive, kDirectory, kName, kExtension;
  SplitPath(pcPath, kDrive, kDirectory, kName, kExtension);
  // The directory's last separator stays, so a file name can be appended directly.
  const std::string kFolder = kDrive + kDirectory;
  return kFolder.size() < uiCapacity && CopyText(pcDestination, kFolder.c_str(), uiCapacity);
}
