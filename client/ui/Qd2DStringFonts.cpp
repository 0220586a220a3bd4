// The callbacks by which the window library's font manager makes texts and
// reads font files.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/ui/Qd2DString.h"
#include "engine/system/NiFile.h"

// Connects Qd2DString to the window library's font manager: InstallFontCallbacks registers the
// functions that measure a text, create one and, depending on the service region, load a font
// file. The manager calls them later, so their signatures must keep matching its callback types.
XUI::CXUI_2DString* Qd2DString::CreateForFonts(const XUI::CXUI_Style_String& kText) {
  return new Qd2DString(kText, true, false, -1, false);
}

size_t Qd2DString::LoadFontFile(const std::wstring& kPath, FT_Library pkLibrary, FT_Face* ppkFace,
                                std::vector<uint8_t>& kBlock) {
  *ppkFace = nullptr;
  kBlock.clear();
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(MB(kPath).c_str(), NiFile::READ_ONLY, 0x8000));
  if (!spFile || !spFile->IsGood()) return 0;
  const unsigned int uiSize = spFile->GetFileSize();
  kBlock.resize(uiSize);
  // FreeType does not copy the memory given to FT_New_Memory_Face, so kBlock must stay alive and
  // unresized as long as the face is in use. An empty file is caught first and never reaches
  // FreeType.
  if (uiSize == 0 || spFile->ReadArray(kBlock.data(), uiSize) != uiSize ||
      FT_New_Memory_Face(pkLibrary, kBlock.data(), static_cast<FT_Long>(uiSize), 0, ppkFace) != 0) {
    *ppkFace = nullptr;
    kBlock.clear();
    kBlock.shrink_to_fit();
  }
  return uiSize;
}

XUI::CXUI_FontManager::LoadFontFileFn Qd2DString::FontFileLoaderFor(int32_t iServiceRegion) {
  return iServiceRegion == 3 ? nullptr : &Qd2DString::LoadFontFile;
}

POINT2 Qd2DString::MeasureForFonts(const XUI::CXUI_Style_String& kText) { return CalcTextSize(kText, -1, false); }

bool Qd2DString::InstallFontCallbacks() {
  const int32_t iRegion = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
  kFonts.SetTextSizeCallback(&Qd2DString::MeasureForFonts);
  return kFonts.Init(&Qd2DString::CreateForFonts, FontFileLoaderFor(iRegion));
}
