// The full-screen conversation's title banner, its NPC face from the face
// table and the text's room beside it, and the stitched picture.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "client/actor/NpcServices.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientUIServices.h"
#include "client/features/quest/QdQuestFullScreenDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestInstall.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/tagQuestFullDialogInfo.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/quest/tests/QuestWindowTestSupport.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/ui/QdStitchImageMng.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/tables/DecoratedTexts.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// FRM_TEXT starts 10 wide and the banner's centre 10 wide, so the larger widths the tests expect
// can only come from the dialog's own layout. There are two picture places and two text places,
// which leaves one of each unused by a picture with a single piece and label.
constexpr const char* kFullScreenLayout = R"(<XUI>
  <FORM ID="FRM_QUEST_FULLSCREEN" W="1024" H="768">
    <FORM ID="IMG_TITLE_BG_NORMAL" Y="40" W="100" H="40">
      <FORM ID="IMG_LEFT" W="30" H="40"/><FORM ID="IMG_CENTER" X="30" W="10" H="40"/>
      <FORM ID="IMG_RIGHT" X="40" Y="2" W="25" H="40"/>
    </FORM>
    <FORM ID="IMG_TITLE_BG_SCENARIO" W="100" H="40"/>
    <FORM ID="IMG_TITLE" W="300" H="20" FONT="TenPixels"/>
    <FORM ID="FRM_3DMODEL_NORMAL" X="20" Y="300" W="400" H="400"/>
    <FORM ID="FRM_3DMODEL_SCENARIO" X="20" Y="310" W="400" H="400"/>
    <FORM ID="FRM_STITCH_IMAGE_BG" W="1024" H="768"/>
    <FORM ID="FRM_MODEL" W="400" H="300"/>
    <FORM ID="FRM_STITCH_IMAGE0" W="5" H="5"/><FORM ID="FRM_STITCH_IMAGE1" W="5" H="5"/>
    <FORM ID="FRM_STITCH_TEXT0" W="5" H="5"/><FORM ID="FRM_STITCH_TEXT1" W="5" H="5"/>
    <FORM ID="FRM_MAIN" Y="500" W="900" H="260">
      <FORM ID="FRM_TEXT_BG" X="100" Y="30" W="780" H="200"><FORM ID="FRM_TEXT" W="10" H="150"/></FORM>
    </FORM>
  </FORM>
</XUI>)";

// "elder" leaves 300 pixels; a second "elder" and the entries without a
// picture or of another tag are passed over.
constexpr const char* kFaceFile = R"(<NPC_2D_FACE>
  <NPC_FACE ID="elder" PATH="face/elder.dds" LIMIT_WIDTH="300"/>
  <NPC_FACE ID="elder" PATH="face/other.dds" LIMIT_WIDTH="10"/>
  <NPC_FACE ID="smith"/>
  <FACE ID="guard" PATH="face/guard.dds"/>
  <NPC_FACE ID="child" PATH="face/child.dds"/>
</NPC_2D_FACE>)";

// Each test gets a new dialog with the face table read from kFaceFile, while the quests, the text
// lookup pointer and the installed hooks are global and have to be undone after the test.
class QuestFullScreenDialogTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kFullScreenLayout));
    // The global points at a member of this fixture, so TearDown must null it before the fixture
    // object is destroyed.
    g_pkTT = &m_kTexts;
    // 9471 a scenario quest, 9472 another.
    questtest::LoadTestQuests({{9471, 2}, {9472, 1}});
    vtest::WriteFile(m_kFolder.XmlFile("NpcFace.xml"), kFaceFile);
    // A fatal failure here skips the test body, but gtest still runs TearDown, so the globals set
    // above are cleared in either case.
    ASSERT_TRUE(m_kDialog.ParseXmlForNpcFace("NpcFace.xml"));
  }
  void TearDown() override {
    for (int32_t iQuestNo : {9471, 9472}) QdQuestMan::Instance().RemoveQuest(iQuestNo);
    questtest::ClearTestQuestTable();
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  // The quest number picks the look: 9471 takes the scenario banner and frame, 9472 the normal
  // ones. The same dialog object is shown again and again, so what one call leaves visible is the
  // starting state of the next.
  void Show(const tagQuestFullDialogInfo& kInfo, int32_t iQuestNo) {
    m_kDialog.SetDialog(kInfo, QdQuestMan::Instance().GetQuest(iQuestNo), nullptr);
  }
  // Looks the form up afresh on each call and gives null when it is not active. Controls nested
  // deeper are asked of their parent, as TextWidth and the banner checks do.
  XUI::CXUI_Wnd* Control(const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(L"FRM_QUEST_FULLSCREEN");
    return pkWnd != nullptr ? pkWnd->GetControl(pcId) : nullptr;
  }
  // Follows the chain without null checks, so it needs the form to be active; call it after Show.
  int32_t TextWidth() { return Control(L"FRM_MAIN")->GetControl(L"FRM_TEXT_BG")->GetControl(L"FRM_TEXT")->Width(); }
  static tagQuestFullDialogInfo Talk(const wchar_t* pcFace, const wchar_t* pcTitle = L"") {
    tagQuestFullDialogInfo kInfo(tagQuestFullDialogInfo::kNpcTalk);
    kInfo.kFaceID = pcFace;
    kInfo.kTitle = pcTitle;
    kInfo.kText = L"Hello";
    return kInfo;
  }

  questtest::EventFolder m_kFolder;
  QdTextLookup m_kTexts;
  QdQuestFullScreenDialog m_kDialog;
};

TEST_F(QuestFullScreenDialogTest, TheFaceTableKeepsTheFirstOfAnIdAndOnlyCompleteFaces) {
  tagNpcFace kFace;
  ASSERT_TRUE(m_kDialog.GetNpcFace(L"elder", kFace));
  EXPECT_EQ(kFace.kPath, L"face/elder.dds");
  // 300 and not 10 proves that the second "elder" did not overwrite the first.
  EXPECT_EQ(kFace.iLimitWidth, 300);
  ASSERT_TRUE(m_kDialog.GetNpcFace(L"child", kFace));
  EXPECT_EQ(kFace.iLimitWidth, 0) << "no width given";
  EXPECT_FALSE(m_kDialog.GetNpcFace(L"smith", kFace)) << "no picture";
  EXPECT_FALSE(m_kDialog.GetNpcFace(L"guard", kFace)) << "another tag";
  // The variable held the path of "child" before the two failed lookups, so an empty path shows
  // that a miss also resets the output.
  EXPECT_TRUE(kFace.kPath.empty());
  EXPECT_FALSE(m_kDialog.ParseXmlForNpcFace("missing.xml"));
  EXPECT_FALSE(m_kDialog.ParseXmlForNpcFace(nullptr));
  EXPECT_TRUE(m_kDialog.GetNpcFace(L"elder", kFace)) << "a file that does not load keeps the table";
}

TEST_F(QuestFullScreenDialogTest, TheFaceShowsInItsFrameAndLeavesItsRoomToTheText) {
  // The scenario row uses the same face as the first one. On a normal quest "elder" narrows the
  // text to 500, so 600 in the last row shows that the face's width is not taken off there.
  const struct {
    const wchar_t* pcFace;
    int32_t iQuestNo;
    const wchar_t* pcNormalImage;
    int32_t iScenarioX;
    int32_t iTextWidth;
  } kCases[] = {
      {L"elder", 9472, L"face/elder.dds", 20, 900 - 100 - 300},
      {L"child", 9472, L"face/child.dds", 20, 900 - 100 - 200},  // no width: the default room
      {L"nobody", 9472, L"", 20, 900 - 100 - 200},
      // 512 - 512 + 300 - 150 on a screen 1024 wide; a scenario's text is 600 wide.
      {L"elder", 9471, L"", 150, 600},
  };
  for (const auto& kCase : kCases) {
    // A face left by the case before is taken away.
    Show(Talk(L"nobody"), 9472);
    // The lines below dereference these controls, so the test stops here if the form did not come
    // up.
    ASSERT_NE(Control(L"FRM_3DMODEL_NORMAL"), nullptr);
    // With the name emptied by hand, an image found after the next Show was set by that call, and
    // an empty one means the frame was left alone.
    Control(L"FRM_3DMODEL_NORMAL")->SetDefaultImgName(L"");
    // Puts the scenario frame back at its layout position, so an x of 20 means this row did not
    // move it, whatever the order of the rows.
    Control(L"FRM_3DMODEL_SCENARIO")->VSetLocation(POINT2(20, 310), true);
    Show(Talk(kCase.pcFace), kCase.iQuestNo);
    EXPECT_EQ(Control(L"FRM_3DMODEL_NORMAL")->ImgName(), kCase.pcNormalImage) << kCase.pcFace;
    EXPECT_EQ(Control(L"FRM_3DMODEL_SCENARIO")->Location().x, kCase.iScenarioX) << kCase.pcFace;
    EXPECT_EQ(Control(L"FRM_3DMODEL_SCENARIO")->Location().y, 310);
    // The quest number is printed too, because "elder" appears in two rows.
    EXPECT_EQ(TextWidth(), kCase.iTextWidth) << kCase.pcFace << kCase.iQuestNo;
  }
}

TEST_F(QuestFullScreenDialogTest, TheBannerGrowsWithItsTitleAndStaysCentred) {
  // Has to be alive while Show measures the title, since the expected widths rest on ten pixels
  // for each character.
  questtest::TenPixelFontScope kFont;
  Show(Talk(L"", L"Wolves"), 9472);
  XUI::CXUI_Wnd* pkBanner = Control(L"IMG_TITLE_BG_NORMAL");
  ASSERT_NE(pkBanner, nullptr);
  EXPECT_TRUE(pkBanner->VIsVisible());
  EXPECT_EQ(Control(L"IMG_TITLE")->Text(), L"Wolves");
  // Six characters of ten pixels and 20 of room.
  XUI::CXUI_Wnd* pkCenter = pkBanner->GetControl(L"IMG_CENTER");
  EXPECT_EQ(pkCenter->Width(), 80);
  // The image is stretched together with its control; otherwise the wider centre would still draw
  // at its old size.
  EXPECT_EQ(pkCenter->ImgSize().x, 80);
  EXPECT_EQ(pkCenter->Height(), 40);
  // The right piece moves to the end of the centre, 30 + 80 = 110, and keeps its own y of 2.
  EXPECT_EQ(pkBanner->GetControl(L"IMG_RIGHT")->Location().x, 110);
  EXPECT_EQ(pkBanner->GetControl(L"IMG_RIGHT")->Location().y, 2);
  EXPECT_EQ(pkBanner->Width(), 30 + 80 + 25);
  // Integer division: 135 / 2 is 67, so the banner starts at 445.
  EXPECT_EQ(pkBanner->Location().x, 512 - 135 / 2);
  EXPECT_EQ(pkBanner->Location().y, 40);

  // The banner is still visible from the call before, so this checks that an empty title actively
  // hides it.
  Show(Talk(L""), 9472);
  EXPECT_FALSE(Control(L"IMG_TITLE_BG_NORMAL")->VIsVisible()) << "no title, no banner";
  EXPECT_FALSE(Control(L"IMG_TITLE")->VIsVisible());
  Show(Talk(L"", L"Wolves"), 9471);
  EXPECT_TRUE(Control(L"IMG_TITLE_BG_SCENARIO")->VIsVisible()) << "a scenario's banner";
  EXPECT_FALSE(Control(L"IMG_TITLE_BG_NORMAL")->VIsVisible());
  TextNumberDisplay().SetVisibleClassNo(true);
  Show(Talk(L"", L"Wolves"), 9472);
  // The number is added to the title during Show, so the switch can go off before the check and
  // does not leak into other tests.
  TextNumberDisplay().SetVisibleClassNo(false);
  EXPECT_EQ(Control(L"IMG_TITLE")->Text(), L"Wolves 9472") << "the number for the developers";
}

TEST_F(QuestFullScreenDialogTest, TheStitchedPictureIsPlacedFromItsOffsetAndTheRestHidden) {
  TiXmlDocument kDocument;
  kDocument.Parse(R"(<STITCH_IMAGE><IMAGE ID="DialogStitchTest" X="100" Y="50">
      <PEICE PATH="st/a.dds" X="10" Y="20" W="64" H="32"/>
      <TEXT TEXT_ID="6001" FONT="Big" ALIGN="CENTER" COLOR="FF112233" OUTLINE_COLOR="FF445566" X="5" Y="6" W="80" H="14"/>
    </IMAGE></STITCH_IMAGE>)");
  ASSERT_TRUE(QdStitchImageMng::Instance().ParseXml(kDocument.RootElement()));
  // Set after the picture was parsed, so the label's text is looked up by its ID later than
  // parsing.
  m_kTexts.SetText(6001, L"Map");
  tagQuestFullDialogInfo kInfo = Talk(L"");
  // Written in lower case while the file has mixed case: the ID is matched without regard to case.
  kInfo.kStitchImageID = L"dialogstitchtest";
  Show(kInfo, 9472);
  EXPECT_TRUE(Control(L"FRM_STITCH_IMAGE_BG")->VIsVisible());
  XUI::CXUI_Wnd* pkPicture = Control(L"FRM_STITCH_IMAGE0");
  EXPECT_TRUE(pkPicture->VIsVisible());
  EXPECT_EQ(pkPicture->ImgName(), L"st/a.dds");
  // The picture's offset plus the piece's own: 100 + 10 = 110, and 50 + 20 = 70 below. The label
  // adds up the same way to 105 and 56.
  EXPECT_EQ(pkPicture->Location().x, 110);
  EXPECT_EQ(pkPicture->Location().y, 70);
  EXPECT_EQ(pkPicture->Width(), 64);
  EXPECT_EQ(pkPicture->ImgSize().y, 32);
  XUI::CXUI_Wnd* pkLabel = Control(L"FRM_STITCH_TEXT0");
  EXPECT_TRUE(pkLabel->VIsVisible());
  EXPECT_EQ(pkLabel->Text(), L"Map");
  EXPECT_EQ(pkLabel->TextPos().x, 40) << "centred on its width";
  EXPECT_EQ(pkLabel->Location().x, 105);
  EXPECT_EQ(pkLabel->Location().y, 56);
  EXPECT_EQ(pkLabel->FontColor(), 0xFF112233u);
  EXPECT_EQ(pkLabel->OutlineColor(), 0xFF445566u);
  EXPECT_FALSE(Control(L"FRM_STITCH_IMAGE1")->VIsVisible());
  EXPECT_FALSE(Control(L"FRM_STITCH_TEXT1")->VIsVisible());

  // The background and first place are visible from the call before, so an unknown ID must hide
  // them and not merely skip drawing.
  kInfo.kStitchImageID = L"NoSuchStitch";
  Show(kInfo, 9472);
  EXPECT_FALSE(Control(L"FRM_STITCH_IMAGE_BG")->VIsVisible()) << "an unknown picture";
  EXPECT_FALSE(Control(L"FRM_STITCH_IMAGE0")->VIsVisible());
}

// Five places for the conversation's actors: a sixth is reported once and
// dropped with the rest; without the model view nothing is shown.
TEST_F(QuestFullScreenDialogTest, TheActorsOfTheConversationFillFivePlacesAtMost) {
  tagQuestFullDialogInfo kInfo = Talk(L"");
  // Seven names split at the slashes: "a" to "e" take the five places, "f" overflows and is
  // reported, and "g" goes without a second report.
  kInfo.kDependActors = L"a/b/c/d/e/f/g";
  Show(kInfo, 9472);
  EXPECT_FALSE(Control(L"FRM_MODEL")->VIsVisible()) << "no model view";
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  ASSERT_TRUE(QdUIModelContainer::Instance().InitRenderModel("QuestDepend", POINT2(64, 64), true, false));
  {
    // Captures only the log of the Show in this block, so the count of reports belongs to that one
    // call.
    EngineLogCapture kLog(16);
    Show(kInfo, 9472);
    EXPECT_TRUE(Control(L"FRM_MODEL")->VIsVisible());
    const std::string kText = kLog.Text();
    const std::string kReport = "Overflow model default Position index";
    const size_t uiFirst = kText.find(kReport);
    // Needed beside the next check: with no report at all, npos + 1 wraps to 0 and the second
    // search would pass as well.
    EXPECT_NE(uiFirst, std::string::npos);
    EXPECT_EQ(kText.find(kReport, uiFirst + 1), std::string::npos) << "reported once";
  }
  // The model view still exists here, so it is the empty list alone that hides the frame.
  kInfo.kDependActors = L"";
  Show(kInfo, 9472);
  EXPECT_FALSE(Control(L"FRM_MODEL")->VIsVisible()) << "no actors";
  // The container is a singleton and outlives the test, so its models are dropped while the local
  // renderer still exists.
  QdUIModelContainer::Instance().Clear();
}

// The UI scene hands the file its layout index names to the application,
// which the installed quest feature reads into the manager's table.
TEST_F(QuestFullScreenDialogTest, TheFaceFileOfTheLayoutIndexReachesTheQuestManager) {
  // Installs the hook through which ReadNpcFaces reaches the quest manager. SetUp filled only the
  // fixture's own dialog, so finding "elder" in the manager proves the whole path.
  InstallQuest();
  QdClientUIServices kServices;
  kServices.ReadNpcFaces("NpcFace.xml");
  tagNpcFace kFace;
  EXPECT_TRUE(QdQuestMan::Instance().GetNpcFace(L"elder", kFace));
  // This file loads but lists no faces, so it empties the table, unlike a file that fails to load,
  // which leaves the table as it was.
  vtest::WriteFile(m_kFolder.XmlFile("NoFaces.xml"), "<NPC_2D_FACE/>");
  kServices.ReadNpcFaces("NoFaces.xml");
  EXPECT_FALSE(QdQuestMan::Instance().GetNpcFace(L"elder", kFace));
  // TearDown does not touch what InstallQuest set up, so the hook, seams, services and ports are
  // reset by hand to keep them from later tests.
  ClientHooks().readNpcFaces = nullptr;
  QuestSeams::Get() = QuestSeams();
  NpcServices::Get() = NpcServices();
  Ports() = DispatchPorts();
}

}  // namespace
