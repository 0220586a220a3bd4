/*
 * Keeps the fonts in a table under upper-case names and builds new ones from font files through
 * FreeType. Init has to come first, because CreateFace makes no face without the library it opens.
 * CreateFont and RegisterFont add entries and let the first one become the default. GetFont,
 * SetDefaultFont and TakeFont look names up in the same folded form. Clear undoes it all in
 * dependency order, and Init must run again before new faces can be made.
 */
#include "xui/text/CXUI_FontManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/win32/Paths.h"
#include "xui/ToUpper.h"
#include "xui/text/CXUI_2DString.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_Style_String.h"

namespace XUI {
namespace {

std::wstring UpperName(const std::wstring& name) {
  std::wstring key = name;
  ToUpper(key);
  return key;
}

}  // namespace

CXUI_FontManager& CXUI_FontManager::Instance() {
  static CXUI_FontManager manager;
  return manager;
}

CXUI_FontManager::~CXUI_FontManager() { Clear(); }

// A repeated call swaps the callbacks and forgets the default font, but keeps the open library and
// the font table.
bool CXUI_FontManager::Init(Create2DStringFn create2DString, LoadFontFileFn loadFontFile) {
  defaultFont_ = nullptr;
  create2DString_ = create2DString;
  loadFontFile_ = loadFontFile;
  if (library_ != nullptr) return true;
  return FT_Init_FreeType(&library_) == 0;
}

// With a callback, the first load of a path lets the callback create the face, and later loads
// build a new face over the cached bytes.
bool CXUI_FontManager::CreateFace(const std::wstring& path, CXUI_Font& font) {
  if (library_ == nullptr) return false;
  FT_Face face = nullptr;
  if (loadFontFile_ != nullptr) {
    const auto cached = fileCache_.find(path);
    if (cached == fileCache_.end()) {
      std::vector<uint8_t> buffer;
      const size_t size = loadFontFile_(path, library_, &face, buffer);
      // The face reads from the buffer's heap block, which the move keeps.
      if (!buffer.empty() && size != 0) fileCache_.emplace(path, std::move(buffer));
    } else if (FT_New_Memory_Face(library_, cached->second.data(), static_cast<FT_Long>(cached->second.size()), 0,
                                  &face) != 0) {
      face = nullptr;
    }
  } else {
    const auto onDisk = win32::ResolveExistingPath(path);
    if (!onDisk || FT_New_Face(library_, onDisk->c_str(), 0, &face) != 0) face = nullptr;
  }
  font.SetFace(face);
  return face != nullptr;
}

CXUI_Font* CXUI_FontManager::CreateFont(const std::wstring& name, const std::wstring& path, int32_t pixelSize) {
  const std::wstring key = UpperName(name);
  // A name already made keeps its font; its file is not read again.
  const auto existing = fonts_.find(key);
  // The path and pixel size are ignored here, so another size needs another name.
  if (existing != fonts_.end()) return existing->second;
  auto font = std::make_unique<CXUI_Font>(key);
  CreateFace(path, *font);
  if (font->Load(path, pixelSize) != 0) return nullptr;
  // Extra flags are kept apart from the style flags, so a later SetStyle for a text run does not
  // remove this bold.
  if (path == L"../Font/NGULIM.TTF") font->SetExtraStyle(CXUI_Font::STYLE_BOLD);
  CXUI_Font* result = font.release();
  fonts_.emplace(key, result);
  if (defaultFont_ == nullptr) defaultFont_ = result;
  return result;
}

CXUI_Font* CXUI_FontManager::RegisterFont(const std::wstring& name, CXUI_Font* font) {
  // emplace never replaces an entry, so a font already under this name stays valid for those who
  // hold it.
  if (font == nullptr || !fonts_.emplace(UpperName(name), font).second) return nullptr;
  if (defaultFont_ == nullptr) defaultFont_ = font;
  return font;
}

CXUI_Font* CXUI_FontManager::SetDefaultFont(const std::wstring& name) {
  CXUI_Font* font = GetFont(name);
  if (font != nullptr) defaultFont_ = font;
  return font;
}

CXUI_Font* CXUI_FontManager::GetFont(const std::wstring& name) const {
  const auto found = fonts_.find(UpperName(name));
  return found != fonts_.end() ? found->second : nullptr;
}

CXUI_Font* CXUI_FontManager::TakeFont(const std::wstring& name) {
  const auto found = fonts_.find(UpperName(name));
  if (found == fonts_.end()) return nullptr;
  CXUI_Font* font = found->second;
  fonts_.erase(found);
  // No other font is promoted; the default stays null until one is added or SetDefaultFont picks
  // one.
  if (defaultFont_ == font) defaultFont_ = nullptr;
  return font;
}

CXUI_2DString* CXUI_FontManager::Create2DString(const tagTextStyle& style, const std::wstring& text) {
  if (style.pFont == nullptr) return nullptr;
  return Create2DString(CXUI_Style_String(style, text));
}

CXUI_2DString* CXUI_FontManager::Create2DString(const CXUI_Style_String& text) {
  return create2DString_ != nullptr ? create2DString_(text) : nullptr;
}

POINT2 CXUI_FontManager::CalcTextSize(const CXUI_Style_String& text) {
  return calcSize_ != nullptr ? calcSize_(text) : text.GetSize();
}

void CXUI_FontManager::Clear() {
  // Fonts go before the library, since FT_Done_FreeType destroys the faces that remain in it. The
  // file bytes go last because memory faces read from them.
  for (auto& entry : fonts_) delete entry.second;
  fonts_.clear();
  defaultFont_ = nullptr;
  if (library_ != nullptr) FT_Done_FreeType(library_);
  library_ = nullptr;
  fileCache_.clear();
}

}  // namespace XUI
