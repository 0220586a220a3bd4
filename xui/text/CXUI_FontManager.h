#pragma once
// The library-wide font table: fonts by upper-case name (owned), the default
// font, font files read through the application's callback (cached by path),
// and the game's callbacks that make drawable texts and measure them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/util/POINT2.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace XUI {

class CXUI_2DString;
class CXUI_Font;
class CXUI_Style_String;
struct tagTextStyle;

class CXUI_FontManager {
 public:
  using Create2DStringFn = CXUI_2DString* (*)(const CXUI_Style_String& text);
  // Reads the file, creates the face from the bytes it leaves in `buffer`
  // (which must stay alive as long as the face) and returns their size.
  using LoadFontFileFn = size_t (*)(const std::wstring& path, FT_Library library, FT_Face* face,
                                    std::vector<uint8_t>& buffer);
  using TextSizeFn = POINT2 (*)(const CXUI_Style_String& text);

  static CXUI_FontManager& Instance();

  CXUI_FontManager() = default;
  CXUI_FontManager(const CXUI_FontManager&) = delete;
  CXUI_FontManager& operator=(const CXUI_FontManager&) = delete;
  ~CXUI_FontManager();

  // The load callback may be null: fonts are then read from disk.
  bool Init(Create2DStringFn create2DString, LoadFontFileFn loadFontFile);
  void SetTextSizeCallback(TextSizeFn calcSize) { calcSize_ = calcSize; }

  CXUI_Font* CreateFont(const std::wstring& name, const std::wstring& path, int32_t pixelSize);
  // Null when the name is taken (the caller keeps the font then).
  CXUI_Font* RegisterFont(const std::wstring& name, CXUI_Font* font);
  CXUI_Font* SetDefaultFont(const std::wstring& name);
  CXUI_Font* GetFont(const std::wstring& name) const;
  // Takes the font out of the table and hands it to the caller; null when
  // the name is not there.
  CXUI_Font* TakeFont(const std::wstring& name);
  CXUI_Font* DefaultFont() const { return defaultFont_; }

  CXUI_2DString* Create2DString(const tagTextStyle& style, const std::wstring& text);
  CXUI_2DString* Create2DString(const CXUI_Style_String& text);
  POINT2 CalcTextSize(const CXUI_Style_String& text);

  void Clear();

 private:
  bool CreateFace(const std::wstring& path, CXUI_Font& font);

  Create2DStringFn create2DString_ = nullptr;
  LoadFontFileFn loadFontFile_ = nullptr;
  TextSizeFn calcSize_ = nullptr;
  FT_Library library_ = nullptr;
  std::map<std::wstring, CXUI_Font*> fonts_;
  CXUI_Font* defaultFont_ = nullptr;
  std::map<std::wstring, std::vector<uint8_t>> fileCache_;
};

}  // namespace XUI
