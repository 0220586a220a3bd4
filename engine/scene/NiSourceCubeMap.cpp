/*
 * Builds cube maps from one image, six images or six files, keeps the pixels as one NiPixelData
 * held by the base class, and hands the object to the renderer. Separate faces, whether given as
 * images, read from files or linked by old blocks, pass through AssembleFaces, which checks and
 * copies them; a ready six-face image skips it. In a scene load the upload waits for PostLink,
 * because linked faces arrive only in the link step.
 */
#include "engine/scene/NiSourceCubeMap.h"

#include <cstring>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"

NiImplementTypeRecord(NiSourceCubeMap, NiSourceTexture);

namespace {

// From this version on the block is that of any source texture.

bool SameLayout(const NiPixelData& kFace, const NiPixelData& kFirst) {
  // AssembleFaces copies level by level into a buffer sized from face 0, so a face of another
  // format, size or level count cannot go in.
  return kFace.GetPixelFormat() == kFirst.GetPixelFormat() && kFace.GetWidth() == kFirst.GetWidth() &&
         kFace.GetHeight() == kFirst.GetHeight() && kFace.GetNumMipmapLevels() == kFirst.GetNumMipmapLevels();
}

// The first candidate path of the finder that exists, read as an image.
NiPixelData* ReadFirstExisting(NiFileSearchPath& kFinder, NiBaseImageConverter& kConverter) {
  kFinder.Reset();
  char acCandidate[NiFileSearchPath::MAX_PATH_LENGTH];
  while (kFinder.GetNextSearchPath(acCandidate, sizeof(acCandidate))) {
    // The first existing file decides: its read result is returned as it is, and later candidates
    // are not tried even if that is null.
    if (NiBaseImageConverter::FileExists(acCandidate)) return kConverter.ReadImageFile(acCandidate, nullptr);
  }
  return nullptr;
}

}  // namespace

NiSourceCubeMap* NiSourceCubeMap::Upload(NiSourceCubeMap* pkCubeMap, NiRenderer* pkRenderer) {
  // Without a renderer the object goes back without an upload, which counts as success. On failure
  // it is deleted here, so callers must not touch it after the call.
  if (pkRenderer && !pkRenderer->CreateSourceCubeMapRendererData(pkCubeMap)) {
    delete pkCubeMap;
    return nullptr;
  }
  return pkCubeMap;
}

NiSourceCubeMap* NiSourceCubeMap::Create(const char* pcFilename, NiRenderer* pkRenderer, const FormatPrefs& kPrefs) {
  auto* pkCubeMap = new NiSourceCubeMap;
  pkCubeMap->m_kFormatPrefs = kPrefs;
  pkCubeMap->SetFileName(pcFilename);
  if (!PRELOAD) return pkCubeMap;
  // The name must be set first, since LoadPixelData does nothing without a platform file name.
  pkCubeMap->LoadPixelData();
  return Upload(pkCubeMap, pkRenderer);
}

NiSourceCubeMap* NiSourceCubeMap::Create(NiPixelData* const apkFaces[FACE_COUNT], NiRenderer* pkRenderer,
                                         const FormatPrefs& kPrefs) {
  auto* pkCubeMap = new NiSourceCubeMap;
  pkCubeMap->m_kFormatPrefs = kPrefs;
  if (!pkCubeMap->AssembleFaces(apkFaces)) {
    delete pkCubeMap;
    return nullptr;
  }
  return Upload(pkCubeMap, pkRenderer);
}

NiSourceCubeMap* NiSourceCubeMap::Create(NiPixelData* pkPixelData, NiRenderer* pkRenderer, const FormatPrefs& kPrefs) {
  if (!pkPixelData || pkPixelData->GetNumFaces() != FACE_COUNT) return nullptr;
  auto* pkCubeMap = new NiSourceCubeMap;
  pkCubeMap->m_kFormatPrefs = kPrefs;
  pkCubeMap->SetSourcePixelData(pkPixelData);
  return Upload(pkCubeMap, pkRenderer);
}

NiSourceCubeMap* NiSourceCubeMap::Create(const char* const apcFilenames[FACE_COUNT], NiRenderer* pkRenderer,
                                         const FormatPrefs& kPrefs) {
  NiDebugOutput("WARNING! - Calling deprecated NiSourceCubeMap::Create.\n");
  auto* pkCubeMap = new NiSourceCubeMap;
  pkCubeMap->m_kFormatPrefs = kPrefs;
  NiFileSearchPath kFinder;
  if (!pkCubeMap->LoadFaceFiles(apcFilenames, kFinder)) {
    delete pkCubeMap;
    return nullptr;
  }
  return Upload(pkCubeMap, pkRenderer);
}

bool NiSourceCubeMap::AssembleFaces(NiPixelData* const apkFaces[FACE_COUNT]) {
  const NiPixelData* pkFirst = apkFaces[0];
  if (!pkFirst) return false;
  for (uint32_t uiFace = 1; uiFace < FACE_COUNT; ++uiFace) {
    // A missing face passes; a differing one fails the whole cube before anything is allocated.
    if (apkFaces[uiFace] && !SameLayout(*apkFaces[uiFace], *pkFirst)) return false;
  }
  NiPointer<NiPixelData> spCube = new NiPixelData(pkFirst->GetWidth(), pkFirst->GetHeight(), pkFirst->GetPixelFormat(),
                                                  pkFirst->GetNumMipmapLevels(), FACE_COUNT);
  if (!spCube->GetPixels()) return false;
  // The copy loop skips missing faces, so these zeros are their content. With faces 0 and 2 given
  // at 3 levels each, six copies are made and four faces stay zero.
  std::memset(spCube->GetPixels(), 0, spCube->GetTotalSizeInBytes());
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) {
    const NiPixelData* pkFace = apkFaces[uiFace];
    if (!pkFace) continue;
    for (uint32_t uiLevel = 0; uiLevel < pkFace->GetNumMipmapLevels(); ++uiLevel) {
      if (NiMemcpy(spCube->GetPixels(uiLevel, uiFace), spCube->GetSizeInBytes(uiLevel), pkFace->GetPixels(uiLevel, 0),
                   pkFace->GetSizeInBytes(uiLevel)) != 0)
        return false;
    }
  }
  // Reached only after every copy succeeded; an earlier return drops the new image and leaves the
  // held one as it was.
  SetSourcePixelData(spCube);
  return true;
}

bool NiSourceCubeMap::LoadFaceFiles(const char* const apcFilenames[FACE_COUNT], NiFileSearchPath& kFinder) {
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  // These pointers hold the images until AssembleFaces has copied them; the plain array below only
  // borrows.
  NiPointer<NiPixelData> aspFaces[FACE_COUNT];
  // Without a converter no face is read, and AssembleFaces then fails for lack of face 0.
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT && pkConverter; ++uiFace) {
    if (!apcFilenames[uiFace]) continue;
    NiFixedString kPlatformName;
    NiBaseImageConverter::ResolveTextureFileName(UnifiedFileName(apcFilenames[uiFace]), kPlatformName);
    kFinder.SetFilePath(kPlatformName);
    aspFaces[uiFace] = ReadFirstExisting(kFinder, *pkConverter);
  }
  NiPixelData* apkFaces[FACE_COUNT];
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) apkFaces[uiFace] = aspFaces[uiFace];
  return AssembleFaces(apkFaces);
}

void NiSourceCubeMap::LoadPixelData() {
  if (GetSourcePixelData() || !GetPlatformSpecificFilename().Exists()) return;
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  if (pkConverter) SetSourcePixelData(pkConverter->ReadImageFile(GetPlatformSpecificFilename(), nullptr));
}

// Having no renderer counts as success, so a cube map can be loaded without a device.
bool NiSourceCubeMap::CreateRendererData() {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  return !pkRenderer || pkRenderer->CreateSourceCubeMapRendererData(this);
}

// ---------------------------------------------------------------------------
// Streaming. Old blocks name or link one image per face; they are saved in
// the source-texture form.

void NiSourceCubeMap::LoadFromStream(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() >= V10_3_0_6) {
    NiSourceTexture::LoadFromStream(kStream);
  } else {
    LoadOldBlock(kStream);
  }
}

// Reads every field in file order, used or not, since the place of the next one depends on it.
// Embedded faces only have their link IDs read here; LinkFromStream turns those into images.
void NiSourceCubeMap::LoadOldBlock(NiNIFStream& kStream) {
  NiTexture::LoadFromStream(kStream);
  bool bExternal = false;
  kStream.ReadBool(bExternal);
  char* apcNames[FACE_COUNT] = {};
  for (char*& pcName : apcNames) pcName = kStream.LoadCString();
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) kStream.ReadLinkID();
  ReadFormatPrefs(kStream);
  uint8_t ucStatic = 1;
  kStream.ReadValue(ucStatic);
  SetStatic(ucStatic != 0);
  if (bExternal && !kStream.LoadFailed()) {
    NiFileSearchPath kOwnFinder;
    NiFileSearchPath* pkFinder = kStream.GetSearchPath();
    LoadFaceFiles(apcNames, pkFinder ? *pkFinder : kOwnFinder);
  }
  for (char* pcName : apcNames) NiMemFree(pcName);
}

void NiSourceCubeMap::LinkFromStream(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() >= V10_3_0_6) {
    NiSourceTexture::LinkFromStream(kStream);
    return;
  }
  NiTexture::LinkFromStream(kStream);
  NiPointer<NiPixelData> aspFaces[FACE_COUNT];
  NiPixelData* apkFaces[FACE_COUNT];
  for (uint32_t uiFace = 0; uiFace < FACE_COUNT; ++uiFace) {
    // All six IDs are resolved even when an image is held already, to match the six read by
    // LoadOldBlock.
    aspFaces[uiFace] = kStream.ResolveLinkIDAs<NiPixelData>();
    apkFaces[uiFace] = aspFaces[uiFace];
  }
  // Faces read from files in the load step win over linked ones.
  if (!GetSourcePixelData()) AssembleFaces(apkFaces);
}

void NiSourceCubeMap::PostLink(NiNIFStream& kStream) {
  // Calls NiTexture's step rather than NiSourceTexture's, whose own CreateRendererData call would
  // upload the cube a second time.
  NiTexture::PostLink(kStream);
  if (!PRELOAD) return;
  NiNIFStream::LockCleanup();
  const bool bCreated = CreateRendererData();
  NiNIFStream::UnlockCleanup();
  if (!bCreated) NiDebugOutput("Failed to create Cube Map renderer data!\n");
}

void NiSourceCubeMap::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSourceTexture::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
