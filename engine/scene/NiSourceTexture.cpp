/*
 * Carries an image from a file name, from memory or from a scene file to the renderer. The source
 * is either pixel data or persistent renderer data, and one flag picks which of them the link,
 * register and save steps use. Creation sets the fields and uploads at once; a scene load reads
 * names and settings first, resolves the source in the link step and uploads in PostLink. During
 * the load step the stream's texture palette can put an already loaded texture in this one's
 * place.
 */
#include "engine/scene/NiSourceTexture.h"

#include <cstring>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiPath.h"

NiImplementTypeRecord(NiSourceTexture, NiTexture);

namespace {

constexpr uint32_t V3_3_0_12 = 0x0303000C;
constexpr uint32_t V5_0_0_0 = 0x05000000;
constexpr uint32_t V10_0_1_4 = 0x0A000104;
constexpr uint32_t V10_1_0_103 = 0x0A010067;
constexpr uint32_t V20_2_0_4 = 0x14020004;

// Older files used layouts that now mean the default.
uint32_t ReadPixelLayout(NiNIFStream& kStream) {
  uint32_t uiLayout = NiTexture::FormatPrefs::PIX_DEFAULT;
  kStream.ReadValue(uiLayout);
  const uint32_t uiVersion = kStream.GetFileVersion();
  if ((uiVersion < V3_3_0_12 && uiLayout == 4) || (uiVersion >= V3_3_0_12 && uiVersion <= V5_0_0_0 && uiLayout == 5)) {
    uiLayout = NiTexture::FormatPrefs::PIX_DEFAULT;
  }
  return uiLayout;
}

}  // namespace

bool NiSourceTexture::ms_bDestroyAppData = false;

NiSourceTexture* NiSourceTexture::Upload(NiSourceTexture* pkTexture) {
  if (PRELOAD && !pkTexture->CreateRendererData()) {
    delete pkTexture;
    return nullptr;
  }
  return pkTexture;
}

NiSourceTexture* NiSourceTexture::Create(const NiFixedString& kFilename, const FormatPrefs& kPrefs,
                                         bool bLoadDirectToRendererHint, bool bSrcRendererDataIsPersistent) {
  auto* pkTexture = new NiSourceTexture;
  pkTexture->m_kFormatPrefs = kPrefs;
  pkTexture->m_bLoadDirectToRendererHint = bLoadDirectToRendererHint;
  pkTexture->m_bSrcRendererDataIsPersistent = bSrcRendererDataIsPersistent;
  pkTexture->SetFileName(kFilename);
  return Upload(pkTexture);
}

NiSourceTexture* NiSourceTexture::Create(NiPixelData* pkPixelData, const FormatPrefs& kPrefs) {
  auto* pkTexture = new NiSourceTexture;
  pkTexture->m_kFormatPrefs = kPrefs;
  pkTexture->m_spSrcPixelData = pkPixelData;
  return Upload(pkTexture);
}

uint32_t NiSourceTexture::GetWidth() const {
  if (m_pkRendererData) return m_pkRendererData->GetWidth();
  if (m_spPersistentSrcRendererData) return m_spPersistentSrcRendererData->GetWidth(0);
  return m_spSrcPixelData ? m_spSrcPixelData->GetWidth(0) : 0;
}

uint32_t NiSourceTexture::GetHeight() const {
  if (m_pkRendererData) return m_pkRendererData->GetHeight();
  if (m_spPersistentSrcRendererData) return m_spPersistentSrcRendererData->GetHeight(0);
  return m_spSrcPixelData ? m_spSrcPixelData->GetHeight(0) : 0;
}

NiFixedString NiSourceTexture::UnifiedFileName(const char* pcFilename) {
  char acName[NiFileSearchPath::MAX_PATH_LENGTH];
  // Needs a non-null name. The length stops at MAX_PATH_LENGTH - 1, which leaves room for the
  // terminator, so a longer name is cut; a failed copy gives an empty name.
  const size_t stLength = strnlen(pcFilename, sizeof(acName) - 1);
  if (NiMemcpy(acName, sizeof(acName) - 1, pcFilename, stLength) != 0) return NiFixedString();
  acName[stLength] = 0;
  NiPath::UnifySeparators(acName);
  return NiFixedString(acName);
}

void NiSourceTexture::SetFileName(const char* pcFilename) {
  if (!pcFilename) {
    m_kFilename = nullptr;
    m_kPlatformFilename = nullptr;
    return;
  }
  m_kFilename = UnifiedFileName(pcFilename);
  NiBaseImageConverter::ResolveTextureFileName(m_kFilename, m_kPlatformFilename);
}

void NiSourceTexture::LoadPixelDataFromFile() {
  if (!m_kFilename.Exists() || m_spSrcPixelData || m_spPersistentSrcRendererData) return;
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  m_spSrcPixelData = pkConverter ? pkConverter->ReadImageFile(m_kPlatformFilename, nullptr) : nullptr;
}

void NiSourceTexture::DestroyAppPixelData() { m_spSrcPixelData = nullptr; }

// Small textures stay on the global list like every other: the renderer
// walks it to restore device data after a reset.
bool NiSourceTexture::CreateRendererData() {
  if (NiRenderer* pkRenderer = NiRenderer::GetRenderer()) {
    if (!pkRenderer->CreateSourceTextureData(this)) return false;
  }
  // Pixels are dropped only once renderer data exists; without a renderer they stay, and textures
  // not marked static keep theirs.
  if (ms_bDestroyAppData && m_pkRendererData && m_bStatic) DestroyAppPixelData();
  // A texture stays in the texture list after its upload whatever its size:
  // the renderer drops the device data of every texture through the list
  // before it goes, and data left behind would reach the gone renderer.
  return true;
}

void NiSourceTexture::Reload(uint32_t uiLevel) {
  if (!NiRenderer::GetRenderer()) return;
  m_uiReloadLevel = uiLevel;
  // LoadPixelDataFromFile returns early while either source is held, so both must go before the
  // file can be read again.
  m_spPersistentSrcRendererData = nullptr;
  m_spSrcPixelData = nullptr;
  SetRendererData(nullptr);
  // The flag is up only during this upload: after Reload(2) with a renderer setting of 0,
  // GetUploadSkipLevel gives 2 inside the call and 0 afterwards, though m_uiReloadLevel stays 2.
  m_bReloading = true;
  CreateRendererData();
  m_bReloading = false;
}

uint32_t NiSourceTexture::GetUploadSkipLevel(const NiRenderer& kRenderer) const {
  return m_bReloading ? m_uiReloadLevel : kRenderer.GetTextureReloadSetting();
}

// ---------------------------------------------------------------------------
// Streaming. The load step queues whether a source object follows for the
// link step.

void NiSourceTexture::LoadFromStream(NiNIFStream& kStream) {
  NiTexture::LoadFromStream(kStream);
  bool bExternal = false;
  kStream.ReadBool(bExternal);
  if (kStream.GetFileVersion() >= V10_0_1_4) {
    kStream.LoadFixedString(m_kFilename);
    // This layout has one link whether or not the texture is external; older ones queue their
    // count in ReadFileName.
    kStream.AddLinkIDCount(1);
    kStream.ReadLinkID();
  } else {
    ReadFileName(kStream, bExternal);
  }
  if (m_kFilename.Exists()) {
    NiBaseImageConverter::ResolveTextureFileName(m_kFilename, m_kPlatformFilename);
    // An external texture is searched for in the stream's folders; an embedded one is looked up
    // under its own name only and registered when that name is new.
    if (bExternal) {
      FindExternalFile(kStream);
    } else if (!UseKnownTexture(kStream, m_kFilename)) {
      kStream.SetTexture(m_kFilename, this);
    }
  }
  // Reading goes on even when a known texture has taken this one's place, because the remaining
  // bytes of the block must still be consumed.
  ReadFormatPrefs(kStream);
  uint8_t ucStatic = 1;
  kStream.ReadValue(ucStatic);
  m_bStatic = ucStatic != 0;
  // Fields newer than the file keep their default of false.
  if (kStream.GetFileVersion() >= V10_1_0_103) kStream.ReadBool(m_bLoadDirectToRendererHint);
  if (kStream.GetFileVersion() >= V20_2_0_4) kStream.ReadBool(m_bSrcRendererDataIsPersistent);
}

void NiSourceTexture::ReadFileName(NiNIFStream& kStream, bool bExternal) {
  m_spPersistentSrcRendererData = nullptr;
  if (bExternal) {
    kStream.LoadFixedString(m_kFilename);
    m_spSrcPixelData = nullptr;
    // A zero is queued too, so that LinkFromStream finds a count for this texture and returns
    // before resolving anything.
    kStream.AddLinkIDCount(0);
    return;
  }
  m_kFilename = nullptr;
  bool bHasData = false;
  kStream.ReadBool(bHasData);
  kStream.AddLinkIDCount(bHasData ? 1 : 0);
  if (bHasData) kStream.ReadLinkID();
}

bool NiSourceTexture::UseKnownTexture(NiNIFStream& kStream, const char* pcName) {
  NiPointer<NiTexture> spKnown = kStream.GetTexture(pcName, this);
  if (!spKnown) return false;
  kStream.UseExistingObject(spKnown);
  return true;
}

void NiSourceTexture::FindExternalFile(NiNIFStream& kStream) {
  NiFileSearchPath* pkSearchPath = kStream.GetSearchPath();
  // Without a search path the names set by LoadFromStream stay, and the texture is not added to
  // the palette.
  if (!pkSearchPath) return;
  pkSearchPath->SetFilePath(m_kFilename);
  pkSearchPath->Reset();
  char acCandidate[NiFileSearchPath::MAX_PATH_LENGTH];
  // A loaded texture of a later folder beats a file in an earlier one: with candidates A and B, A
  // only on disk and B loaded, B is used.
  while (pkSearchPath->GetNextSearchPath(acCandidate, sizeof(acCandidate))) {
    if (UseKnownTexture(kStream, acCandidate)) {
      SetFileName(acCandidate);
      return;
    }
  }
  // The first pass ran the search to its end, so it must start over.
  pkSearchPath->Reset();
  while (pkSearchPath->GetNextSearchPath(acCandidate, sizeof(acCandidate))) {
    if (NiBaseImageConverter::FileExists(acCandidate)) {
      SetFileName(acCandidate);
      kStream.SetTexture(acCandidate, this);
      return;
    }
  }
}

void NiSourceTexture::ReadFormatPrefs(NiNIFStream& kStream) {
  m_kFormatPrefs.m_ePixelLayout = ReadPixelLayout(kStream);
  kStream.ReadValue(m_kFormatPrefs.m_eMipMapped);
  kStream.ReadValue(m_kFormatPrefs.m_eAlphaFmt);
}

void NiSourceTexture::LinkFromStream(NiNIFStream& kStream) {
  NiTexture::LinkFromStream(kStream);
  if (kStream.GetNumberOfLinkIDs() == 0) return;
  // The flag decides the type the link is resolved as, and the other pointer is cleared so that at
  // most one source is held afterwards.
  if (kStream.GetFileVersion() >= V20_2_0_4 && m_bSrcRendererDataIsPersistent) {
    m_spPersistentSrcRendererData = kStream.ResolveLinkIDAs<NiPersistentSrcTextureRendererData>();
    m_spSrcPixelData = nullptr;
  } else {
    m_spSrcPixelData = kStream.ResolveLinkIDAs<NiPixelData>();
    m_spPersistentSrcRendererData = nullptr;
  }
}

bool NiSourceTexture::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTexture::RegisterForSave(kStream)) return false;
  kStream.RegisterFixedString(m_kFilename);
  // Follows the same flag as SaveToStream, so the object whose link ID is written is the one
  // registered.
  if (m_bSrcRendererDataIsPersistent) {
    if (m_spPersistentSrcRendererData) m_spPersistentSrcRendererData->RegisterForSave(kStream);
  } else if (m_spSrcPixelData) {
    m_spSrcPixelData->RegisterForSave(kStream);
  }
  return true;
}

void NiSourceTexture::SaveToStream(NiNIFStream& kStream) {
  NiTexture::SaveToStream(kStream);
  // This is the external flag of LoadFromStream: true when no source is held, which makes the next
  // load search for a named file.
  kStream.WriteBool(!m_spPersistentSrcRendererData && !m_spSrcPixelData);
  kStream.SaveFixedString(m_kFilename);
  if (m_bSrcRendererDataIsPersistent) {
    kStream.SaveLinkID(m_spPersistentSrcRendererData);
  } else {
    kStream.SaveLinkID(m_spSrcPixelData);
  }
  kStream.WriteValue(m_kFormatPrefs.m_ePixelLayout);
  kStream.WriteValue(m_kFormatPrefs.m_eMipMapped);
  kStream.WriteValue(m_kFormatPrefs.m_eAlphaFmt);
  kStream.WriteBool(m_bStatic);
  kStream.WriteBool(m_bLoadDirectToRendererHint);
  kStream.WriteBool(m_bSrcRendererDataIsPersistent);
}

void NiSourceTexture::PostLink(NiNIFStream& kStream) {
  NiTexture::PostLink(kStream);
  if (!PRELOAD) return;
  NiNIFStream::LockCleanup();
  // A failed upload leaves the texture in the loaded scene, where Upload would delete it.
  CreateRendererData();
  NiNIFStream::UnlockCleanup();
}

bool NiSourceTexture::IsEqual(const NiObject* pkOther) const {
  // Must pass before the cast below. The platform name and the reload state are not compared here.
  if (!NiTexture::IsEqual(pkOther)) return false;
  const auto* pkTexture = static_cast<const NiSourceTexture*>(pkOther);
  return m_kFilename == pkTexture->m_kFilename && NiSameObjects(m_spSrcPixelData, pkTexture->m_spSrcPixelData) &&
         NiSameObjects(m_spPersistentSrcRendererData, pkTexture->m_spPersistentSrcRendererData) &&
         m_kFormatPrefs == pkTexture->m_kFormatPrefs && m_bStatic == pkTexture->m_bStatic &&
         m_bLoadDirectToRendererHint == pkTexture->m_bLoadDirectToRendererHint &&
         m_bSrcRendererDataIsPersistent == pkTexture->m_bSrcRendererDataIsPersistent;
}

void NiSourceTexture::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTexture::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
