#pragma once
// The font table reset for one test, with DejaVu Sans at 12 pixels as the
// font "BASE" (the default) and its bold face as "BOLD".
#include <gtest/gtest.h>

#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace xuitest {

constexpr const wchar_t* kDejaVuSans = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts().Clear();
    ASSERT_TRUE(fonts().Init(nullptr, nullptr));
    base = fonts().CreateFont(L"Base", kDejaVuSans, 12);
    ASSERT_NE(base, nullptr);
  }
  void TearDown() override { fonts().Clear(); }

  static XUI::CXUI_FontManager& fonts() { return XUI::CXUI_FontManager::Instance(); }

  XUI::CXUI_Font* base = nullptr;
};

}  // namespace xuitest
