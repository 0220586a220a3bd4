#include "engine/scene/NiTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiPixelData.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMakeDebugString.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiTexture, NiObjectNET);

namespace {

// A function-local static is built on first use, so a texture constructed during the static
// initialisation of another file still finds a working lock.
win32::CriticalSection& TextureListLock() {
  static win32::CriticalSection s_kLock;
  return s_kLock;
}

struct ErrorTexture {
  const char* pcReason;
  const char* pcColours;
  NiColorA kFirst;
  NiColorA kSecond;
  uint32_t uiFaces;
};

constexpr NiColorA RED(1, 0, 0, 1);
constexpr NiColorA GREEN(0, 1, 0, 1);
constexpr NiColorA BLUE(0, 0, 1, 1);
constexpr NiColorA YELLOW(1, 1, 0, 1);
constexpr NiColorA CYAN(0, 1, 1, 1);
constexpr NiColorA MAGENTA(1, 0, 1, 1);

// By code, from 0x80000000 up.
const ErrorTexture g_akErrorTextures[NiTexture::ERROR_TEXTURE_COUNT] = {
    {"Generic", "Magenta", MAGENTA, MAGENTA, 1},
    {"No 2D match", "COMP_BLUE & Yellow", BLUE, YELLOW, 1},
    {"No CubeMap match", "COMP_GREEN & COMP_RED", GREEN, RED, 6},
    {"No converter", "Cyan & Yellow", CYAN, YELLOW, 1},
    {"Failed convert", "COMP_RED & Yellow", RED, YELLOW, 1},
    {"File not found", "Magenta", MAGENTA, MAGENTA, 1},
    {"Bad dimensions", "Cyan", CYAN, CYAN, 1},
    {"Cube map failed convert", "COMP_GREEN & yellow", GREEN, YELLOW, 6},
    {"Cube map file not found", "COMP_GREEN & Magenta", GREEN, MAGENTA, 6},
    {"Cube map bad dimensions", "COMP_GREEN & Cyan", GREEN, CYAN, 6},
};

// The top bit marks an error code and the rest is the row: 0x80000003 gives row 3, "No converter",
// while a plain 3 or 0x8000000A gives null.
const ErrorTexture* FindErrorTexture(uint32_t uiCode) {
  uint32_t uiIndex = uiCode & 0x7FFFFFFF;
  return (uiCode & 0x80000000) && uiIndex < NiTexture::ERROR_TEXTURE_COUNT ? &g_akErrorTextures[uiIndex] : nullptr;
}

NiPointer<NiPixelData> g_aspErrorTextures[NiTexture::ERROR_TEXTURE_COUNT];
NiPixelFormatDesc g_kErrorPixelFormat = NiPixelFormatDesc::FMT_A8B8G8R8;
NiTexture::ErrorTextureProvider g_pfnErrorTextureProvider = &NiTexture::GetDefaultErrorTexture;

// A component outside 0 .. 1 is held to it.
uint32_t PackChannel(const NiPixelFormatDesc& kFormat, NiPixelFormatDesc::Channel eChannel, float fValue) {
  // The fraction is cut off, so 0.5 gives 127.5 and then 127.
  auto uiValue = static_cast<uint32_t>(std::clamp(fValue * 255.0f, 0.0f, 255.0f));
  uint32_t uiShift = kFormat.GetChannelShift(eChannel);
  // Shifting a 32-bit value by 32 or more is undefined in C++, so such a channel adds no bits.
  return uiShift < 32 ? kFormat.GetChannelMask(eChannel) & (uiValue << uiShift) : 0;
}

uint32_t PackColour(const NiPixelFormatDesc& kFormat, const NiColorA& kColour) {
  return PackChannel(kFormat, NiPixelFormatDesc::CHAN_RED, kColour.r) |
         PackChannel(kFormat, NiPixelFormatDesc::CHAN_GREEN, kColour.g) |
         PackChannel(kFormat, NiPixelFormatDesc::CHAN_BLUE, kColour.b) |
         PackChannel(kFormat, NiPixelFormatDesc::CHAN_ALPHA, kColour.a);
}

}  // namespace

const NiTexture::FormatPrefs NiTexture::ms_kDefaultPrefs;
NiTexture* NiTexture::ms_pkHead = nullptr;
NiTexture* NiTexture::ms_pkTail = nullptr;

NiTexture::NiTexture() {
  win32::CriticalSectionLock kLock(TextureListLock());
  m_pkPrev = ms_pkTail;
  if (ms_pkTail) {
    ms_pkTail->m_pkNext = this;
  } else {
    ms_pkHead = this;
  }
  ms_pkTail = this;
}

NiTexture::~NiTexture() {
  delete m_pkRendererData;
  win32::CriticalSectionLock kLock(TextureListLock());
  // A missing neighbour means this was the head or the tail, so that end of the list moves;
  // removing the only texture leaves both null.
  if (m_pkPrev) {
    m_pkPrev->m_pkNext = m_pkNext;
  } else {
    ms_pkHead = m_pkNext;
  }
  if (m_pkNext) {
    m_pkNext->m_pkPrev = m_pkPrev;
  } else {
    ms_pkTail = m_pkPrev;
  }
}

void NiTexture::SetRendererData(RendererData* pkRendererData) {
  // Setting the data already held must do nothing, or it would be deleted and then kept as a
  // dangling pointer.
  if (pkRendererData == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = pkRendererData;
}

void NiTexture::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObjectNET::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

// Each call needs a matching UnlockTextureList on the same thread; until then other threads block
// when they construct or destroy a texture.
void NiTexture::LockTextureList() { TextureListLock().Enter(); }

void NiTexture::UnlockTextureList() { TextureListLock().Leave(); }

void NiTexture::ReportRendererDataError(uint32_t uiCode) {
  const ErrorTexture* pkError = FindErrorTexture(uiCode);
  NiDebugOutput("TextureRendererData error> ");
  NiDebugOutput(pkError ? pkError->pcReason : "UNKNOWN");
  NiDebugOutput(" - Using ");
  NiDebugOutput(pkError ? pkError->pcColours : "Magenta");
  NiDebugOutput(" texture.\n");
}

NiPixelData* NiTexture::CreateErrorPixelData(const NiColorA& kFirst, const NiColorA& kSecond,
                                             const NiPixelFormatDesc& kFormat, uint32_t uiFaces) {
  auto* pkData = new NiPixelData(8, 8, kFormat, 1, uiFaces);
  uint8_t* pucPixels = pkData->GetPixels();
  if (pucPixels == nullptr) return pkData;
  std::memset(pucPixels, 0, pkData->GetTotalSizeInBytes());
  const uint32_t auiPacked[2] = {PackColour(kFormat, kFirst), PackColour(kFormat, kSecond)};
  // Wider pixels take the packed 32-bit word and zeros after it.
  const uint32_t uiStride = pkData->GetPixelStride();
  // Narrower pixels take only the first bytes of the word, which on a little-endian machine are
  // the low ones: a 2-byte pixel gets bits 0 to 15.
  const uint32_t uiCopied = std::min<uint32_t>(uiStride, sizeof(uint32_t));
  for (uint32_t uiFace = 0; uiFace < pkData->GetNumFaces(); ++uiFace) {
    for (uint32_t uiRow = 0; uiRow < 8; ++uiRow) {
      for (uint32_t uiColumn = 0; uiColumn < 8 && uiStride > 0; ++uiColumn) {
        // Row 1, column 2 compares 0 with 0 and takes the first colour; row 1, column 5 compares 0
        // with 1 and takes the second.
        const uint32_t& uiColour = auiPacked[uiRow / 4 == uiColumn / 4 ? 0 : 1];
        std::memcpy(pkData->GetPixels(uiColumn, uiRow, 0, uiFace), &uiColour, uiCopied);
      }
    }
  }
  return pkData;
}

void NiTexture::SetErrorTextureProvider(ErrorTextureProvider pfnProvider) {
  // Keeps the pointer from ever being null, so the result of GetErrorTextureProvider can be called
  // without a check.
  g_pfnErrorTextureProvider = pfnProvider ? pfnProvider : &GetDefaultErrorTexture;
}

NiTexture::ErrorTextureProvider NiTexture::GetErrorTextureProvider() { return g_pfnErrorTextureProvider; }

NiPixelData* NiTexture::GetDefaultErrorTexture(const NiTexture*, uint32_t uiCode) {
  const ErrorTexture* pkError = FindErrorTexture(uiCode);
  if (pkError == nullptr) return nullptr;
  NiPointer<NiPixelData>& spCached = g_aspErrorTextures[pkError - g_akErrorTextures];
  if (!spCached) {
    spCached = CreateErrorPixelData(pkError->kFirst, pkError->kSecond, g_kErrorPixelFormat, pkError->uiFaces);
  }
  // The cache holds the reference, so a caller that keeps the image past ReleaseErrorTextures
  // needs one of its own.
  return spCached;
}

void NiTexture::SetErrorPixelFormat(const NiPixelFormatDesc& kFormat) {
  g_kErrorPixelFormat = kFormat;
  // Cached images still have the old format; dropping them makes the next request draw them in the
  // new one.
  ReleaseErrorTextures();
}

const NiPixelFormatDesc& NiTexture::GetErrorPixelFormat() { return g_kErrorPixelFormat; }

void NiTexture::ReleaseErrorTextures() {
  for (NiPointer<NiPixelData>& spTexture : g_aspErrorTextures) spTexture = nullptr;
}
