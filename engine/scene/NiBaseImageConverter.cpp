/*
 * Resolves image names to files on disk, picks readers for them by extension and copies pixel data
 * between images of one format. Reading and describing both go through RunReaders, which opens the
 * file and hands it to a step that calls the reader. The converter pointer, the search folders and
 * the existence test are shared by the whole process, and none of them is guarded by a lock here.
 * FindImageFile and ResolveTextureFileName share one search, FindExisting, and differ in how they
 * deliver its result.
 */
#include "engine/scene/NiBaseImageConverter.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/system/NiFile.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPath.h"
#include "engine/system/PathParts.h"
#include "platform/win32/File.h"
#include "platform/win32/Utf8.h"

namespace {

constexpr unsigned int IMAGE_FILE_BUFFER_SIZE = 32768;

// The counted reference keeps the installed converter alive; GetImageConverter hands out a bare
// pointer that adds no lasting reference.
NiPointer<NiBaseImageConverter> g_spConverter;
std::string g_akSearchFolders[NiBaseImageConverter::SEARCH_FOLDER_COUNT];

bool OpensForReading(const char* pcPath) {
  win32::File kFile;
  // A null path counts as not existing, and Open reports success as 0. OpenExisting keeps the test
  // from creating the file.
  return pcPath && kFile.Open(win32::FromUtf8(pcPath), win32::FileAccess::Read, win32::FileCreation::OpenExisting) == 0;
}

// Never null, as SetFileExistsHook puts the default in place of null, so FileExists can call it
// unchecked.
NiBaseImageConverter::FileExistsHook g_pfnFileExists = &OpensForReading;

// The path itself when it exists, else the first existing candidate under
// a search folder, else the path.
std::string FindExisting(const char* pcPath) {
  if (NiBaseImageConverter::FileExists(pcPath)) return pcPath;
  PathParts kParts(pcPath);
  char acCandidate[NiBaseImageConverter::MAX_PATH_LENGTH];
  for (const std::string& kFolder : g_akSearchFolders) {
    // The length test leaves room for the terminator that strcpy writes: a folder must be at least
    // one character shorter than the m_acSubDir array. Empty and overlong folders are passed over.
    if (kFolder.empty() || kFolder.size() >= sizeof(kParts.m_acSubDir)) continue;
    // The folder replaces the directory part of the path rather than being put in front of it.
    // Lower slots are tried first, so they win when several hold the file.
    std::strcpy(kParts.m_acSubDir, kFolder.c_str());
    if (kParts.GetFullPath(acCandidate, sizeof(acCandidate)) && NiBaseImageConverter::FileExists(acCandidate)) {
      return acCandidate;
    }
  }
  return pcPath;
}

}  // namespace

NiBaseImageConverter::~NiBaseImageConverter() {
  // The folders belong to the process, not to this object, yet the end of any converter empties
  // them. When SetImageConverter drops the last reference to the old converter, folders set before
  // that are lost, so set them after installing the new one.
  for (std::string& kFolder : g_akSearchFolders) kFolder.clear();
}

bool NiBaseImageConverter::ReadImageFileInfo(const char* pcFileName, NiPixelFormatDesc& kFormat, bool& bMipmaps,
                                             uint32_t& uiWidth, uint32_t& uiHeight, uint32_t& uiFaces) {
  // The list holds only the scene-file reader; the helper takes any list, so a derived converter
  // can pass more readers in its order of preference.
  NiImageFileReader* apkReaders[] = {&m_kNifReader};
  return DescribeWithReaders(pcFileName, apkReaders, 1, kFormat, bMipmaps, uiWidth, uiHeight, uiFaces);
}

NiPixelData* NiBaseImageConverter::ReadImageFile(const char* pcFileName, NiPixelData* pkReuse) {
  NiImageFileReader* apkReaders[] = {&m_kNifReader};
  return ReadWithReaders(pcFileName, pkReuse, apkReaders, 1);
}

bool NiBaseImageConverter::CanConvertPixelData(const NiPixelFormatDesc& kSource,
                                               const NiPixelFormatDesc& kDest) const {
  return kSource == kDest;
}

NiPixelData* NiBaseImageConverter::ConvertPixelData(NiPixelData& kSource, const NiPixelFormatDesc& kDest,
                                                    NiPixelData* pkReuse, bool) {
  if (kSource.GetPixelFormat() != kDest) return nullptr;
  // Must precede the reuse test below, which the source itself would pass, only to be copied onto
  // itself.
  if (pkReuse == &kSource) return pkReuse;
  // A reused image with more faces than the source is not filled from
  // faces the source does not have.
  if (pkReuse && pkReuse->GetPixelFormat() == kDest && pkReuse->GetWidth() == kSource.GetWidth() &&
      pkReuse->GetHeight() == kSource.GetHeight() &&
      pkReuse->GetNumMipmapLevels() <= kSource.GetNumMipmapLevels() &&
      pkReuse->GetNumFaces() <= kSource.GetNumFaces()) {
    // A reused image that could not take the levels gives way to a copy.
    if (CopyLevels(*pkReuse, kSource, 0, pkReuse->GetNumMipmapLevels())) return pkReuse;
  }
  return new NiPixelData(kSource);
}

NiBaseImageConverter* NiBaseImageConverter::GetImageConverter() { return g_spConverter; }

void NiBaseImageConverter::SetImageConverter(NiBaseImageConverter* pkConverter) { g_spConverter = pkConverter; }

void NiBaseImageConverter::SetImageSearchFolder(const char* pcPath, uint32_t uiIndex) {
  if (uiIndex >= SEARCH_FOLDER_COUNT) return;
  std::string& kFolder = g_akSearchFolders[uiIndex];
  // The slot is cleared before pcPath is read, so pcPath must not be the pointer that
  // GetImageSearchFolder gave for this same slot.
  kFolder.clear();
  if (pcPath == nullptr) return;
  kFolder = pcPath;
  NiPath::UnifySeparators(kFolder.data());
}

const char* NiBaseImageConverter::GetImageSearchFolder(uint32_t uiIndex) {
  if (uiIndex >= SEARCH_FOLDER_COUNT || g_akSearchFolders[uiIndex].empty()) return nullptr;
  // The pointer leads into the slot's own string and holds only until the slot is set again or a
  // converter is destroyed.
  return g_akSearchFolders[uiIndex].c_str();
}

void NiBaseImageConverter::SetFileExistsHook(FileExistsHook pfnHook) {
  g_pfnFileExists = pfnHook ? pfnHook : &OpensForReading;
}

bool NiBaseImageConverter::FileExists(const char* pcPath) { return g_pfnFileExists(pcPath); }

char* NiBaseImageConverter::FindImageFile(const char* pcPath) {
  auto* pcResult = static_cast<char*>(NiMemAlloc(MAX_PATH_LENGTH));
  if (pcResult == nullptr) return nullptr;
  // strncat appends to an existing string, so the buffer must start out empty. It also always
  // terminates, cutting longer paths to 259 characters. A null path gives an empty string, a
  // failed allocation gives null.
  pcResult[0] = 0;
  if (pcPath) std::strncat(pcResult, FindExisting(pcPath).c_str(), MAX_PATH_LENGTH - 1);
  return pcResult;
}

void NiBaseImageConverter::ResolveTextureFileName(const NiFixedString& kName, NiFixedString& kResult) {
  const char* pcName = kName;
  std::string kFound = pcName ? FindExisting(pcName) : std::string();
  const char* pcCurrent = kResult;
  // FindExisting returns the name unchanged both when it exists as given and when it is found
  // nowhere; in either case, and for a null name, the result becomes the name. The inner
  // comparisons skip assignments that would change nothing.
  if (pcName == nullptr || kFound == pcName) {
    if (kResult != kName) kResult = kName;
  } else if (pcCurrent == nullptr || kFound != pcCurrent) {
    kResult = kFound.c_str();
  }
}

bool NiBaseImageConverter::RunReaders(const char* pcFileName, NiImageFileReader* const* ppkReaders,
                                      uint32_t uiCount, const ReaderStep& kStep) {
  if (pcFileName == nullptr) return false;
  char acName[MAX_PATH_LENGTH] = "";
  // Works on a bounded copy, so unifying the separators leaves the caller's string alone.
  std::strncat(acName, pcFileName, MAX_PATH_LENGTH - 1);
  NiPath::UnifySeparators(acName);
  PathParts kParts(acName);
  for (uint32_t i = 0; i < uiCount; ++i) {
    if (!ppkReaders[i]->CanReadFile(kParts.m_acExt)) continue;
    // Opened anew for each reader, so that one starts at the beginning whatever a failed one
    // before it consumed.
    std::unique_ptr<NiFile> spFile(NiFile::GetFile(acName, NiFile::READ_ONLY, IMAGE_FILE_BUFFER_SIZE));
    // Gives up at once, as the remaining readers would open the same path.
    if (!spFile || !spFile->IsGood()) return false;
    ImageFileStream kStream(*spFile, spFile->GetFileSize());
    if (kStep(*ppkReaders[i], kStream)) return true;
  }
  return false;
}

NiPixelData* NiBaseImageConverter::ReadWithReaders(const char* pcFileName, NiPixelData* pkReuse,
                                                   NiImageFileReader* const* ppkReaders, uint32_t uiCount) {
  NiPixelData* pkResult = nullptr;
  RunReaders(pcFileName, ppkReaders, uiCount, [&](NiImageFileReader& kReader, ImageFileStream& kStream) {
    pkResult = kReader.ReadFile(kStream, pkReuse);
    return pkResult != nullptr;
  });
  return pkResult;
}

bool NiBaseImageConverter::DescribeWithReaders(const char* pcFileName, NiImageFileReader* const* ppkReaders,
                                               uint32_t uiCount, NiPixelFormatDesc& kFormat, bool& bMipmaps,
                                               uint32_t& uiWidth, uint32_t& uiHeight, uint32_t& uiFaces) {
  // Each reader tried writes straight to the caller's outputs, so they should be used only after a
  // true result.
  return RunReaders(pcFileName, ppkReaders, uiCount, [&](NiImageFileReader& kReader, ImageFileStream& kStream) {
    return kReader.ReadHeader(kStream, uiWidth, uiHeight, kFormat, bMipmaps, uiFaces);
  });
}

bool NiBaseImageConverter::CopyLevels(NiPixelData& kDest, const NiPixelData& kSource, uint32_t uiFirstLevel,
                                      uint32_t uiLevels) {
  // Faces are counted on the destination, so the source must have at least as many, and must also
  // have each level asked for. First level 1 with 2 levels copies levels 1 and 2.
  for (uint32_t uiFace = 0; uiFace < kDest.GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = uiFirstLevel; uiLevel < uiFirstLevel + uiLevels; ++uiLevel) {
      uint32_t uiBytes = std::min(kDest.GetSizeInBytes(uiLevel), kSource.GetSizeInBytes(uiLevel));
      if (NiMemcpy(kDest.GetPixels(uiLevel, uiFace), kDest.GetSizeInBytes(uiLevel), kSource.GetPixels(uiLevel, uiFace),
                   uiBytes) != 0)
        return false;
    }
  }
  // Reached only once all levels are copied, so a failed copy leaves the destination's palette as
  // it was.
  CopyPalette(kDest, kSource.GetPalette());
  return true;
}

void NiBaseImageConverter::CopyPalette(NiPixelData& kDest, const NiPalette* pkSource) {
  if (pkSource == nullptr) return;
  // Assigning into the existing object keeps its address, so whoever else holds that palette sees
  // the new colours.
  if (kDest.GetPalette()) *kDest.GetPalette() = *pkSource;
  else kDest.SetPalette(new NiPalette(*pkSource));
}
