#pragma once
// The process-wide image converter's base: it reads pixel data stored in
// scene files and converts only between identical formats. The engine
// installs a fuller converter in its place. Beside it live the texture
// search folders and the replaceable file-existence test through which
// texture names are resolved on disk.
#include <cstdint>
#include <functional>

#include "engine/scene/NiNifFileReader.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiBaseImageConverter : public NiRefObject {
 public:
  static constexpr uint32_t SEARCH_FOLDER_COUNT = 5;
  static constexpr uint32_t MAX_PATH_LENGTH = 260;
  using FileExistsHook = bool (*)(const char* pcPath);

  NiBaseImageConverter() = default;
  // Empties every search folder.
  ~NiBaseImageConverter() override;

  virtual bool ReadImageFileInfo(const char* pcFileName, NiPixelFormatDesc& kFormat, bool& bMipmaps,
                                 uint32_t& uiWidth, uint32_t& uiHeight, uint32_t& uiFaces);
  virtual NiPixelData* ReadImageFile(const char* pcFileName, NiPixelData* pkReuse);
  virtual bool CanConvertPixelData(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc& kDest) const;
  // The source itself when reused, the reused pixel data filled, or a copy;
  // null for any other format. The mipmap flag is not used here.
  virtual NiPixelData* ConvertPixelData(NiPixelData& kSource, const NiPixelFormatDesc& kDest, NiPixelData* pkReuse,
                                        bool bMipmaps);

  // The process-wide converter (counted reference).
  static NiBaseImageConverter* GetImageConverter();
  static void SetImageConverter(NiBaseImageConverter* pkConverter);

  // Index above 4 is ignored; null empties the slot.
  static void SetImageSearchFolder(const char* pcPath, uint32_t uiIndex);
  static const char* GetImageSearchFolder(uint32_t uiIndex);
  // Null restores the default, which opens the file for reading.
  static void SetFileExistsHook(FileExistsHook pfnHook);
  static bool FileExists(const char* pcPath);
  // The path when it exists, else the first search-folder candidate that
  // exists, else the path: in a new 260-byte engine buffer (NiMemFree).
  static char* FindImageFile(const char* pcPath);
  static void ResolveTextureFileName(const NiFixedString& kName, NiFixedString& kResult);

 protected:
  // Opens the file for each reader, in order, that claims its extension and
  // hands both to the step, until a step succeeds. False when no reader
  // claims it, the file cannot be opened or no step succeeds.
  using ReaderStep = std::function<bool(NiImageFileReader& kReader, ImageFileStream& kStream)>;
  static bool RunReaders(const char* pcFileName, NiImageFileReader* const* ppkReaders, uint32_t uiCount,
                         const ReaderStep& kStep);
  static NiPixelData* ReadWithReaders(const char* pcFileName, NiPixelData* pkReuse,
                                      NiImageFileReader* const* ppkReaders, uint32_t uiCount);
  static bool DescribeWithReaders(const char* pcFileName, NiImageFileReader* const* ppkReaders, uint32_t uiCount,
                                  NiPixelFormatDesc& kFormat, bool& bMipmaps, uint32_t& uiWidth, uint32_t& uiHeight,
                                  uint32_t& uiFaces);
  // The bytes of the given levels of every face of the destination, each
  // bounded by the destination level's size, and a copy of the palette;
  // false when a level could not be copied.
  static bool CopyLevels(NiPixelData& kDest, const NiPixelData& kSource, uint32_t uiFirstLevel, uint32_t uiLevels);
  // The destination's own palette object takes the copy when it has one.
  static void CopyPalette(NiPixelData& kDest, const NiPalette* pkSource);

  NiNifFileReader m_kNifReader;
};
