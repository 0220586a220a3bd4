// The demo's windows laid out by the window library at the screen sizes a
// player may choose: the start-up windows (the logo, log-in, realm, channel
// and character steps and their message box) made for that screen, and made
// at 1024 x 768 and moved when the screen grows; every window inside every
// screen, the map's windows in their corners and apart, the realm and
// channel steps on a low screen; every background drawn at its window's
// size; and every control a person clicks inside each of its ancestors.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "tools/demodata/tests/ReachWalk.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Config.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace demodata {
namespace {

struct PlacedWindow {
  const wchar_t* id;
  int32_t x, y, width, height;
};

struct ScreenLayout {
  const char* what;
  POINT2 screen;
  std::vector<PlacedWindow> windows;
};

// Hand-worked from the layouts (designed for 1024 x 768, offset = the
// screen's size - 1024 x 768): a full-screen form scales by the larger of
// the two ratios to (1024 f + 1) x (768 f + 1), centred; "ALIGN_X" 50 puts
// a window at half the free width; a window without alignment or
// "IS_ABSOLUTE_X" moves by the offset, keeping its distance to the right
// edge (and the same downwards).
const std::vector<ScreenLayout>& StartUpLayouts() {
  static const std::vector<ScreenLayout> layouts = {
      {"1024 x 768",
       {1024, 768},
       {{L"FRM_KESTRANE_LOGO", 0, 0, 1025, 769},
        {L"LoginBg", 0, 0, 1025, 769},
        {L"LoginDlg", 352, 420, 320, 200},
        {L"FRM_SERVER_BG", 0, 0, 1025, 769},
        {L"FRM_SV_CH_SELECT_TITLE", 312, 40, 400, 70},
        {L"FRM_DEFAULT_REALM", 236, 112, 552, 170},
        {L"FRM_TRADE_CHANNEL_TIP", 312, 719, 400, 48},
        {L"FRM_DEFAULT_CHANNEL", 252, 290, 520, 430},
        {L"FRM_CHAR_LIST", 434, 104, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 304, 320, 160},
        {L"FRM_LOADING_IMG", 0, 0, 1025, 769},
        {L"CommonMsgBox", 312, 231, 400, 160},
        {L"OK_CANCEL_BOX", 312, 231, 400, 160}}},
      // f = 1.875; offset (896, 312).
      {"1920 x 1080",
       {1920, 1080},
       {{L"FRM_KESTRANE_LOGO", 0, -180, 1921, 1441},
        {L"LoginBg", 0, -180, 1921, 1441},
        {L"LoginDlg", 800, 651, 320, 200},
        {L"FRM_SERVER_BG", 0, -180, 1921, 1441},
        {L"FRM_SV_CH_SELECT_TITLE", 760, 40, 400, 70},
        {L"FRM_DEFAULT_REALM", 684, 112, 552, 170},
        {L"FRM_TRADE_CHANNEL_TIP", 760, 1031, 400, 48},
        {L"FRM_DEFAULT_CHANNEL", 700, 290, 520, 430},
        {L"FRM_CHAR_LIST", 972, 260, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 460, 320, 160},
        {L"FRM_LOADING_IMG", 0, -180, 1921, 1441},
        {L"CommonMsgBox", 760, 349, 400, 160},
        {L"OK_CANCEL_BOX", 760, 349, 400, 160}}},
      // f = 1.25; offset (256, 32).
      {"1280 x 800",
       {1280, 800},
       {{L"FRM_KESTRANE_LOGO", 0, -80, 1281, 961},
        {L"LoginBg", 0, -80, 1281, 961},
        {L"LoginDlg", 480, 444, 320, 200},
        {L"FRM_SERVER_BG", 0, -80, 1281, 961},
        {L"FRM_SV_CH_SELECT_TITLE", 440, 40, 400, 70},
        {L"FRM_DEFAULT_REALM", 364, 112, 552, 170},
        {L"FRM_TRADE_CHANNEL_TIP", 440, 751, 400, 48},
        {L"FRM_DEFAULT_CHANNEL", 380, 290, 520, 430},
        {L"FRM_CHAR_LIST", 588, 120, 300, 560},
        {L"FRM_BACK_IMAGE", 20, 320, 320, 160},
        {L"FRM_LOADING_IMG", 0, -80, 1281, 961},
        {L"CommonMsgBox", 440, 243, 400, 160},
        {L"OK_CANCEL_BOX", 440, 243, 400, 160}}},
  };
  return layouts;
}

// The layout files of the demo, as UIPath.xml lists them.
std::vector<std::string> DemoLayoutFiles() {
  std::vector<std::string> files;
  TiXmlDocument paths;
  if (!Kt::ParseXmlText(vtest::ReadFile(vtest::RepoPath("demo/xml/UIPath.xml")), paths) || paths.RootElement() == nullptr)
    return files;
  for (const TiXmlElement* layout = paths.RootElement()->FirstChildElement(); layout != nullptr;
       layout = layout->NextSiblingElement()) {
    if (layout->GetText() != nullptr) files.push_back(vtest::RepoPath("demo/xml/") + layout->GetText());
  }
  return files;
}

// Every element of every demo layout, each with its file; a layout that
// does not parse is a failure.
void VisitDemoLayoutElements(const std::function<void(const TiXmlElement&, const std::string&)>& visit) {
  for (const std::string& file : DemoLayoutFiles()) {
    TiXmlDocument layout;
    if (!Kt::ParseXmlText(vtest::ReadFile(file), layout) || layout.RootElement() == nullptr) {
      ADD_FAILURE() << file << " does not parse";
      continue;
    }
    std::vector<const TiXmlElement*> open = {layout.RootElement()};
    while (!open.empty()) {
      const TiXmlElement* element = open.back();
      open.pop_back();
      for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
           child = child->NextSiblingElement()) {
        open.push_back(child);
      }
      visit(*element, file);
    }
  }
}

// A window library of its own, the program's left as it was.
class DemoLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = XUI::Globals();
    Fresh();
  }
  void TearDown() override {
    manager_.reset();
    XUI::Globals() = saved_;
  }

  // A new library holding the demo's start-up layouts.
  void Fresh() {
    manager_.reset();
    XUI::Globals() = XUI::CXUI_Globals();
    manager_ = std::make_unique<XUI::CXUI_Manager>();
    // The game's own window kinds of the demo's top-level windows, which
    // the client registers, are laid out as plain forms here.
    static XUI::CXUI_Form questList;
    manager_->RegistCustomType(L"QUEST_LIST_PANNEL", questList);
    for (const char* file : {"Logo", "Login", "Realm", "Channel", "Character", "Message"}) {
      ASSERT_TRUE(manager_->Reader().ParseText(vtest::ReadFile(vtest::RepoPath("demo/xml/UI/") + file + ".xml")))
          << file;
    }
  }

  // A new library holding every layout of the demo and its skin.
  void FreshWithEveryLayout() {
    Fresh();
    for (const std::string& file : DemoLayoutFiles()) {
      ASSERT_TRUE(manager_->Reader().ParseText(vtest::ReadFile(file))) << file;
    }
    manager_->CreateConfig();
  }

  static void SetScreen(POINT2 screen) {
    XUI::Globals().screenSize = screen;
    XUI::Globals().fixedResolution = screen.x == 1024 && screen.y == 768;
  }

  static void ExpectPlaced(XUI::CXUI_Wnd* window, const PlacedWindow& placed) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Location().x, placed.x);
    EXPECT_EQ(window->Location().y, placed.y);
    EXPECT_EQ(window->Width(), placed.width);
    EXPECT_EQ(window->Height(), placed.height);
  }

  std::unique_ptr<XUI::CXUI_Manager> manager_;

 private:
  XUI::CXUI_Globals saved_;
};

TEST_F(DemoLayoutTest, TheStartUpWindowsAreMadeForTheScreen) {
  for (const ScreenLayout& layout : StartUpLayouts()) {
    SCOPED_TRACE(layout.what);
    Fresh();
    SetScreen(layout.screen);
    for (const PlacedWindow& placed : layout.windows) {
      SCOPED_TRACE(std::string(placed.id, placed.id + std::wcslen(placed.id)));
      ExpectPlaced(manager_->Activate(placed.id, false, L""), placed);
    }
    // The loading text, centred on its box's left edge, stands in the
    // middle of the screen however the picture is scaled.
    const XUI::CXUI_Wnd* text = manager_->FindActive(L"FRM_LOADING_IMG")->GetControl(L"FRM_LOADING_TEXT");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TotalLocation().x, layout.screen.x / 2);
  }
}

// Escape closes the top window: the front of the open windows, where a
// window opened last stands among those of its priority. So every window
// that Escape closes stands at least at the feature windows' priority
// (20), or one opened after another would stay behind it.
TEST(DemoEscapeOrderTest, EveryWindowThatEscapeClosesStandsAmongTheFeatureWindows) {
  size_t closing = 0;
  for (const std::string& file : DemoLayoutFiles()) {
    TiXmlDocument layout;
    ASSERT_TRUE(Kt::ParseXmlText(vtest::ReadFile(file), layout) && layout.RootElement() != nullptr) << file;
    for (const TiXmlElement* window = layout.RootElement()->FirstChildElement(); window != nullptr;
         window = window->NextSiblingElement()) {
      bool escape = false;
      for (const TiXmlElement* script = window->FirstChildElement("SCRIPT"); script != nullptr;
           script = script->NextSiblingElement("SCRIPT")) {
        escape = escape || (script->Attribute("ID") != nullptr && std::string(script->Attribute("ID")) == "1");
      }
      if (!escape) continue;
      ++closing;
      int priority = 0;
      window->QueryIntAttribute("PRIORITY", &priority);
      EXPECT_GE(priority, 20) << file << ": " << window->Attribute("ID");
    }
  }
  EXPECT_GT(closing, 100u);
}

// The windows open at 1024 x 768 when the player picks another size.
TEST_F(DemoLayoutTest, TheOpenStartUpWindowsFollowTheScreen) {
  for (const ScreenLayout& layout : StartUpLayouts()) {
    SCOPED_TRACE(layout.what);
    Fresh();
    SetScreen(POINT2(1024, 768));
    for (const PlacedWindow& placed : layout.windows) ASSERT_NE(manager_->Activate(placed.id, false, L""), nullptr);
    SetScreen(layout.screen);
    manager_->RelocateForScreen(POINT2(layout.screen.x - 1024, layout.screen.y - 768));
    for (const PlacedWindow& placed : layout.windows) {
      SCOPED_TRACE(std::string(placed.id, placed.id + std::wcslen(placed.id)));
      ExpectPlaced(manager_->FindActive(placed.id), placed);
    }
  }
}

// The emoticon window as its code finds it: the four page buttons by their
// build index, 54 apart; the page's 24 slots, six a row 34 apart and four
// rows 32 apart below the name line; the hidden highlight; the sub-type
// drop-down's list.
TEST_F(DemoLayoutTest, TheEmoticonWindowHoldsItsPagesSlotsAndDropDown) {
  ASSERT_TRUE(manager_->Reader().ParseText(vtest::ReadFile(vtest::RepoPath("demo/xml/UI/Emoticon.xml"))));
  SetScreen({1024, 768});
  XUI::CXUI_Wnd* window = manager_->Activate(L"FRM_NOVEL_ACTION", false, L"");
  ASSERT_NE(window, nullptr);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_NOVEL_TYPE" + std::to_wstring(n)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->BuildIndex(), n);
    EXPECT_EQ(button->Location().x, 8 + 54 * n);
    EXPECT_EQ(button->Location().y, 8);
  }
  XUI::CXUI_Wnd* page = window->GetControl(L"FRM_SUB_NOVEL");
  ASSERT_NE(page, nullptr);
  for (int n = 0; n < 24; ++n) {
    SCOPED_TRACE(n);
    const XUI::CXUI_Wnd* slot = page->GetControl(L"FRM_ICON" + std::to_wstring(n));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Location().x, 34 * (n % 6));
    EXPECT_EQ(slot->Location().y, 24 + 32 * (n / 6));
  }
  EXPECT_EQ(page->GetControl(L"FRM_ICON24"), nullptr);
  EXPECT_NE(page->GetControl(L"FRM_SUB_TYPE_TEXT"), nullptr);
  EXPECT_NE(page->GetControl(L"FRM_DROP_SUB_TYPE"), nullptr);
  const XUI::CXUI_Wnd* cursor = page->GetControl(L"IMG_CURSOR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_FALSE(cursor->VIsVisible());
  XUI::CXUI_Wnd* drop = manager_->Activate(L"FRM_EMOTI_SUB_TYPE_DROP", false, L"");
  ASSERT_NE(drop, nullptr);
  EXPECT_NE(dynamic_cast<XUI::CXUI_List*>(drop->GetControl(L"LST_DROP")), nullptr);
}

// The screens a player may open the client on; the layouts are designed at
// 1024 x 768.
const POINT2 kDemoScreens[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1440}};

// A top-level window of a layout file that the library places: one with a
// place of its own (X or Y), not a full-screen form (it covers the screen)
// nor a 1024 x 768 frame of a result screen's pieces.
struct LaidOutWindow {
  std::wstring id;
  std::string file;
};

std::vector<LaidOutWindow> PlacedTopLevelWindows() {
  std::vector<LaidOutWindow> windows;
  for (const std::string& file : DemoLayoutFiles()) {
    TiXmlDocument layout;
    if (!Kt::ParseXmlText(vtest::ReadFile(file), layout) || layout.RootElement() == nullptr) continue;
    for (const TiXmlElement* element = layout.RootElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
      const std::string tag = element->Value();
      int width = 0, height = 0;
      element->QueryIntAttribute("W", &width);
      element->QueryIntAttribute("H", &height);
      if (tag == "FULL_FORM" || tag == "CONFIG" || element->Attribute("ID") == nullptr) continue;
      if (element->Attribute("X") == nullptr && element->Attribute("Y") == nullptr) continue;
      if (width >= 1024 && height >= 768) continue;
      windows.push_back({UNI(element->Attribute("ID")), file});
    }
  }
  return windows;
}

// Where a window belongs on a screen along one axis, from its place at
// 1024 x 768: its share of the free space when it is aligned, the same
// place when it keeps to the left or top edge (IS_ABSOLUTE), otherwise the
// same distance to the right or bottom edge.
// The window's far edge is then held on the screen's last pixel: a window
// flush with the right or bottom edge stands one pixel short of it.
int32_t AnchoredPlace(int32_t align, bool absolute, int32_t designed, int32_t designedScreen, int32_t screen,
                      int32_t size) {
  const int32_t place = align >= 0 ? align * (screen - size) / 100
                                   : (absolute ? designed : designed + screen - designedScreen);
  return std::min(place, screen - 1 - size);
}

// Each window stands inside each screen where its layout says it belongs:
// none leans on the library pushing it back inside (a window whose place
// lies below a low screen would be pushed to its edge and lose its
// distance to the bottom).
TEST_F(DemoLayoutTest, EveryWindowOfTheDemoStandsInsideEveryScreenWhereItBelongs) {
  const std::vector<LaidOutWindow> windows = PlacedTopLevelWindows();
  ASSERT_GT(windows.size(), 150u);
  FreshWithEveryLayout();
  SetScreen({1024, 768});
  std::vector<POINT2> designed;
  for (const LaidOutWindow& placed : windows) {
    XUI::CXUI_Wnd* window = manager_->Activate(placed.id, false, L"");
    ASSERT_NE(window, nullptr) << MB(placed.id) << " of " << placed.file;
    designed.push_back(POINT2(window->Location().x, window->Location().y));
  }
  for (const POINT2 screen : kDemoScreens) {
    SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
    FreshWithEveryLayout();
    SetScreen(screen);
    for (size_t i = 0; i < windows.size(); ++i) {
      XUI::CXUI_Wnd* window = manager_->Activate(windows[i].id, false, L"");
      ASSERT_NE(window, nullptr);
      SCOPED_TRACE(MB(windows[i].id) + " of " + windows[i].file);
      const POINT3INT at = window->Location();
      EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + window->Width() <= screen.x && at.y + window->Height() <= screen.y)
          << at.x << ", " << at.y << ", " << window->Width() << " x " << window->Height();
      EXPECT_EQ(at.x, AnchoredPlace(window->AlignX(), window->IsAbsoluteX(), designed[i].x, 1024, screen.x,
                                    window->Width()));
      EXPECT_EQ(at.y, AnchoredPlace(window->AlignY(), window->IsAbsoluteY(), designed[i].y, 768, screen.y,
                                    window->Height()));
    }
  }
}

// Where the map's windows stand, worked out from their layouts: the
// minimap flush with the right edge (ALIGN_X 100) 8 below the top
// (IS_ABSOLUTE_Y); the three chat windows 8 from the left edge (IS_ABSOLUTE_X),
// the system list above the chat list at their distance from the bottom (no
// ALIGN_Y: moved by the height beyond 768) and the chat bar, 38 high with
// its margin, flush with the bottom (ALIGN_Y 100); the bag at its distance
// from the right edge, 240 down; the character window 20 from the left,
// 130 down; the experience bar 440 x 12 at its distance of 8 from the right
// edge (no ALIGN_X: moved by the width beyond 1024), flush with the bottom
// (ALIGN_Y 100); the hit-point gauge, 224 x 34, and under it the
// effect-time list, 300 x 20, kept to the top left corner at (8, 8) and
// (8, 48) (IS_ABSOLUTE_X and IS_ABSOLUTE_Y). A window flush with the right
// or bottom edge ends one pixel short of it: the library holds its far
// corner on the last pixel.
struct MapWindowPlaces {
  POINT2 screen;
  POINT2 miniMap, systemChat, chat, chatBar, bag, character, expBar, hpBar, effectTime;
};

const MapWindowPlaces kMapWindowPlaces[] = {
    {{1024, 768}, {831, 8}, {8, 420}, {8, 540}, {8, 729}, {760, 240}, {20, 130}, {576, 755}, {8, 8}, {8, 48}},
    {{1280, 720}, {1087, 8}, {8, 372}, {8, 492}, {8, 681}, {1016, 240}, {20, 130}, {832, 707}, {8, 8}, {8, 48}},
    {{1920, 1080}, {1727, 8}, {8, 732}, {8, 852}, {8, 1041}, {1656, 240}, {20, 130}, {1472, 1067}, {8, 8}, {8, 48}},
    {{2560, 1440}, {2367, 8}, {8, 1092}, {8, 1212}, {8, 1401}, {2296, 240}, {20, 130}, {2112, 1427}, {8, 8}, {8, 48}},
};

TEST_F(DemoLayoutTest, TheMapsWindowsKeepToTheirCornersAndEdges) {
  for (const MapWindowPlaces& places : kMapWindowPlaces) {
    SCOPED_TRACE(std::to_string(places.screen.x) + " x " + std::to_string(places.screen.y));
    FreshWithEveryLayout();
    SetScreen(places.screen);
    const std::pair<const wchar_t*, POINT2> expected[] = {
        {L"MiniMap", places.miniMap}, {L"SysChatOut", places.systemChat}, {L"ChatOut", places.chat},
        {L"ChatBar", places.chatBar}, {L"Inv", places.bag},             {L"CharInfo", places.character},
        {L"FRM_EXP_BAR", places.expBar},   {L"FRM_HP_BAR", places.hpBar},    {L"LST_EFFECT_TIME", places.effectTime}};
    std::vector<XUI::CXUI_Wnd*> shown;
    for (const auto& [id, at] : expected) {
      XUI::CXUI_Wnd* window = manager_->Activate(id, false, L"");
      ASSERT_NE(window, nullptr) << MB(id);
      EXPECT_EQ(window->Location().x, at.x) << MB(id);
      EXPECT_EQ(window->Location().y, at.y) << MB(id);
      shown.push_back(window);
    }
    // None of them covers another: the system lines stay readable above
    // the chat's.
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const POINT3INT a = shown[i]->Location(), b = shown[j]->Location();
        const bool apart = a.x + shown[i]->Width() <= b.x || b.x + shown[j]->Width() <= a.x ||
                           a.y + shown[i]->Height() <= b.y || b.y + shown[j]->Height() <= a.y;
        EXPECT_TRUE(apart) << MB(shown[i]->ID()) << " and " << MB(shown[j]->ID());
      }
    }
  }
}

// The realm and channel steps on the lowest screen: the realm list (the
// code keeps six 92-wide items, 552, and puts the row 7 left of the list)
// ends above the channel window, which ends one pixel short of the bottom
// edge (its far corner held on the last row); its centred Back
// button (552 / 2 - 55) and the Select button stand apart, both inside the
// frame, and so does the row.
TEST_F(DemoLayoutTest, TheRealmListItsButtonsAndTheChannelsFitALowScreen) {
  FreshWithEveryLayout();
  SetScreen({1280, 720});
  XUI::CXUI_Wnd* realms = manager_->Activate(L"FRM_DEFAULT_REALM", false, L"");
  XUI::CXUI_Wnd* channels = manager_->Activate(L"FRM_DEFAULT_CHANNEL", false, L"");
  ASSERT_NE(realms, nullptr);
  ASSERT_NE(channels, nullptr);
  EXPECT_EQ(realms->Width(), 552);
  EXPECT_LE(realms->Location().y + realms->Height(), channels->Location().y);
  EXPECT_EQ(channels->Location().y + channels->Height(), 719);
  XUI::CXUI_Wnd* frame = realms->GetControl(L"FRM_BACKGROUND");
  XUI::CXUI_Wnd* select = realms->GetControl(L"BTN_SELECT");
  XUI::CXUI_Wnd* back = realms->GetControl(L"BTN_BACK");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(select, nullptr);
  ASSERT_NE(back, nullptr);
  const int32_t backLeft = 552 / 2 - back->Width() / 2;
  EXPECT_EQ(back->Location().x, backLeft);
  EXPECT_TRUE(select->Location().x >= backLeft + back->Width() || select->Location().x + select->Width() <= backLeft);
  const int32_t frameLeft = frame->Location().x, frameRight = frameLeft + frame->Width();
  for (const std::pair<int32_t, int32_t>& span : {std::make_pair(-7, 552 - 7), std::make_pair(backLeft, backLeft + 110),
                                                  std::make_pair(select->Location().x, select->Location().x + 110)}) {
    EXPECT_LE(frameLeft, span.first);
    EXPECT_GE(frameRight, span.second);
  }
}

// A channel's load, "100 Players Online" at its longest, fits its state
// box in the demo's text font (DejaVu Sans, 12 pixels), so it never wraps
// onto the next row.
TEST_F(DemoLayoutTest, AChannelsLoadStaysOnOneRow) {
  FreshWithEveryLayout();
  SetScreen({1024, 768});
  XUI::CXUI_Wnd* channels = manager_->Activate(L"FRM_DEFAULT_CHANNEL", false, L"");
  ASSERT_NE(channels, nullptr);
  XUI::CXUI_Wnd* item = channels->GetControl(L"FRM_CHANNEL_ITEM0");
  ASSERT_NE(item, nullptr);
  XUI::CXUI_Wnd* state = item->GetControl(L"FRM_CHANNEL_STATE");
  XUI::CXUI_Wnd* level = item->GetControl(L"FRM_CHANNEL_LEVEL");
  ASSERT_NE(state, nullptr);
  ASSERT_NE(level, nullptr);
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, (std::string(VAELORN_RUN_DIR) + "/Font/DejaVuSans.ttf").c_str(), 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, 12);
  int32_t width = 0;
  for (const char c : std::string("100 Players Online")) {
    ASSERT_EQ(FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_DEFAULT), 0);
    width += static_cast<int32_t>(face->glyph->advance.x >> 6);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  EXPECT_LE(width, state->Width());
  EXPECT_LE(state->Location().x + state->Width(), level->Location().x) << "the level beside it";
  EXPECT_LE(level->Location().x + level->Width(), item->Width());
  EXPECT_LE(item->Location().x + item->Width(), channels->Width());
}

// The look of a texture source of the demo: its size, and whether it is
// one colour all over (a single fill), which drawn larger than itself
// tiles into the same colour.
struct DemoTextureLook {
  int width = 0, height = 0;
  bool oneColour = false;
};

std::map<std::string, DemoTextureLook> DemoTextureLooks() {
  std::map<std::string, DemoTextureLook> looks;
  const std::string data = vtest::RepoPath("demo/data");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    const std::string path = entry.path().string();
    if (entry.path().extension() != ".tex") continue;
    DemoTextureLook look;
    int commands = 0, fills = 0;
    std::istringstream lines(vtest::ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string command;
      if (!(words >> command) || command[0] == '#') continue;
      if (command == "size") {
        words >> look.width >> look.height;
      } else {
        ++commands;
        fills += command == "fill" ? 1 : 0;
      }
    }
    look.oneColour = commands == 1 && fills == 1;
    // "../Data/6_UI/Login/Edit.dds" names the source demo/data/6_UI/Login/Edit.dds.tex.
    std::string name = "../Data" + path.substr(data.size(), path.size() - data.size() - 4);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    looks[name] = look;
  }
  return looks;
}

// Every window background of the demo fills its window: an image is drawn
// at its image size (IMG_W x IMG_H, one cell of U x V), so that size is the
// window's, and the texture is either that size or one colour, which tiles
// to any size; frames of any size are static forms drawn in nine pieces
// from a style of the skin. Buttons draw one state cell of their own image
// the same way.
TEST_F(DemoLayoutTest, EveryBackgroundIsDrawnAtItsWindowsSize) {
  const std::map<std::string, DemoTextureLook> looks = DemoTextureLooks();
  ASSERT_GT(looks.size(), 100u);
  FreshWithEveryLayout();
  const XUI::CXUI_Config* skin = XUI::Globals().config;
  ASSERT_NE(skin, nullptr) << "the demo's skin (UI/Skin.xml)";
  int checked = 0;
  VisitDemoLayoutElements([&](const TiXmlElement& element, const std::string& file) {
    const std::string id = element.Attribute("ID") != nullptr ? element.Attribute("ID") : "";
    const std::string tag = element.Value();
    int width = 0, height = 0, columns = 1, rows = 1, style = 0;
    element.QueryIntAttribute("W", &width);
    element.QueryIntAttribute("H", &height);
    element.QueryIntAttribute("U", &columns);
    element.QueryIntAttribute("V", &rows);
    if (tag == "STATIC_FORM") {
      element.QueryIntAttribute("STATIC_NUM", &style);
      std::wstring body;
      EXPECT_TRUE(skin->GetStyleValue(style, 1, body)) << id << " of " << file << ": style " << style;
      ++checked;
      return;
    }
    const bool button = element.Attribute("BTN_IMG") != nullptr;
    const char* image = element.Attribute(button ? "BTN_IMG" : "IMG");
    if (image == nullptr || tag == "CHECK_BUTTON" || width == 0) return;
    int imageWidth = 0, imageHeight = 0;
    element.QueryIntAttribute(button ? "BTN_IMG_W" : "IMG_W", &imageWidth);
    element.QueryIntAttribute(button ? "BTN_IMG_H" : "IMG_H", &imageHeight);
    if (button) rows = 4;
    SCOPED_TRACE(id + " of " + file);
    EXPECT_EQ(imageWidth / columns, width);
    EXPECT_EQ(imageHeight / rows, height);
    std::string name = image;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto look = looks.find(name);
    ASSERT_NE(look, looks.end()) << image;
    EXPECT_TRUE(look->second.oneColour || (look->second.width == imageWidth && look->second.height == imageHeight))
        << image << " is " << look->second.width << " x " << look->second.height;
    ++checked;
  });
  EXPECT_GT(checked, 400);
}

// Every edit of the demo says what it shows while empty (EDIT_PREVIEW): a
// text of the interface text table, or 0 for nothing; without it the
// library shows its own "PreviewText".
TEST(DemoEditPreviewTest, EveryEditShowsItsPlaceholderOrNothingWhileEmpty) {
  TiXmlDocument table;
  ASSERT_TRUE(Kt::ParseXmlText(vtest::ReadFile(vtest::RepoPath("demo/xml/TextTable.xml")), table));
  std::set<int> texts;
  for (const TiXmlElement* text = table.RootElement()->FirstChildElement("TEXT"); text != nullptr;
       text = text->NextSiblingElement("TEXT")) {
    int number = 0;
    if (text->QueryIntAttribute("ID", &number) == TIXML_SUCCESS) texts.insert(number);
  }
  int edits = 0;
  VisitDemoLayoutElements([&](const TiXmlElement& element, const std::string& file) {
    if (std::string(element.Value()) != "EDIT") return;
    ++edits;
    int preview = -1;
    EXPECT_EQ(element.QueryIntAttribute("EDIT_PREVIEW", &preview), TIXML_SUCCESS)
        << element.Attribute("ID") << " of " << file;
    EXPECT_TRUE(preview == 0 || texts.count(preview) == 1)
        << element.Attribute("ID") << " of " << file << ": text " << preview;
  });
  EXPECT_GT(edits, 10);
}

// Hand-made layouts, each with the controls that stick out of an ancestor.
struct ReachCase {
  const char* what;
  const char* layout;
  std::vector<std::string> found;  // "control path > ancestor"
};

const ReachCase kReachCases[] = {
    {"a button past its form's right edge",
     R"(<XUI><FORM ID="W" W="100" H="100"><FORM ID="F" X="10" Y="10" W="40" H="40">
          <BUTTON ID="B" X="30" Y="0" W="16" H="16"/></FORM></FORM></XUI>)",
     {"W / F / B > F"}},
    {"a button inside a form that sticks out of its window",
     R"(<XUI><FORM ID="W" W="100" H="100"><FORM ID="F" X="0" Y="80" W="40" H="40">
          <BUTTON ID="B" X="0" Y="10" W="16" H="16"/></FORM></FORM></XUI>)",
     {"W / F / B > W"}},
    {"controls inside every ancestor, and a scriptless form outside",
     R"(<XUI><FORM ID="W" W="100" H="100"><FORM ID="F" X="60" Y="60" W="40" H="40">
          <CHECK_BUTTON ID="C" X="24" Y="24" W="16" H="16"/><EDIT ID="E" X="0" Y="0" W="40" H="20"/></FORM>
          <FORM ID="T" X="90" Y="0" W="40" H="20"/></FORM></XUI>)",
     {}},
    {"a form with a press script outside, one keeping its whole rectangle",
     R"(<XUI><FORM ID="W" W="100" H="100">
          <FORM ID="P" X="90" Y="0" W="40" H="20"><SCRIPT ID="ON_R_BTN_UP">x()</SCRIPT></FORM>
          <BUTTON ID="I" X="90" Y="0" W="40" H="20" IGNORE_PARENT_RECT="1"/></FORM></XUI>)",
     {"W / P > W"}},
    {"a parent sized at run time is skipped, its ancestors are not",
     R"(<XUI><FORM ID="W" W="100" H="100"><FORM ID="F" X="10" Y="10">
          <BUTTON ID="A" X="50" Y="50" W="30" H="30"/><BUTTON ID="B" X="80" Y="0" W="16" H="16"/></FORM></FORM></XUI>)",
     {"W / F / B > W"}},
    {"aligned in its parent, not at its X",
     R"(<XUI><FORM ID="W" W="100" H="100"><BUTTON ID="R" X="500" Y="0" W="20" H="20" ALIGN_X="100"/>
          <FORM ID="F" X="0" Y="0"><BUTTON ID="U" X="0" Y="0" W="20" H="20" ALIGN_X="100"/></FORM>
          <BUTTON ID="D" X="0" Y="90" W="20" H="20" ALIGN_X="50"/></FORM></XUI>)",
     {"W / D > W"}},
    {"a builder's last copy past its parent",
     R"(<XUI><FORM ID="W" W="100" H="70"><FORM ID="ROW" W="100" H="30"><BUTTON ID="B" X="0" Y="0" W="20" H="30"/></FORM>
          <BUILD ID="BLD" X="0" Y="10" TARGET_ID="ROW" START_INDEX="1" X_COUNT="1" Y_COUNT="2" Y_GAB="35"/></FORM></XUI>)",
     {"W / ROW2 / B > W"}},
    {"a list's item wider than the list, its template a window of its own",
     R"(<XUI><FORM ID="W" W="200" H="100"><LIST ID="L" X="0" Y="0" W="100" H="40" ELEMENT_ID="ITEM"/></FORM>
          <FORM ID="ITEM" W="120" H="20"><BUTTON ID="B" X="90" Y="0" W="20" H="20"/></FORM></XUI>)",
     {"W / L / ITEM / B > L"}},
};

TEST(DemoLayoutReachTest, TheWalkFindsEachControlOutsideAnAncestor) {
  for (const ReachCase& c : kReachCases) {
    SCOPED_TRACE(c.what);
    ReachWalk walk({{"case.xml", c.layout}});
    std::vector<std::string> found;
    for (const UnreachableControl& control : walk.Walk()) found.push_back(control.control + " > " + control.ancestor);
    EXPECT_EQ(found, c.found);
  }
}

// Every control of the demo that a person clicks can be clicked all over.
TEST(DemoLayoutReachTest, EveryControlOfTheDemoLiesInsideItsAncestors) {
  std::vector<std::pair<std::string, std::string>> layouts;
  const std::string root = vtest::RepoPath("demo/xml/");
  for (const std::string& file : DemoLayoutFiles()) layouts.emplace_back(file.substr(root.size()), vtest::ReadFile(file));
  ReachWalk walk(layouts);
  for (const UnreachableControl& c : walk.Walk()) {
    ADD_FAILURE() << c.file << ": " << c.control << " at (" << c.box.left << ", " << c.box.top << ") - (" << c.box.right
                  << ", " << c.box.bottom << ") lies outside " << c.ancestor << " (0, 0) - (" << c.ancestorWidth << ", "
                  << c.ancestorHeight << ")";
  }
  EXPECT_GT(walk.Controls(), 300);
}

}  // namespace
}  // namespace demodata
