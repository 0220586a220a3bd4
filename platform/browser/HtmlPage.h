#pragma once
// A local HTML page as the browser control shows it: laid out by litehtml
// for the window's width and drawn over white into a picture, its text in
// DejaVu Sans, its style sheets read from beside it. No scripts, images or
// network. A page ends itself the way it can without scripts: a refresh to
// another address, <meta http-equiv="refresh" content="5; url=about:blank">.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <litehtml/litehtml.h>

#include "platform/browser/HtmlCanvas.h"
#include "platform/browser/HtmlFonts.h"

class HtmlPage final : public litehtml::document_container {
 public:
  struct Refresh {
    uint32_t uiDelayMs = 0;
    // Absolute: another page's "file://" address, or "about:blank".
    std::string kUrl;
  };

  // Larger files and style sheets are not read.
  static constexpr size_t kLargestFile = 4u << 20;
  static constexpr uint32_t kLongestDelayMs = 0x7FFFFFFFu;
  static constexpr size_t kMostStyleSheets = 32;
  // The deepest nesting taken: deeper pages would overflow the layout's
  // recursion.
  static constexpr int kDeepestNesting = 1024;

  // Null when the file cannot be read, is too large or nests deeper than
  // kDeepestNesting.
  static std::unique_ptr<HtmlPage> Open(const std::string& kPath);
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;
  ~HtmlPage();

  // Drawn again only for another size.
  const HtmlCanvas& Draw(int32_t iWidth, int32_t iHeight);
  const std::optional<Refresh>& GetRefresh() const { return m_kRefresh; }
  const std::string& GetTitle() const { return m_kTitle; }

  litehtml::uint_ptr create_font(const char* pcFace, int iSize, int iWeight, litehtml::font_style eItalic,
                                 unsigned int uiDecorations, litehtml::font_metrics* pkMetrics) override;
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* pcText, litehtml::uint_ptr uiFont) override;
  void draw_text(litehtml::uint_ptr, const char* pcText, litehtml::uint_ptr uiFont, litehtml::web_color kColour,
                 const litehtml::position& kPos) override;
  int pt_to_px(int iPoints) const override { return iPoints * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "DejaVu Sans"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& kMarker) override;
  void load_image(const char*, const char*, bool) override {}
  void get_image_size(const char*, const char*, litehtml::size& kSize) override { kSize = {}; }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& kPaint) override;
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& kBorders, const litehtml::position& kPos,
                    bool) override;
  void set_caption(const char* pcCaption) override { m_kTitle = pcCaption ? pcCaption : ""; }
  void set_base_url(const char*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(litehtml::tstring& kText, litehtml::text_transform eTransform) override;
  void import_css(litehtml::tstring& kText, const litehtml::tstring& kUrl, litehtml::tstring& kBaseUrl) override;
  void set_clip(const litehtml::position& kPos, const litehtml::border_radiuses&, bool, bool) override;
  void del_clip() override { m_kCanvas.PopClip(); }
  void get_client_rect(litehtml::position& kClient) const override;
  std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& kMedia) const override;
  void get_language(litehtml::tstring& kLanguage, litehtml::tstring& kCulture) const override;

 private:
  explicit HtmlPage(std::string kFolder) : m_kFolder(std::move(kFolder)) {}
  void ReadRefresh();
  // A reference from the page as an absolute address.
  std::string Resolve(const std::string& kReference) const;

  std::string m_kFolder;
  HtmlFonts m_kFonts;
  litehtml::context m_kContext;
  litehtml::document::ptr m_spDocument;
  HtmlCanvas m_kCanvas;
  bool m_bDrawn = false;
  std::optional<Refresh> m_kRefresh;
  // The style sheets read, by address.
  std::set<std::string> m_kStyleSheets;
  std::string m_kTitle;
};
