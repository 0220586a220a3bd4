/*
 * Loads a local page into a litehtml document and serves as that document's container, answering
 * its questions about fonts, sizes and style sheets and painting what it asks for. Open checks
 * size and nesting before anything is parsed, then reads the page's refresh from the finished
 * tree. Draw sizes the canvas, lets litehtml lay the page out and then draw it, which comes back
 * through the draw_ and clip callbacks into that same canvas. References from the page and its
 * refresh all pass through Resolve, which makes them absolute.
 */
#include "platform/browser/HtmlPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The elements' usual display and spacing; the engine brings no style of
// its own.
constexpr const char* kMasterStyle = R"(
html, address, blockquote, body, center, dd, div, dl, dt, fieldset, form, h1, h2, h3, h4, h5, h6, hr, ol, p, pre,
ul, header, footer, nav, section, article, main, aside { display: block; }
head, style, script, title, meta, link, base { display: none; }
li { display: list-item; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
tr { display: table-row; } td, th { display: table-cell; padding: 1px; } th { font-weight: bold; }
body { margin: 8px; }
p, blockquote, ul, ol, dl { margin-top: 1em; margin-bottom: 1em; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.33em 0; font-weight: bold; }
ul, ol { padding-left: 40px; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
b, strong { font-weight: bold; } i, em { font-style: italic; }
center { text-align: center; } pre { white-space: pre; }
a { color: #0000ee; text-decoration: underline; }
hr { border: 1px inset; margin: 0.5em 0; }
)";


// Packs the channels as 0xAARRGGBB, the order the fonts and the canvas take.
uint32_t Colour(const litehtml::web_color& kColour) {
  return static_cast<uint32_t>(kColour.alpha) << 24 | static_cast<uint32_t>(kColour.red) << 16 |
         static_cast<uint32_t>(kColour.green) << 8 | kColour.blue;
}

HtmlCanvas::Rect Area(const litehtml::position& kPos) { return {kPos.x, kPos.y, kPos.width, kPos.height}; }

std::optional<std::string> ReadText(const std::string& kPath) {
  std::error_code kError;
  const auto uiSize = std::filesystem::file_size(kPath, kError);
  // The size is checked first, so a file over the limit is never loaded; a missing file ends here
  // too, through kError.
  if (kError || uiSize > HtmlPage::kLargestFile) return std::nullopt;
  std::ifstream kFile(kPath, std::ios::binary);
  if (!kFile) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(kFile), std::istreambuf_iterator<char>());
}

// A scheme is a letter followed by letters, digits, '+', '-' or '.' up to the first colon.
// "about:blank" has one; "a/b:c" has none, as the slash comes before the colon.
bool HasScheme(const std::string& kReference) {
  const size_t uiColon = kReference.find(':');
  if (uiColon == std::string::npos || uiColon == 0 || !std::isalpha(static_cast<unsigned char>(kReference[0])))
    return false;
  return std::all_of(kReference.begin(), kReference.begin() + static_cast<std::ptrdiff_t>(uiColon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

// Only the text is lowered, so pcPrefix must be given in lower case. A text that ends before the
// prefix does is no match.
bool StartsWithNoCase(const std::string& kText, size_t uiAt, const char* pcPrefix) {
  for (size_t i = 0; pcPrefix[i]; ++i)
    if (uiAt + i >= kText.size() || std::tolower(static_cast<unsigned char>(kText[uiAt + i])) != pcPrefix[i])
      return false;
  return true;
}

size_t SkipSpaces(const std::string& kText, size_t uiAt) {
  while (uiAt < kText.size() && std::isspace(static_cast<unsigned char>(kText[uiAt]))) ++uiAt;
  return uiAt;
}

// These elements have no closing tag, so counting them would raise the depth for good. The name
// must already be in lower case.
bool IsEmptyElement(const std::string& kName) {
  static const char* const kEmpty[] = {"area", "base", "br",    "col",   "embed", "hr",  "img",
                                       "input", "link", "meta", "param", "source", "track", "wbr"};
  return std::any_of(std::begin(kEmpty), std::end(kEmpty), [&](const char* pcName) { return kName == pcName; });
}

// The deepest nesting of elements as the tags are written, an upper bound
// of the parsed tree's: every opened element counts until its closing tag.
int NestingDepth(const std::string& kHtml) {
  // For "<html><body><p>a<br></p>" the depth goes 1, 2, 3, stays at 3 for br and steps back to 2,
  // so the result is 3.
  int iDepth = 0, iDeepest = 0;
  for (size_t uiAt = kHtml.find('<'); uiAt != std::string::npos; uiAt = kHtml.find('<', uiAt + 1)) {
    if (kHtml.compare(uiAt, 4, "<!--") == 0) {
      // Tags inside a comment do not count, and a comment without an end leaves nothing more to
      // scan.
      uiAt = kHtml.find("-->", uiAt + 4);
      if (uiAt == std::string::npos) break;
      continue;
    }
    const size_t uiEnd = kHtml.find('>', uiAt);
    if (uiEnd == std::string::npos) break;
    if (uiAt + 1 < kHtml.size() && kHtml[uiAt + 1] == '/') {
      // Held at 0, so that surplus closing tags at the top do not make room for deeper nesting
      // later.
      iDepth = std::max(iDepth - 1, 0);
      continue;
    }
    size_t uiName = uiAt + 1;
    while (uiName < uiEnd && std::isalnum(static_cast<unsigned char>(kHtml[uiName]))) ++uiName;
    // No name follows the '<' in "<!DOCTYPE" or in a bare "<", and a tag ending in "/>" closes
    // itself; neither adds depth.
    if (uiName == uiAt + 1 || kHtml[uiEnd - 1] == '/') continue;
    std::string kName = kHtml.substr(uiAt + 1, uiName - uiAt - 1);
    for (char& c : kName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!IsEmptyElement(kName)) iDeepest = std::max(iDeepest, ++iDepth);
  }
  return iDeepest;
}

}  // namespace

std::unique_ptr<HtmlPage> HtmlPage::Open(const std::string& kPath) {
  const std::optional<std::string> kText = ReadText(kPath);
  // The depth is measured on the raw text because parsing and layout recurse into the tree: a page
  // that is too deep must be refused before litehtml sees it.
  if (!kText || NestingDepth(*kText) > kDeepestNesting) return nullptr;
  std::error_code kError;
  std::filesystem::path kAbsolute = std::filesystem::absolute(kPath, kError);
  if (kError) kAbsolute = kPath;
  // The folder is set before the document is created, since import_css resolves against it. It is
  // absolute, so later references do not depend on the working directory.
  std::unique_ptr<HtmlPage> spPage(new HtmlPage(kAbsolute.parent_path().string()));
  spPage->m_kContext.load_master_stylesheet(kMasterStyle);
  // The document keeps plain pointers to the page as its container and to the page's context, so
  // both must outlive it.
  spPage->m_spDocument = litehtml::document::createFromUTF8(kText->c_str(), spPage.get(), &spPage->m_kContext);
  if (spPage->m_spDocument) spPage->ReadRefresh();
  return spPage;
}

// The document's fonts go before the fonts they name.
HtmlPage::~HtmlPage() { m_spDocument.reset(); }

// The first refresh the page names; without an address it reloads itself.
void HtmlPage::ReadRefresh() {
  for (const litehtml::element::ptr& spMeta : m_spDocument->root()->select_all("meta")) {
    const char* pcEquiv = spMeta->get_attr("http-equiv");
    const char* pcContent = spMeta->get_attr("content");
    // The prefix match proves at least seven characters, so index 7 can be read; it must be the
    // end of the string, which turns "refreshing" away.
    if (!pcEquiv || !pcContent || !StartsWithNoCase(pcEquiv, 0, "refresh") || pcEquiv[7] != '\0') continue;
    const std::string kContent = pcContent;
    size_t uiAt = SkipSpaces(kContent, 0);
    const size_t uiDigits = uiAt;
    // The cap of 1e9 seconds keeps a long run of digits finite; it is still far above
    // kLongestDelayMs, so such a delay ends as the longest one.
    double dSeconds = 0.0;
    while (uiAt < kContent.size() && std::isdigit(static_cast<unsigned char>(kContent[uiAt])))
      dSeconds = std::min(dSeconds * 10.0 + (kContent[uiAt++] - '0'), 1e9);
    // Content that does not start with a digit is no refresh; the next meta element is tried.
    if (uiAt == uiDigits) continue;
    if (uiAt < kContent.size() && kContent[uiAt] == '.') {
      double dScale = 0.1;
      for (++uiAt; uiAt < kContent.size() && std::isdigit(static_cast<unsigned char>(kContent[uiAt])); ++uiAt) {
        dSeconds += (kContent[uiAt] - '0') * dScale;
        dScale /= 10.0;
      }
    }
    uiAt = SkipSpaces(kContent, uiAt);
    // The separator may be ';' or ',' or missing, with spaces on either side.
    if (uiAt < kContent.size() && (kContent[uiAt] == ';' || kContent[uiAt] == ','))
      uiAt = SkipSpaces(kContent, uiAt + 1);
    // "url" is skipped only when '=' follows, so an address such as "url.html" stays whole. With "
    // 3 , url = "about:blank" " the delay is 3, the comma and "url =" are passed over, and the
    // target is the quoted address.
    if (StartsWithNoCase(kContent, uiAt, "url")) {
      const size_t uiEquals = SkipSpaces(kContent, uiAt + 3);
      if (uiEquals < kContent.size() && kContent[uiEquals] == '=') uiAt = SkipSpaces(kContent, uiEquals + 1);
    }
    std::string kTarget = kContent.substr(uiAt);
    while (!kTarget.empty() && std::isspace(static_cast<unsigned char>(kTarget.back()))) kTarget.pop_back();
    // Quotes come off only as a matching pair; the size check keeps a lone quote from counting as
    // both ends.
    if (kTarget.size() >= 2 && (kTarget[0] == '\'' || kTarget[0] == '"') && kTarget.back() == kTarget[0])
      kTarget = kTarget.substr(1, kTarget.size() - 2);
    // The decimal steps can add up to slightly less than a whole millisecond, which a plain cast
    // would cut off. The limit is applied before the cast, so the value fits.
    const double dMs = std::round(dSeconds * 1000.0);
    m_kRefresh = Refresh{dMs >= kLongestDelayMs ? kLongestDelayMs : static_cast<uint32_t>(dMs),
                         kTarget.empty() ? std::string() : Resolve(kTarget)};
    return;
  }
}

std::string HtmlPage::Resolve(const std::string& kReference) const {
  if (HasScheme(kReference)) return kReference;
  if (!kReference.empty() && kReference[0] == '/') return "file://" + kReference;
  return "file://" + (std::filesystem::path(m_kFolder) / kReference).lexically_normal().string();
}

const HtmlCanvas& HtmlPage::Draw(int32_t iWidth, int32_t iHeight) {
  // A size the canvas refuses leaves it empty, so it does not match the size asked for and the
  // next call tries again.
  if (m_bDrawn && m_kCanvas.Width() == iWidth && m_kCanvas.Height() == iHeight) return m_kCanvas;
  m_bDrawn = true;
  // The canvas gets its size before the layout because get_client_rect and get_media_features
  // report the canvas's size to litehtml.
  m_kCanvas.Reset(iWidth, iHeight, HtmlCanvas::kWhite);
  if (!m_spDocument || m_kCanvas.Width() == 0) return m_kCanvas;
  m_spDocument->render(iWidth);
  litehtml::position kClip(0, 0, iWidth, iHeight);
  m_spDocument->draw(0, 0, 0, &kClip);
  return m_kCanvas;
}

litehtml::uint_ptr HtmlPage::create_font(const char*, int iSize, int iWeight, litehtml::font_style,
                                         unsigned int, litehtml::font_metrics* pkMetrics) {
  HtmlFonts::Metrics kMetrics;
  // The face name, the italic style and the decorations are not used; weights from 600 up take the
  // bold face, so CSS 400 is regular and 700 bold.
  const uintptr_t uiFont = m_kFonts.Create(iSize, iWeight >= 600, kMetrics);
  if (pkMetrics) {
    pkMetrics->height = kMetrics.iHeight;
    pkMetrics->ascent = kMetrics.iAscent;
    pkMetrics->descent = kMetrics.iDescent;
    pkMetrics->x_height = kMetrics.iXHeight;
    pkMetrics->draw_spaces = false;
  }
  return uiFont;
}

int HtmlPage::text_width(const char* pcText, litehtml::uint_ptr uiFont) { return m_kFonts.Width(uiFont, pcText); }

void HtmlPage::draw_text(litehtml::uint_ptr, const char* pcText, litehtml::uint_ptr uiFont,
                         litehtml::web_color kColour, const litehtml::position& kPos) {
  // The box's bottom lies below the baseline by the font's descent: a bottom of 24 and a descent
  // of 5 put the baseline at 19.
  m_kFonts.Draw(m_kCanvas, uiFont, pcText, kPos.x, kPos.bottom() - m_kFonts.Descent(uiFont), Colour(kColour));
}

// Discs, circles and squares are all drawn as a filled box, as is any marker without a font. Every
// other type is drawn as a decimal number.
void HtmlPage::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& kMarker) {
  if (kMarker.marker_type == litehtml::list_style_type_none) return;
  const bool bSymbol = kMarker.marker_type == litehtml::list_style_type_circle ||
                       kMarker.marker_type == litehtml::list_style_type_disc ||
                       kMarker.marker_type == litehtml::list_style_type_square;
  if (bSymbol || !kMarker.font) {
    m_kCanvas.Fill(Area(kMarker.pos), Colour(kMarker.color));
    return;
  }
  const std::string kNumber = std::to_string(kMarker.index) + ".";
  // Set flush right, so that "9." and "10." end at the same edge before the item's text.
  const int32_t iLeft = kMarker.pos.right() - m_kFonts.Width(kMarker.font, kNumber.c_str());
  m_kFonts.Draw(m_kCanvas, kMarker.font, kNumber.c_str(), iLeft, kMarker.pos.bottom(), Colour(kMarker.color));
}

// The root's colour covers the whole picture, as the canvas of a browser.
void HtmlPage::draw_background(litehtml::uint_ptr, const litehtml::background_paint& kPaint) {
  if (kPaint.color.alpha == 0) return;
  if (kPaint.is_root) {
    m_kCanvas.Fill({0, 0, m_kCanvas.Width(), m_kCanvas.Height()}, Colour(kPaint.color));
    return;
  }
  m_kCanvas.Fill(Area(kPaint.clip_box), Colour(kPaint.color));
}

void HtmlPage::draw_borders(litehtml::uint_ptr, const litehtml::borders& kBorders, const litehtml::position& kPos,
                            bool) {
  // A border has to have both a width and a visible style to be painted.
  const auto Shown = [](const litehtml::border& kBorder) {
    return kBorder.width > 0 && kBorder.style != litehtml::border_style_none &&
           kBorder.style != litehtml::border_style_hidden;
  };
  if (Shown(kBorders.top)) m_kCanvas.Fill({kPos.x, kPos.y, kPos.width, kBorders.top.width}, Colour(kBorders.top.color));
  if (Shown(kBorders.bottom))
    m_kCanvas.Fill({kPos.x, kPos.bottom() - kBorders.bottom.width, kPos.width, kBorders.bottom.width},
                   Colour(kBorders.bottom.color));
  // The left and right sides run the full height and are painted last, so they cover the corners
  // where they meet the top and bottom.
  if (Shown(kBorders.left))
    m_kCanvas.Fill({kPos.x, kPos.y, kBorders.left.width, kPos.height}, Colour(kBorders.left.color));
  if (Shown(kBorders.right))
    m_kCanvas.Fill({kPos.right() - kBorders.right.width, kPos.y, kBorders.right.width, kPos.height},
                   Colour(kBorders.right.color));
}

void HtmlPage::transform_text(litehtml::tstring& kText, litehtml::text_transform eTransform) {
  if (eTransform == litehtml::text_transform_uppercase)
    for (char& c : kText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (eTransform == litehtml::text_transform_lowercase)
    for (char& c : kText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Only local style sheets are read, each once and at most kMostStyleSheets:
// sheets that import each other would otherwise be read without end.
void HtmlPage::import_css(litehtml::tstring& kText, const litehtml::tstring& kUrl, litehtml::tstring&) {
  // Cleared first, so a sheet that is refused or cannot be read counts as empty.
  kText.clear();
  const std::string kAddress = Resolve(kUrl);
  // The insert comes last, so only addresses that pass the other checks use up a place. A sheet
  // that imports itself finds its address already there and gets empty text.
  if (kAddress.rfind("file://", 0) != 0 || m_kStyleSheets.size() >= kMostStyleSheets ||
      !m_kStyleSheets.insert(kAddress).second)
    return;
  kText = ReadText(kAddress.substr(7)).value_or(std::string());
}

void HtmlPage::set_clip(const litehtml::position& kPos, const litehtml::border_radiuses&, bool, bool) {
  // Each clip pushed here is taken off by del_clip. Rounded corners are ignored, so the clip is a
  // plain rectangle.
  m_kCanvas.PushClip(Area(kPos));
}

void HtmlPage::get_client_rect(litehtml::position& kClient) const {
  kClient = litehtml::position(0, 0, m_kCanvas.Width(), m_kCanvas.Height());
}

void HtmlPage::get_media_features(litehtml::media_features& kMedia) const {
  kMedia.type = litehtml::media_type_screen;
  kMedia.width = kMedia.device_width = m_kCanvas.Width();
  kMedia.height = kMedia.device_height = m_kCanvas.Height();
  kMedia.color = 8;
  kMedia.monochrome = 0;
  kMedia.color_index = 256;
  // Matches pt_to_px, which also counts 96 pixels to the inch: 12 points are 12 * 96 / 72 = 16
  // pixels.
  kMedia.resolution = 96;
}

void HtmlPage::get_language(litehtml::tstring& kLanguage, litehtml::tstring& kCulture) const {
  kLanguage = "en";
  kCulture.clear();
}
