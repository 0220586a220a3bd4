#pragma once
// The engine's full image converter: reads image files through its list of
// readers (scene-file pixel data, Targa, SGI, DirectDraw surfaces, Windows
// bitmaps, asked in that order), converts pixel data between formats,
// decodes block-compressed images, builds mipmap chains and bump maps, and
// picks the format a texture's preferences ask for on each platform.
#include <cstdint>
#include <vector>

#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiDxtBlockDecoder.h"
#include "engine/system/NiTPointerList.h"

class NiDevImageConverter : public NiBaseImageConverter {
 public:
  // Target codes of the format choice.
  static constexpr uint32_t TARGET_AS_SUGGESTED = 0;
  static constexpr uint32_t TARGET_XENON = 4;
  static constexpr uint32_t TARGET_PS3 = 5;
  static constexpr uint32_t TARGET_DX9 = 6;

  using ReaderList = NiTPointerList<NiImageFileReader*>;

  NiDevImageConverter();
  ~NiDevImageConverter() override;

  bool ReadImageFileInfo(const char* pcFileName, NiPixelFormatDesc& kFormat, bool& bMipmaps, uint32_t& uiWidth,
                         uint32_t& uiHeight, uint32_t& uiFaces) override;
  NiPixelData* ReadImageFile(const char* pcFileName, NiPixelData* pkReuse) override;
  bool CanConvertPixelData(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc& kDest) const override;
  // The converted image, the reused pixel data or the source itself; null
  // when the pair cannot be converted. With mipmaps asked for, a one-level
  // power-of-two source gets its chain.
  NiPixelData* ConvertPixelData(NiPixelData& kSource, const NiPixelFormatDesc& kDest, NiPixelData* pkReuse,
                                bool bMipmaps) override;

  // Whether a reader claims the extension and the file opens.
  virtual bool IsAnImageFile(const char* pcFileName);
  virtual bool CanMakeMipmaps(const NiPixelFormatDesc& kFormat) const;
  virtual bool IsAlphaFormat(const NiPixelFormatDesc& kFormat) const;
  virtual bool IsOpaqueFormat(const NiPixelFormatDesc& kFormat) const;
  // A full chain in 24-bit RGB or 32-bit RGBA, in the reused pixel data
  // when it fits; null for other source formats.
  virtual NiPixelData* GenerateMipmaps(NiPixelData& kSource, NiPixelData* pkReuse);
  // One level per file; the image already read for level 0 may be given.
  virtual NiPixelData* LoadMipmapFiles(const char* const* ppcFileNames, uint32_t uiCount, NiPixelData* pkLevel0);
  // Converts every level (level -1) or one level into an image of the same
  // size and faces.
  virtual bool ConvertInto(NiPixelData& kDest, const NiPixelData& kSource, int32_t iLevel);
  // Offsets (and luminance) from the red channel as height.
  virtual NiPixelData* MakeBumpMap(const NiPixelData& kHeightMap, const NiPixelFormatDesc& kDest);
  // Takes ownership of the reader and asks it first.
  virtual void AddReader(NiImageFileReader* pkReader);
  // False when the target code is unknown.
  virtual bool ChooseFormat(uint32_t uiTarget, uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                            const NiPixelFormatDesc& kSuggested, NiPixelFormatDesc& kResult) const;
  // The source converted to the chosen format (the source itself when it
  // has it already), or null.
  virtual NiPixelData* ConvertForPreferences(uint32_t uiTarget, uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                             NiPixelData& kSource, const NiPixelFormatDesc& kSuggested);
  virtual const ReaderList& GetReaderList() const { return m_kReaders; }
  virtual NiPixelFormatDesc ChooseFormatDX9(uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                            const NiPixelFormatDesc& kSuggested) const;
  virtual NiPixelFormatDesc ChooseFormatXenon(uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                              const NiPixelFormatDesc& kSuggested) const;
  virtual NiPixelFormatDesc ChooseFormatPS3(uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                            const NiPixelFormatDesc& kSuggested) const;

 private:
  std::vector<NiImageFileReader*> ReadersInOrder() const;

  NiDxtBlockDecoder m_kDecoder;
  ReaderList m_kReaders;
};
