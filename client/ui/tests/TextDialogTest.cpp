#include <gtest/gtest.h>
#include <tinyxml.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "client/script/QdTextLookup.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdTextDialogMng.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/win32/MessageBox.h"

namespace {

class FakeHost : public QdTextDialogHost {
 public:
  bool FindPilotName(const Kt::GUID& guid, std::wstring& name) override {
    if (guid != pilot) return false;
    name = L"Mira";
    return true;
  }
  void ShowFullScreenDialog(const QdTextDialogRequest& request, const QdTextDialog& dialog) override {
    shown.push_back(request);
    dialogs.push_back(&dialog);
  }

  Kt::GUID pilot{std::string("11111111-2222-3333-4444-555555555555")};
  std::vector<QdTextDialogRequest> shown;
  std::vector<const QdTextDialog*> dialogs;
};

class TextDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = g_pkTT;
    g_pkTT = &texts_;
    texts_.SetText(10, L"Title");
    texts_.SetText(11, L"Body");
    texts_.SetText(12, L"Speaker");
    win32::MessageBox::ClearShown();
  }
  void TearDown() override { g_pkTT = previous_; }

  bool Read(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    EXPECT_FALSE(document.Error()) << document.ErrorDesc();
    return dialogs_.ParseXml(document.RootElement());
  }

  QdTextLookup texts_;
  QdTextLookup* previous_ = nullptr;
  QdTextDialogMng dialogs_;
  FakeHost host_;
};

TEST_F(TextDialogTest, KindsAreRemapped) {
  ASSERT_TRUE(Read(R"(<TEXT_DIALOG>
      <DIALOG ID="1" TYPE="MENU" TITLE="10"><BODY TEXT="11"/></DIALOG>
      <DIALOG ID="2" TYPE="MOVIE"><BODY TEXT="11"/></DIALOG>
      <DIALOG ID="6" TYPE="INFO"><BODY TEXT="12"/></DIALOG>
    </TEXT_DIALOG>)"));
  ASSERT_NE(dialogs_.Find(1), nullptr);
  EXPECT_EQ(dialogs_.Find(1)->iType, QdTextDialogMng::kTextDialogType);
  EXPECT_EQ(dialogs_.Find(1)->iTitle, 10);
  EXPECT_EQ(dialogs_.Find(1)->kTextList.front().iTextNo, 11);
  ASSERT_NE(dialogs_.Find(2), nullptr);
  EXPECT_EQ(dialogs_.Find(2)->iType, 115);
  ASSERT_NE(dialogs_.Find(6), nullptr);
  EXPECT_EQ(dialogs_.Find(6)->iType, 4);
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
}

// A bad dialog stops the load in a box that is always shown: the dialogs
// before it stay, none after it is read.
TEST_F(TextDialogTest, ABadDialogStopsTheLoadInABox) {
  const struct {
    const char* bad;
    const wchar_t* box;
  } cases[] = {
      {R"(<DIALOG ID="3"><BODY TEXT="11"/><BODY TEXT="12"/></DIALOG>)",
       L"Can't Dialog[ID: 3] Body Text count: 2 ........ support only 1 count"},
      {R"(<DIALOG ID="3"/>)", L"Can't Dialog[ID: 3] Body Text count: 0 ........ support only 1 count"},
      {R"(<DIALOG ID="1" TYPE="INFO"><BODY TEXT="12"/></DIALOG>)",
       L"Can't insert TextDialog ID: 1 ........ maybe duplicate ID"},
      {R"(<DIALOG ID="3" TYPE="INFO"><WRONG/></DIALOG>)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    QdTextDialogMng dialogs;
    win32::MessageBox::ClearShown();
    TiXmlDocument document;
    document.Parse((std::string(R"(<TEXT_DIALOG><DIALOG ID="1"><BODY TEXT="11"/></DIALOG>)") + c.bad +
                    R"(<DIALOG ID="7"><BODY TEXT="11"/></DIALOG></TEXT_DIALOG>)")
                       .c_str());
    EXPECT_FALSE(dialogs.ParseXml(document.RootElement()));
    EXPECT_NE(dialogs.Find(1), nullptr) << "read before the bad one";
    EXPECT_EQ(dialogs.Find(3), nullptr);
    EXPECT_EQ(dialogs.Find(7), nullptr) << "the load stopped";
    if (c.box == nullptr) continue;
    const auto boxes = win32::MessageBox::Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"Error");
    EXPECT_EQ(boxes[0].text, c.box);
  }
}

TEST_F(TextDialogTest, TheSpeakerComesFromTheFirstFieldSet) {
  ASSERT_TRUE(Read(R"(<TEXT_DIALOG>
      <DIALOG ID="1" TITLE="10"><BODY TEXT="11" TEXT_NAME="12" FACE="f" FACE_ANI="3" STITCH_IMAGE_ID="S"/></DIALOG>
      <DIALOG ID="2"><BODY TEXT="11" MOVIE_NO="7"/></DIALOG>
      <DIALOG ID="3"><BODY TEXT="11"/></DIALOG>
    </TEXT_DIALOG>)"));
  const Kt::GUID stranger;
  dialogs_.Show(1, stranger, host_);
  dialogs_.Show(2, stranger, host_);
  dialogs_.Show(3, host_.pilot, host_);
  ASSERT_EQ(host_.shown.size(), 3u);
  EXPECT_EQ(host_.shown[0].kName, L"Speaker");
  EXPECT_EQ(host_.shown[0].kTitle, L"Title");
  EXPECT_EQ(host_.shown[0].kBody, L"Body");
  EXPECT_EQ(host_.shown[0].kFace, L"f");
  EXPECT_EQ(host_.shown[0].iFaceAni, 3);
  EXPECT_EQ(host_.shown[0].kStitchImageID, L"S");
  EXPECT_EQ(host_.dialogs[0], dialogs_.Find(1));
  EXPECT_EQ(host_.shown[1].kName, L"");
  EXPECT_EQ(host_.shown[1].iMovieNo, 7);
  EXPECT_EQ(host_.shown[2].kName, L"Mira");
  EXPECT_EQ(host_.shown[2].kCharacter, host_.pilot);
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
}

TEST_F(TextDialogTest, AMissingDialogOrSpeakerShowsABoxOnly) {
  ASSERT_TRUE(Read(R"(<TEXT_DIALOG><DIALOG ID="3"><BODY TEXT="11"/></DIALOG></TEXT_DIALOG>)"));
  dialogs_.Show(99, host_.pilot, host_);
  dialogs_.Show(3, Kt::GUID(), host_);
  EXPECT_TRUE(host_.shown.empty());
  const auto boxes = win32::MessageBox::Shown();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, L"Error");
  EXPECT_EQ(boxes[0].text, L"Can't Find TextDialog ID: 99");
  EXPECT_EQ(boxes[1].text.rfind(L"Can't Find NPC GUID: ", 0), 0u);
}

TEST_F(TextDialogTest, ScriptsCallADialogThroughTheManagersHost) {
  QdTextDialogMng& program = QdTextDialogMng::Instance();
  TiXmlDocument document;
  document.Parse(R"(<TEXT_DIALOG><DIALOG ID="9031" TITLE="10"><BODY TEXT="11"/></DIALOG></TEXT_DIALOG>)");
  program.ParseXml(document.RootElement());
  lua_State* L = luaL_newstate();
  lwGUID::RegisterWrapper(L);
  RegistTextDialogScript(L);
  const char* call = "CallTextDialog(9031, GUID('11111111-2222-3333-4444-555555555555'))";
  {
    EngineLogCapture asserts(16);
    ASSERT_EQ(luaL_dostring(L, call), 0) << lua_tostring(L, -1);
    EXPECT_TRUE(asserts.Saw("CallTextDialog")) << "no host yet: reported, nothing shown";
  }
  program.SetHost(&host_);
  ASSERT_EQ(luaL_dostring(L, call), 0) << lua_tostring(L, -1);
  program.SetHost(nullptr);
  lua_close(L);
  ASSERT_EQ(host_.shown.size(), 1u);
  EXPECT_EQ(host_.shown[0].kName, L"Mira");
  EXPECT_EQ(host_.shown[0].kBody, L"Body");
}

}  // namespace
