#pragma once
// What the quest window tests share: a player whose quest state the test
// fills in, and the font of ten pixels a character the windows' texts are
// measured in.
#include "client/ui/tests/TenPixelFont.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/text/CXUI_FontManager.h"

namespace questtest {

class QuestUnit : public FakeUnit {
 public:
  QuestUnit() : FakeUnit(UT_PLAYER, L"Hero") {}
  const QdMyQuest* GetMyQuest() const override { return &quests; }

  mutable QdMyQuest quests;
};

// "TenPixels" while the scope lives; the fonts go with it only when the
// scope registered it.
class TenPixelFontScope {
 public:
  TenPixelFontScope() {
    XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
    m_bOwn = kFonts.GetFont(L"TenPixels") == nullptr;
    if (m_bOwn) kFonts.RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
  }
  TenPixelFontScope(const TenPixelFontScope&) = delete;
  TenPixelFontScope& operator=(const TenPixelFontScope&) = delete;
  ~TenPixelFontScope() {
    if (m_bOwn) XUI::CXUI_FontManager::Instance().Clear();
  }

 private:
  bool m_bOwn = false;
};

}  // namespace questtest
