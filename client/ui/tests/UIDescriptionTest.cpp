/*
 * Feeds user interface descriptions to a QdUIScene and checks what they set up: fonts, key slots,
 * opened windows, loading images and mouse settings. The first description also runs the set-up,
 * which needs the application's handles and reads the layout files listed in UIPath.xml; later
 * ones on the same scene skip it. WriteXml supplies those files, so it must come before the
 * ParseUI that reads them. Results land partly in the scene and partly in program-wide state such
 * as XUI::Globals, the window and font managers, the registry and the list of shown message boxes.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <list>
#include <string>

#include "client/ui/tests/UISceneFixture.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Registry.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

class UIDescriptionTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // Registry values and shown message boxes outlive a test, so both are emptied first; otherwise
    // mouse settings or message counts would carry over from an earlier test.
    win32::RegistryKey::DeleteKey(L"Control Panel\\Mouse");
    win32::MessageBox::ClearShown();
  }
  void TearDown() override {
    win32::RegistryKey::DeleteKey(L"Control Panel\\Mouse");
    UISceneTest::TearDown();
  }
  static std::string Font(const std::string& name, const std::string& children) {
    return "<UI><FONT NAME=\"" + name + "\">" + children + "</FONT></UI>";
  }
  // One face of a font. The regions are a list separated by slashes, and the font file is the same
  // for each face, so a test tells faces apart by size and style.
  static std::string Face(const std::string& regions, int size, const std::string& style) {
    return "<F SERVICE_REGION=\"" + regions + "\" SIZE=\"" + std::to_string(size) + "\" STYLE=\"" + style +
           "\">/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf</F>";
  }
  static XUI::CXUI_Font* Named(const std::string& name) {
    // Widens the name character by character, which is right only for plain ASCII names such as
    // those used here.
    return XUI::CXUI_FontManager::Instance().GetFont(std::wstring(name.begin(), name.end()));
  }
};

TEST_F(UIDescriptionTest, TheFontOfTheClientsRegionBeatsTheDefaultOne) {
  XUI::Globals().serviceRegion = L"EUROPE";
  struct Case {
    const char* name;
    std::string children;
    int32_t pixels, style;
  };
  // The last two values are the expected pixels and style flags: 1 for bold, 2 for italic, 0 for
  // neither. A face that lists the client's region wins whether it stands before or after the
  // default one, and "JAPAN/EUROPE" counts as a match for EUROPE.
  const Case cases[] = {
      {"exact after default", Face("DEFAULT", 11, "BOLD") + Face("JAPAN/EUROPE", 14, "ITALIC"), 14, 2},
      {"exact before default", Face("EUROPE", 13, "NONE") + Face("DEFAULT", 11, "BOLD"), 13, 0},
      {"default only", Face("DEFAULT", 11, "BOLD") + Face("JAPAN", 14, "ITALIC"), 11, 1},
      {"underline is no style of its own", Face("EUROPE", 12, "FS_UNDERLINE"), 12, 0},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a font name of its own, so Named cannot return the font of the case before.
    const std::string name = "Chat" + std::to_string(++number);
    ASSERT_TRUE(ParseUI(Font(name, c.children)));
    ASSERT_NE(Named(name), nullptr);
    EXPECT_EQ(Named(name)->PixelHeight(), c.pixels);
    EXPECT_EQ(Named(name)->StyleFlags(), c.style);
  }
}

TEST_F(UIDescriptionTest, FontsWithoutRegionsOrFacesAreReported) {
  // A list of nothing but slashes names no region, and the whole description fails. The second
  // font has a region, only not the client's and no default: that is reported too, but the
  // description succeeds and no font is made.
  EXPECT_FALSE(ParseUI(Font("Chat", "<F SERVICE_REGION=\"//\" SIZE=\"12\">x</F>")));
  ASSERT_EQ(win32::MessageBox::Shown().size(), 1u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].text, L"Cant find any font:\"Chat\"");
  // Cleared so that the count of one below belongs to the second description alone.
  win32::MessageBox::ClearShown();
  EXPECT_TRUE(ParseUI(Font("Chat", Face("JAPAN", 12, "NONE"))));
  ASSERT_EQ(win32::MessageBox::Shown().size(), 1u);
  EXPECT_EQ(win32::MessageBox::Shown()[0].text, L"Can't find 'Chat' Default Font :");
  EXPECT_EQ(Named("Chat"), nullptr);
}

TEST_F(UIDescriptionTest, KeySlotsKeepTheFirstScriptOfAKey) {
  ASSERT_TRUE(ParseUI(R"(<UI><INPUT>
      <SLOT NAME="a" KEY="100001" SCRIPT="First"/>
      <SLOT KEY="100001" SCRIPT="Second"/>
      <SLOT KEY="0" SCRIPT="Zero"/>
      <SLOT KEY="100002"/>
      <KEY KEY="100003" SCRIPT="WrongTag"/>
    </INPUT></UI>)"));
  // The whole map is compared, so it also proves what was left out: the second script of a key,
  // key 0, a slot without a script and an element that is not a SLOT.
  EXPECT_EQ(scene_->SlotScripts(), (std::map<int32_t, std::string>{{100001, "First"}}));
}

TEST_F(UIDescriptionTest, ASecondDescriptionClosesWindowsWithoutSettingUpAgain) {
  WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
  WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_A" W="10" H="10"/><FORM ID="FRM_B" W="10" H="10"/></XUI>)");
  // NAME opens a window normally and NAME_MODAL opens it as modal.
  ASSERT_TRUE(ParseUI(R"(<UI ID="Main"><INTERFACE NAME="FRM_A" NAME_MODAL="FRM_B"/></UI>)"));
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  ASSERT_NE(manager.FindActive(L"FRM_A"), nullptr);
  EXPECT_TRUE(manager.FindActive(L"FRM_B")->IsModal());
  EXPECT_EQ(scene_->GetID(), "Main");
  // The layouts are not read again: the path file is gone.
  WriteXml("UIPath.xml", "not xml");
  ASSERT_TRUE(ParseUI("<UI/>"));
  // A closed window may be gone from the active ones or merely invisible; either will do.
  EXPECT_TRUE(manager.FindActive(L"FRM_A") == nullptr || !manager.FindActive(L"FRM_A")->VIsVisible());
}

TEST_F(UIDescriptionTest, SiblingsOfAUIElementWithChildrenAreNotRead) {
  ASSERT_TRUE(ParseUI(R"(<UI><INPUT><SLOT KEY="100005" SCRIPT="In"/></INPUT></UI>)"));
  TiXmlDocument document;
  // The document has two top-level elements. Since UI has a child, reading goes down into it and
  // does not continue with the INPUT beside it, so key 100006 gets no script.
  document.Parse(R"(<UI><LOCAL/></UI><INPUT><SLOT KEY="100006" SCRIPT="Out"/></INPUT>)");
  ASSERT_TRUE(scene_->ParseXml(document.FirstChild(), nullptr, false));
  EXPECT_EQ(scene_->SlotScripts().count(100006), 0u);
}

// The library is given the application's own window: its IME windows hang
// off it.
TEST_F(UIDescriptionTest, TheWindowLibraryTakesTheApplicationsWindow) {
  ASSERT_TRUE(ParseUI("<UI/>"));
  EXPECT_EQ(XUI::Globals().gameWindow, services_.mainWindow);
}

TEST_F(UIDescriptionTest, WithoutTheApplicationsHandlesTheSetUpFails) {
  struct Case {
    bool window, instance;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.window);
    services_.mainWindow = c.window ? &services_.mainWindow : nullptr;
    services_.moduleInstance = c.instance ? &services_.moduleInstance : nullptr;
    // The set-up runs once for a scene, so each case needs a new one; it also has to be given the
    // services and the XML source again before parsing.
    scene_ = std::make_unique<QdUIScene>();
    scene_->SetServices(&services_);
    scene_->SetXmlSource(xml_.get());
    EXPECT_FALSE(ParseUI("<UI/>"));
  }
}

TEST_F(UIDescriptionTest, AMissingUIPathFailsTheSetUp) {
  // A lone "<" is no XML document, so the list of layouts cannot be read.
  WriteXml("UIPath.xml", "<");
  EXPECT_FALSE(ParseUI("<UI/>"));
}

TEST_F(UIDescriptionTest, MouseSettingsComeFromTheRegistryWhenItHasThem) {
  const std::wstring key = L"Control Panel\\Mouse";
  // The double-click time is stored as a number, the other settings as strings. The width counts
  // only together with a height; alone it leaves the distance at 2.
  win32::RegistryKey::SetValue(key, {L"DoubleClickSpeed", win32::REG_DWORD, L"", 350});
  win32::RegistryKey::SetValue(key, {L"DoubleClickWidth", win32::REG_SZ, L"7", 0});
  win32::RegistryKey::SetValue(key, {L"MouseSensitivity", win32::REG_SZ, L"14", 0});
  ASSERT_TRUE(ParseUI("<UI/>"));
  EXPECT_EQ(XUI::Globals().doubleClickTime, 350u);
  EXPECT_EQ(XUI::Globals().doubleClickDistance.x, 2) << "no height: the range stays";
  EXPECT_EQ(XUI::Globals().mouseSensitivity, 14);
}

TEST_F(UIDescriptionTest, MouseSettingsStayWithoutTheKeyAndAHalvedRangeWithBoth) {
  ASSERT_TRUE(ParseUI("<UI/>"));
  EXPECT_EQ(XUI::Globals().doubleClickTime, 500u);
  EXPECT_EQ(XUI::Globals().mouseSensitivity, 10);

  uitest::RecordingServices services;
  // The fixture's scene has done its set-up by now, before the registry key existed, so a second
  // scene is needed to read the values.
  QdUIScene second;
  second.SetServices(&services);
  second.SetXmlSource(xml_.get());
  const std::wstring key = L"Control Panel\\Mouse";
  win32::RegistryKey::SetValue(key, {L"DoubleClickWidth", win32::REG_SZ, L"7", 0});
  win32::RegistryKey::SetValue(key, {L"DoubleClickHeight", win32::REG_SZ, L"5", 0});
  TiXmlDocument document;
  document.Parse("<UI/>");
  ASSERT_TRUE(second.ParseXml(document.FirstChild(), nullptr, false));
  // Both values are halved as integers: 7 gives 3 and 5 gives 2.
  EXPECT_EQ(XUI::Globals().doubleClickDistance.x, 3);
  EXPECT_EQ(XUI::Globals().doubleClickDistance.y, 2);
  EXPECT_EQ(XUI::Globals().mouseSensitivity, 10) << "no sensitivity value: 10";
}

TEST_F(UIDescriptionTest, LoadingImagesAreFiledByTypeAndFoundInOrder) {
  // TYPE chooses the list an image is filed in and ID its key there. ID 0 is refused for type 1
  // though accepted for type 0, the first of two equal IDs stays, and an unknown type is dropped.
  WriteXml("Loading.xml", R"(<IMAGE_LINK>
      <ITEM TYPE="0" ID="265">KIND9</ITEM>
      <ITEM TYPE="0" ID="5">KIND5</ITEM>
      <ITEM TYPE="0" ID="2">KIND2</ITEM>
      <ITEM TYPE="0" ID="0">KIND0</ITEM>
      <ITEM TYPE="1" ID="0">REFUSED</ITEM>
      <ITEM TYPE="1" ID="77">FIRST77</ITEM>
      <ITEM TYPE="1" ID="77">FIRST77_AGAIN</ITEM>
      <ITEM TYPE="2" ID="8">SECOND8</ITEM>
      <ITEM TYPE="3" ID="4">THIRD4</ITEM>
      <ITEM TYPE="7" ID="1">UNKNOWN_TYPE</ITEM>
    </IMAGE_LINK>)");
  WriteXml("Missions.xml", R"(<MISSION_IMG><MISSION ID="12" PATH="m12"/><MISSION ID="12" PATH="again"/></MISSION_IMG>)");
  ASSERT_TRUE(ParseUI("<UI><LOADING_IMAGE_LINK>Loading.xml</LOADING_IMAGE_LINK>"
                      "<MISSION_INFO>Missions.xml</MISSION_INFO></UI>"));
  struct Case {
    int32_t first, kind, second;
    bool kind9;
    int32_t third;
    const char* image;
  };
  // The values are the arguments in order, then the image expected. The second ID goes before the
  // kind9 flag, and the flag before the plain kind. The third ID goes before the first one, but
  // counts only when a first ID is given: with 0 and 4 the kind decides. Kind code 35 stands for
  // loading kind 5 and so finds KIND5; 999 matches nothing special and ends at KIND0.
  const Case cases[] = {
      {0, 35, 8, true, 0, "SECOND8"},  {0, 35, 0, true, 0, "KIND9"},    {77, 35, 0, false, 4, "THIRD4"},
      {77, 35, 0, false, 0, "FIRST77"}, {0, 35, 0, false, 4, "KIND5"},   {0, 12, 0, false, 0, "KIND2"},
      {0, 999, 0, false, 0, "KIND0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    const char* image = scene_->GetLoadingImage(c.first, c.kind, c.second, c.kind9, c.third);
    ASSERT_NE(image, nullptr);
    EXPECT_STREQ(image, c.image);
  }
  std::list<std::string> names;
  scene_->GetAllLoadingImageNames(names);
  // The names come out by list, third, first, kinds, second, with the kinds in rising ID order.
  // The refused, repeated and unknown items are missing, so they were never filed.
  EXPECT_EQ(names, (std::list<std::string>{"THIRD4", "FIRST77", "KIND0", "KIND2", "KIND5", "KIND9", "SECOND8"}));
  EXPECT_EQ(scene_->GetMissionImagePath(12), "m12");
  EXPECT_EQ(scene_->GetMissionImagePath(13), "");
}

TEST_F(UIDescriptionTest, TheNpcFaceTableGoesToTheQuestDialog) {
  // The empty second element hands nothing on, so the dialog gets one file.
  ASSERT_TRUE(ParseUI("<UI><NPC_2D_FACE>NpcFace.xml</NPC_2D_FACE><NPC_2D_FACE/></UI>"));
  EXPECT_EQ(services_.npcFaceFiles, std::vector<std::string>{"NpcFace.xml"});
}

TEST_F(UIDescriptionTest, LoadingKindsOfKindCodes) {
  // Each pair is a kind code and its loading kind. Code 7 has no kind of its own and gives 0, the
  // same kind that serves as the fallback image.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1},  {1024, 1}, {3, 4},   {5, 3},   {9, 6},
                                               {12, 2}, {35, 5},   {256, 7}, {512, 8}, {7, 0}};
  for (const auto& c : cases) EXPECT_EQ(QdUIScene::LoadingKindOf(c.first), c.second) << c.first;
}

TEST_F(UIDescriptionTest, ResetUIReopensTheOpenWindowsFromFreshLayouts) {
  WriteXml("UIPath.xml", "<PATH><!-- c --><FILE NAME=\"x\">Windows.xml</FILE></PATH>");
  WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_A" W="10" H="10"/><FORM ID="FRM_B" W="10" H="10"/></XUI>)");
  ASSERT_TRUE(ParseUI(R"(<UI><INTERFACE NAME="FRM_A"/><INTERFACE NAME="FRM_B"/></UI>)"));
  // The width changes from 10 to 30 after the windows are open, so 30 at the end can only come
  // from a layout read anew.
  WriteXml("Windows.xml", R"(<XUI><FORM ID="FRM_A" W="30" H="10"/><FORM ID="FRM_B" W="10" H="10"/></XUI>)");
  scene_->ResetUI();
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  ASSERT_NE(manager.FindActive(L"FRM_A"), nullptr);
  ASSERT_NE(manager.FindActive(L"FRM_B"), nullptr);
  EXPECT_EQ(manager.FindActive(L"FRM_A")->Width(), 30);
}

}  // namespace

namespace {

// A window class for registration by element name. Both VCreate and VClone return this class,
// since an inherited version could not give the TypistWnd that the test's cast looks for.
class TypistWnd : public XUI::CXUI_Wnd {
 public:
  XUI::CXUI_Wnd* VCreate() override { return new TypistWnd; }
  XUI::CXUI_Wnd* VClone() override {
    auto* copy = new TypistWnd;
    copy->CopyFrom(*this);
    return copy;
  }
};

// Keeps each help event as one string, its name and detail joined by a colon, such as
// "OpenUI:FRM_TYPIST".
class HelpServices : public uitest::RecordingServices {
 public:
  void HelpEvent(const std::string& event, const std::string& detail) override { events.push_back(event + ":" + detail); }
  std::vector<std::string> events;
};

TEST_F(UIDescriptionTest, GameWindowClassesMakeTheirElementsAndCalledWindowsReachTheHelp) {
  // The class is registered under the element's tag and must be there before the layout is read,
  // as the element's window is made from it.
  QdUIScene::AddWindowClass(L"FORM_TEXT_TYPIST_WND", std::make_unique<TypistWnd>());
  HelpServices help;
  scene_->SetServices(&help);
  WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
  WriteXml("Windows.xml", R"(<XUI><FORM_TEXT_TYPIST_WND ID="FRM_TYPIST" W="10" H="10"/></XUI>)");
  ASSERT_TRUE(ParseUI(R"(<UI><INTERFACE NAME="FRM_TYPIST"/></UI>)"));
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"FRM_TYPIST");
  ASSERT_NE(window, nullptr);
  EXPECT_NE(dynamic_cast<TypistWnd*>(window), nullptr);
  XUI::CXUI_Manager::Instance().Call(L"FRM_TYPIST", false, L"");
  EXPECT_FALSE(help.events.empty());
  // Only the last event is compared, so events sent while the description opened the window do not
  // matter.
  if (!help.events.empty()) EXPECT_EQ(help.events.back(), "OpenUI:FRM_TYPIST");
  // The scene outlives the local help object, so it is pointed back at the fixture's services
  // before that object goes.
  scene_->SetServices(&services_);
}

}  // namespace
