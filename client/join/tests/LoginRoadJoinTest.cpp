// What the program's installation joins to the log-in road: the messenger's
// log-in in its service region; at the entry with a character, the mail
// manager forgets the last character's letters, the entering character's
// level and class reach the level holder and the camera, and a new
// character is asked about the tutorial in box 26 whose two answers enter
// the game; the character previews show their figures in the UI models.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdPlayerLevelCache.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/login/QdActorViewScene.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/join/ClientJoin.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/world/camera/QdCameraMan.h"
#include "messenger/session/CZRAuthState.h"
#include "messenger/settings/ZRSettings.h"
#include "platform/messenger/FakeMessenger.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// Sixteen bytes of the digit, the same in any byte order.
Kt::GUID LoginJoinGuid(wchar_t cDigit) {
  const std::wstring kEight(8, cDigit);
  const std::wstring kFour(4, cDigit);
  return Kt::GUID(kEight + L"-" + kFour + L"-" + kFour + L"-" + kFour + L"-" + std::wstring(12, cDigit));
}

std::string GuidHex(const char* pcByte) {
  std::string kHex;
  for (int i = 0; i < 16; ++i) kHex += std::string(pcByte) + " ";
  return kHex;
}

// The select request 4128: the character, then the pass-tutorial flag.
std::vector<uint8_t> SelectRequest(const char* pcByte, const char* pcFlag) {
  return vtest::HexBytes("20 10 " + GuidHex(pcByte) + pcFlag);
}

// A character of the pilot registry with a player unit of the class and
// level, as the character list leaves it on the stage.
class StagedCharacter {
 public:
  StagedCharacter(const Kt::GUID& kGuid, int32_t iClass, int32_t iLevel) : m_kGuid(kGuid) {
    auto* pkPilot = new QdPilot;
    auto* pkPlayer = dynamic_cast<QdPlayer*>(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, kGuid));
    EXPECT_NE(pkPlayer, nullptr);
    pkPlayer->SetClassOrLevelRaw(2, iClass);
    pkPlayer->SetClassOrLevelRaw(1, iLevel);
    pkPilot->SetUnit(pkPlayer);
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(kGuid, pkPilot));
    g_iUseAddUnitThread = 0;
  }
  ~StagedCharacter() {
    Kt::TSingleton<QdPilotMan>::Instance().RemovePilot(m_kGuid);
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  StagedCharacter(const StagedCharacter&) = delete;
  StagedCharacter& operator=(const StagedCharacter&) = delete;

 private:
  Kt::GUID m_kGuid;
};

// The locale's service region by its name; an empty name leaves none.
void SetLoginJoinRegion(const vtest::TempDir& kDir, const std::string& kRegion) {
  vtest::WriteFile(kDir / "region.ini", "[LOCAL_INFO]\nLANGUAGE=C.UTF-8\nSERVICE_REGION=" + kRegion + "\n");
  Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().Init(vtest::Wide(kDir / "region.ini"), L"C.UTF-8");
}

// Region 7 (JAPAN): the start-up brings the messenger up, and the road's
// messenger log-in answers the passport it hands out, or nothing.
TEST(LoginRoadJoinTest, TheMessengerLogInAnswersItsPassport) {
  JoinClientParts();
  vtest::TempDir kDir;
  SetLoginJoinRegion(kDir, "JAPAN");
  // No settings file beside it: no servers are configured.
  SetZRExecutablePath(vtest::Wide(kDir / "Vaelorn"));
  FakeMessenger::Instance().Reset();
  FakeMessenger::Instance().State().AddAccount(u"abc", u"hunter2", 0);
  FakeMessenger::Instance().State().SetIssuedPassport(u"PASS-1");
  EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::MESSENGER_CLIENT, "LoginRoadJoinTest"));
  EXPECT_EQ(FakeMessenger::Instance().GetLocale(), 256u);
  const auto& kLogin = QdLoginRoad::Instance().Hooks().messengerLogin;
  ASSERT_TRUE(kLogin);
  std::wstring kPassport;
  EXPECT_TRUE(kLogin(L"abc", L"hunter2", false, kPassport));
  EXPECT_EQ(kPassport, L"PASS-1");
  EXPECT_FALSE(kLogin(L"abc", L"wrong", false, kPassport));
  EXPECT_TRUE(kPassport.empty());
  CZRAuthState::SetReady(false);
  SetZRExecutablePath(L"");
  FakeMessenger::Instance().Reset();
  SetLoginJoinRegion(kDir, "");
}

// One character's mailbox (16009): result 0, a total of 1, 1 unread, one
// letter: GUID 05..., key 5, sender "S", title "a", no text, no flags or
// payment, no money, no expiry, no item.
Kt::Stream OneLetterList() {
  const vtest::Bytes kBytes = vtest::HexBytes(
      "00 01 01 01 00 00 00 " + GuidHex("05") + "05 00 00 00 00 00 00 00 01 00 00 00 53 00 01 00 00 00 61 00 "
      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + GuidHex("00") + GuidHex("00") +
      "00 00 00 00 00 00 00 00 00 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  return kPacket;
}

TEST(LoginRoadJoinTest, ThePreviewsShowTheirFiguresInTheUIModels) {
  JoinClientParts();
  EXPECT_EQ(QdMyActorViewMgr::Instance().Scene(), &QdActorViewScene::Instance());
}

TEST(LoginRoadJoinTest, TheSelectRequestLeavesNoneOfTheLastCharactersLetters) {
  JoinClientParts();
  QdMailMgr& kMail = QdMailMgr::Instance();
  kMail.Init();
  Kt::Stream kList = OneLetterList();
  Ports().Receiver(EPacketReceiver::Mail)(16009, kList);
  tagMailLetterEx kLetter;
  ASSERT_TRUE(kMail.FindLetter(5, kLetter));
  EXPECT_EQ(kLetter.m_kSender, L"S");
  EXPECT_EQ(kMail.m_iTotalCount, 1);
  EXPECT_EQ(kMail.m_byUnreadCount, 1);
  PacketCapture kCapture;
  QdLoginRoad::Instance().SendSelectCharacterPacket(LoginJoinGuid(L'7'), false);
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  EXPECT_EQ(PacketCapture::Sent()[0], SelectRequest("77", "00"));
  EXPECT_FALSE(kMail.FindLetter(5, kLetter));
  EXPECT_EQ(kMail.GetLastKey(), 0);
  EXPECT_EQ(kMail.m_iTotalCount, 0);
  EXPECT_EQ(kMail.m_byUnreadCount, 0);
}

// Class 7 is of the magician's line (2): the camera takes its row 1.
TEST(LoginRoadJoinTest, TheEnteringCharactersLevelAndClassReachTheLevelHolderAndTheCamera) {
  JoinClientParts();
  QdPlayerLevelCache::Clear();
  QdCameraSettings& kCamera = QdCameraMan::Settings();
  const QdCameraSettings kSaved = kCamera;
  kCamera.m_kDefaultInfo.m_fDistance = 300.0f;
  kCamera.m_akClassInfo[0].m_fDistance = 410.0f;
  kCamera.m_akClassInfo[1].m_fDistance = 420.0f;
  const Kt::GUID kCharacter = LoginJoinGuid(L'8');
  {
    StagedCharacter kStaged(kCharacter, 7, 37);
    PacketCapture kCapture;
    EXPECT_TRUE(QdLoginRoad::Instance().SendSelectCharacter(kCharacter));
    ASSERT_EQ(PacketCapture::Sent().size(), 1u);
    EXPECT_EQ(PacketCapture::Sent()[0], SelectRequest("88", "00"));
  }
  int32_t iLevel = 0;
  ASSERT_TRUE(QdPlayerLevelCache::GetLevel(iLevel));
  EXPECT_EQ(iLevel, 37);
  EXPECT_EQ(kCamera.m_kDefaultInfo.m_fDistance, 420.0f);
  kCamera = kSaved;
  QdPlayerLevelCache::Clear();
}

// Skipping the tutorial also turns the help off and saves the options into
// "./Config.xml": the test runs in a folder of its own, so that a run by
// hand from the checkout leaves nothing there.
class LoginRoadTutorialTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    m_kPrevious = std::filesystem::current_path();
    std::filesystem::current_path(m_kWork.Path());
    XuiTest::SetUp();
    JoinClientParts();
    ASSERT_TRUE(Load(
        "<XUI><MSG_BOX ID=\"OK_CANCEL_BOX_CLOSE\" W=\"200\" H=\"108\"><FORM ID=\"FRM_MESSAGE\" W=\"200\" H=\"80\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"40\" H=\"20\"/><BUTTON ID=\"BTN_CANCEL\" W=\"40\" H=\"20\"/></MSG_BOX></XUI>"));
    m_kTexts.SetText(400636, L"Play the tutorial?");
    g_pkTT = &m_kTexts;
  }
  void TearDown() override {
    g_pkTT = nullptr;
    XuiTest::TearDown();
    std::filesystem::current_path(m_kPrevious);
  }

  // The question the road asks for the character: its box, or null.
  XUI::CXUI_MsgBox* Ask(const Kt::GUID& kCharacter) {
    QdLoginRoad::Instance().Hooks().askTutorial(kCharacter);
    for (int i = 0; i < 4; ++i) {
      auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX_CLOSE" + std::to_wstring(i)));
      if (pkBox != nullptr && pkBox->Record().owner == kCharacter) return pkBox;
    }
    return nullptr;
  }

  QdTextLookup m_kTexts;
  vtest::TempDir m_kWork;
  std::filesystem::path m_kPrevious;
};

TEST_F(LoginRoadTutorialTest, TheQuestionIsBox26AndEitherAnswerEnters) {
  ASSERT_TRUE(QdLoginRoad::Instance().Hooks().askTutorial);
  PacketCapture kCapture;
  XUI::CXUI_MsgBox* pkBox = Ask(LoginJoinGuid(L'9'));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(pkBox->Record().kind, 26);
  EXPECT_EQ(pkBox->Record().owner, LoginJoinGuid(L'9'));
  EXPECT_EQ(pkBox->GetControl(L"FRM_MESSAGE")->Text(), L"Play the tutorial?");
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "nothing enters before the answer";
  // OK plays the tutorial: pass-tutorial 0.
  UIMsgBoxAnswers::AnswerOk(*pkBox);
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  EXPECT_EQ(PacketCapture::Sent()[0], SelectRequest("99", "00"));
  // Cancel skips it: pass-tutorial 1.
  pkBox = Ask(LoginJoinGuid(L'6'));
  ASSERT_NE(pkBox, nullptr);
  UIMsgBoxAnswers::AnswerCancel(*pkBox, *pkBox->GetControl(L"BTN_CANCEL"));
  ASSERT_EQ(PacketCapture::Sent().size(), 2u);
  EXPECT_EQ(PacketCapture::Sent()[1], SelectRequest("66", "01"));
  EXPECT_NE(vtest::ReadFile(m_kWork / "Config.xml").find("<ITEM NAME=\"OFF_HELP\" VALUE=\"1\" />"), std::string::npos)
      << "the skip turns the help off for good";
}

}  // namespace
