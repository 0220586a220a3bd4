/*
 * Turns an engine texture into the Direct3D texture to bind, creating its device data on first use
 * and updating it when needed. PrepareTexture and GetTextureFormat share GetData, which creates
 * data for source textures only; other kinds must already carry theirs. IsTextureReady only looks
 * and creates nothing. ReadTextureFile stands apart and reads a whole image file into memory.
 */
#include "engine/render/NiDX9TextureBinder.h"

#include <strings.h>

#include <cstring>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9SourceTextureData.h"
#include "engine/scene/NiRendererLock.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiFileSearchPath.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/D3D9Types.h"

namespace {

constexpr uint32_t kFileBuffer = 32768;

// Clearing the lowest set bit leaves zero only for a power of two: 256 & 255 is 0, but 300 & 299
// is 296. Zero would pass that test, so it is ruled out first.
bool IsPowerOfTwoSide(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

bool HasDirectLoadExtension(const char* pcName) {
  const char* pcDot = std::strrchr(pcName, '.');
  // A dot in a directory name is no extension, as in "a.dds/stone". Only '/' is looked for, so
  // backslashes must be converted beforehand.
  if (!pcDot || std::strchr(pcDot, '/')) return false;
  return strcasecmp(pcDot, ".bmp") == 0 || strcasecmp(pcDot, ".tga") == 0 || strcasecmp(pcDot, ".dds") == 0;
}

}  // namespace

NiDX9TextureBinder::NiDX9TextureBinder(NiDX9Renderer* pkRenderer)
    : m_pkDevice(pkRenderer->GetD3DDevice()), m_pkRenderer(pkRenderer) {
  if (m_pkDevice) m_pkDevice->AddRef();
}

NiDX9TextureBinder::~NiDX9TextureBinder() {
  if (m_pkDevice) m_pkDevice->Release();
}

NiDX9TextureData* NiDX9TextureBinder::GetData(NiTexture* pkTexture, bool& bCreated) {
  // bCreated is left untouched here, so callers set it to false first.
  if (auto* pkData = static_cast<NiDX9TextureData*>(pkTexture->GetRendererData())) return pkData;
  auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexture);
  if (!pkSource) return nullptr;
  // Done before taking the texture lock, so the lock is not held during this load.
  pkSource->LoadPixelDataFromFile();
  NiRendererLock& kLock = m_pkRenderer->GetTextureLock();
  kLock.Lock();
  NiDX9SourceTextureData::Create(pkSource, m_pkRenderer);
  kLock.Unlock();
  bCreated = true;
  // Read back from the texture, so null results if Create attached nothing; bCreated is true even
  // then.
  return static_cast<NiDX9TextureData*>(pkTexture->GetRendererData());
}

IDirect3DBaseTexture9* NiDX9TextureBinder::PrepareTexture(NiTexture* pkTexture, bool& bCreated, bool& bMipmapped,
                                                          bool& bNonPow2) {
  bCreated = bMipmapped = bNonPow2 = false;
  if (!pkTexture) return nullptr;
  NiDX9TextureData* pkData = GetData(pkTexture, bCreated);
  if (!pkData) return nullptr;
  bNonPow2 = !IsPowerOfTwoSide(pkData->GetWidth()) || !IsPowerOfTwoSide(pkData->GetHeight());
  if (pkData->NeedsUpdate()) {
    auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexture);
    // A static source texture that already has its Direct3D texture is left as it is, even when
    // marked for update.
    if (!pkData->GetD3DTexture() || !pkSource || !pkSource->GetStatic()) pkData->Update();
  }
  bMipmapped = pkData->GetLevels() > 1;
  return pkData->GetD3DTexture();
}

bool NiDX9TextureBinder::IsTextureReady(NiTexture* pkTexture) {
  if (!pkTexture) return false;
  auto* pkData = static_cast<NiDX9TextureData*>(pkTexture->GetRendererData());
  if (!pkData) return false;
  // Other kinds count as ready as soon as they have data, even without a Direct3D texture.
  if (!(pkData->GetKind() & (NiDX9TextureData::KIND_RENDERED | NiDX9TextureData::KIND_DYNAMIC))) return true;
  return pkData->GetD3DTexture() != nullptr;
}

uint32_t NiDX9TextureBinder::GetTextureFormat(NiTexture* pkTexture) {
  if (!pkTexture) return D3DFMT_X8R8G8B8;
  bool bCreated = false;
  // For a source texture, asking the format may load and create its data.
  NiDX9TextureData* pkData = NiIsKindOf(&NiSourceTexture::ms_kTypeRecord, pkTexture)
                                 ? GetData(pkTexture, bCreated)
                                 : static_cast<NiDX9TextureData*>(pkTexture->GetRendererData());
  return pkData ? pkData->GetD3DFormat() : D3DFMT_X8R8G8B8;
}

std::unique_ptr<uint8_t[]> NiDX9TextureBinder::ReadTextureFile(const NiSourceTexture& kTexture, uint32_t& uiSize) {
  uiSize = 0;
  // A texture with renderer-ready data of its own loads from that, not its file.
  if (kTexture.GetSourcePixelData() || kTexture.GetPersistentSourceRendererData() ||
      !kTexture.GetLoadDirectToRendererHint())
    return nullptr;
  const NiFixedString& kName = kTexture.GetPlatformSpecificFilename();
  if (!kName.Exists()) return nullptr;
  char acName[NiFileSearchPath::MAX_PATH_LENGTH];
  std::strncpy(acName, kName, sizeof(acName) - 1);
  // strncpy writes no terminator when the name fills the buffer; a longer name is cut.
  acName[sizeof(acName) - 1] = '\0';
  for (char* pc = acName; *pc; ++pc) {
    if (*pc == '\\') *pc = '/';
  }
  if (!HasDirectLoadExtension(acName)) return nullptr;
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(acName, NiFile::READ_ONLY, kFileBuffer));
  if (!spFile || !spFile->IsGood()) return nullptr;
  const uint32_t uiBytes = spFile->GetFileSize();
  // An empty file gives a non-null buffer with uiSize 0, unlike a failure, which gives null.
  auto spBytes = std::make_unique<uint8_t[]>(uiBytes ? uiBytes : 1);
  if (spFile->ReadArray(spBytes.get(), uiBytes) != uiBytes) return nullptr;
  uiSize = uiBytes;
  return spBytes;
}
