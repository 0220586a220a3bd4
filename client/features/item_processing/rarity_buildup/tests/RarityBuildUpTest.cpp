// The rarity build-up: items from hand-made bags, their lines in the
// window, the checks, the six-second wait on a hand-set clock, the
// requests' bytes one after another, and hand-made answers.
#include <gtest/gtest.h>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_mixing/tests/OptionTestSupport.h"
#include "client/features/item_processing/rarity_buildup/QdItemRarityBuildUpMgr.h"
#include "client/features/item_processing/rarity_buildup/RarityBuildUpInstall.h"
#include "client/features/item_processing/rarity_buildup/lwUIItemRarityBuildUp.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUIRarityBuildUpPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

std::string BuildUpWindow() {
  std::string kXml = R"(<XUI><FORM ID="SFRM_ITEM_RARITY_BUILDUP" W="500" H="400">
    <BUTTON ID="BTN_BUILD_UP" W="10" H="10"/><FORM ID="FRM_ITEM" W="40" H="40"><ICON ID="ICN_SRC" W="40" H="40"/></FORM>
    <IMG ID="IMG_SOUL_BG" W="100" H="20"><FORM ID="TEXT" W="100" H="20"/></IMG>)";
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    kXml += "<FORM ID=\"SFRM_OPTION" + n + R"(" W="300" H="60">
      <FORM ID="FRM_PROCESS" W="10" H="10"><FORM ID="FRM_DELAY" W="1" H="1"/><FORM ID="FRM_MAX_INDEX" W="1" H="1"/></FORM>
      <FORM ID="OPTION_NAME" W="100" H="10"/><FORM ID="OPTION_TEXT0" X="20" Y="30" W="50" H="10"/>
      <FORM ID="OPTION_TEXT1" W="50" H="10"/><FORM ID="OPTION_TEXT2" W="50" H="10"/>
      <FORM ID="OPTION_TEXT3" W="50" H="10"/><IMG ID="IMG_RESULT" W="10" H="10"/></FORM>)";
    kXml += "<CHECK_BUTTON ID=\"BTN_CHECK_OPTION" + n + R"(" W="10" H="10"/>)";
  }
  return kXml + "</FORM></XUI>";
}

// A weapon (worn bit 6) and two materials of use type 106.
constexpr int32_t kWeapon = 1001;
constexpr int32_t kMaterial = 1300;
constexpr int32_t kOtherMaterial = 1301;
// Weapons of item levels 50 and 74 (ability 2025).
constexpr int32_t kLevel50Weapon = 1002;
constexpr int32_t kLevel74Weapon = 1003;
// The option kind gives its ability 100 a level.
// Where the result mark of line 0 starts, in its custom data.
constexpr int32_t kResultBase = 10;

using Bytes = vtest::Bytes;

class RarityBuildUpTest : public mixtest::MixTest {
 protected:
  // Puts back the ports, slots and script registrations the installation
  // changes, even after a failed assertion.
  ProgramInstallScope installScope;

  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(BuildUpWindow());
    ASSERT_TRUE(bLoaded);
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5019, 106}, {5015, 1}, {5014, 100000000}, {5010, 1000}};
    DefineItemDefs({{kWeapon, 2, {{5002, 0x40}, {5015, 1}}, 30},
                    {kLevel50Weapon, 2, {{5002, 0x40}, {5015, 1}, {2025, 50}}, 50},
                    {kLevel74Weapon, 2, {{5002, 0x40}, {5015, 1}, {2025, 74}}, 74},
                    {kMaterial, 1, kStack, 30},
                    {kOtherMaterial, 1, kStack, 30}});
    std::vector<int32_t> kLevels;
    for (int32_t i = 1; i <= 15; ++i) kLevels.push_back(100 * i);
    m_kOptions.Install(player, texts, kLevels);
    for (const int32_t iText : {1221, 1234, 1501, 1512, 1513, 1514, 1515, 1516, 1517, 1545, 59002, 59007, 790413}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    texts.SetText(1507, L"#Have#/#Need#");
    texts.SetText(1553, L"line #INDEX#");
    pilot.actor = &actor;
    InstallRarityBuildUp();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    Mgr().Clear();
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_RARITY_BUILDUP");
    Mgr().Clear();
    Kt::SetTextServiceRegion(0);
    FeaturePorts().rarityBuildUp = nullptr;
    Ports().Install(EPacketReceiver::RarityBuildUp, nullptr);
    m_kOptions.Remove();
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  // The weapon with the option kind on the lines at the levels given (0: no
  // option on that line).
  SEnchantInfo& PutWeapon(uint8_t byKind, uint8_t bySlot, std::vector<uint32_t> kLevels) {
    QdBase_Item& kItem = PutItem(byKind, bySlot, kWeapon);
    for (size_t i = 0; i < kLevels.size(); ++i) {
      if (kLevels[i] != 0) kItem.EnchantInfo().SetOption(static_cast<int>(i) + 1, optiontest::OptionWorld::kKind, kLevels[i]);
    }
    return kItem.EnchantInfo();
  }
  static XUI::CXUI_Wnd* OpenWindow(float fDisplaySeconds = 2.0f) {
    lwUIItemRarityBuildUp::CallItemBuildUpUI();
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_BUILDUP");
    if (pkWindow != nullptr) pkWindow->SetCustomData(&fDisplaySeconds, sizeof fDisplaySeconds);
    return pkWindow;
  }
  static XUI::CXUI_Wnd* Control(const std::wstring& kId) {
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_BUILDUP");
    return pkWindow != nullptr ? pkWindow->GetControl(kId) : nullptr;
  }
  static XUI::CXUI_Wnd* InLine(int iLine, const std::wstring& kId) {
    XUI::CXUI_Wnd* pkOption = Control(L"SFRM_OPTION" + std::to_wstring(iLine));
    return pkOption != nullptr ? pkOption->GetControl(kId) : nullptr;
  }
  static XUI::CXUI_CheckButton* Check(int iLine) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_CHECK_OPTION" + std::to_wstring(iLine)));
  }
  static void Tick(const std::vector<int>& kLines) {
    for (int iLine : kLines) Check(iLine)->SetCheckState(true);
  }
  static void Receive(const std::string& kBody) { ReceiveBody(EPacketReceiver::RarityBuildUp, 17766, kBody); }
  static QdItemRarityBuildUpMgr& Mgr() { return Kt::TSingleton<QdItemRarityBuildUpMgr>::Instance(); }

  // A weapon at (1, 3) with lines at the levels given, dropped into the
  // window, and materials in bag 4.
  void Prepare(std::vector<uint32_t> kLevels, uint16_t usMaterials) {
    ASSERT_NE(OpenWindow(), nullptr);
    PutWeapon(1, 3, std::move(kLevels));
    if (usMaterials != 0) PutItem(4, 1, kMaterial, usMaterials);
    FeaturePorts().rarityBuildUp->DropItem(SItemPos(1, 3));
    ASSERT_EQ(Mgr().GetTargetPos(), SItemPos(1, 3));
  }

  // Line 0 alone ticked, started and its request sent; the log and the
  // sounds start empty.
  void SendLineZero() {
    Tick({0});
    SetNow(0.0f);
    ASSERT_TRUE(lwUIItemRarityBuildUp::Start());
    SetNow(7.0f);
    lwUIItemRarityBuildUp::OnTick();
    report.log.clear();
    actor.calls.clear();
  }

  optiontest::OptionWorld m_kOptions;
  FakeActionActor actor;
};

// What the window takes, what it refuses and why.
TEST_F(RarityBuildUpTest, ItemsAreTakenOrRefused) {
  const struct {
    uint8_t byKind;
    std::vector<uint32_t> kLevels;
    bool bSealed;
    bool bBound;
    int iRegion;
    bool bTaken;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {1, {1}, false, false, 0, true, {}},
      {4, {0, 0, 0, 3}, false, false, 0, true, {}},
      {4, {1}, false, false, 7, false, {"warn T59002"}},
      {1, {1}, true, false, 0, false, {"warn T1514"}},
      {1, {1}, false, true, 0, false, {"warn T1514"}},
      {2, {1}, false, false, 0, false, {"warn T59007"}},
      {7, {1}, false, false, 0, false, {"warn T59007"}},
      {5, {1}, false, false, 0, false, {}},
      {1, {0}, false, false, 0, false, {"warn T1515"}},
  };
  for (const auto& kCase : kCases) {
    Mgr().Clear();
    report.log.clear();
    Kt::SetTextServiceRegion(kCase.iRegion);
    SEnchantInfo& kInfo = PutWeapon(kCase.byKind, 3, kCase.kLevels);
    kInfo.SetSealMarkA(kCase.bSealed);
    kInfo.SetBound(kCase.bBound);
    EXPECT_EQ(Mgr().SetSrcItem(SItemPos(kCase.byKind, 3)), kCase.bTaken) << int(kCase.byKind);
    EXPECT_EQ(report.log, kCase.kWarnings) << int(kCase.byKind);
  }
  report.log.clear();
  EXPECT_FALSE(Mgr().SetSrcItem(SItemPos(1, 9)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1512"});
}

// Each line shows its option at its level and the next three; a line at
// the maximum level or without an option cannot be ticked.
TEST_F(RarityBuildUpTest, LinesShowTheirNextLevels) {
  Prepare({1, 0, 15}, 0);
  EXPECT_TRUE(Control(L"FRM_ITEM")->GetControl(L"ICN_SRC")->VIsVisible());
  EXPECT_TRUE(Check(0)->IsEnable());
  EXPECT_FALSE(Check(1)->IsEnable()) << "no option";
  EXPECT_FALSE(Check(2)->IsEnable()) << "at the maximum";
  EXPECT_EQ(InLine(0, L"OPTION_NAME")->Text(), L"Power");
  const wchar_t* const kRows[] = {L"Power <100>", L"Power <200>", L"Power <300>", L"Power <400>"};
  for (int iRow = 0; iRow < 4; ++iRow) {
    XUI::CXUI_Wnd* pkRow = InLine(0, L"OPTION_TEXT" + std::to_wstring(iRow));
    EXPECT_EQ(pkRow->Text(), kRows[iRow]);
    EXPECT_EQ(pkRow->FontColor(), iRow == 0 ? 0xFFFF0000u : 0xFFFFFFFFu) << iRow;
    EXPECT_TRUE(pkRow->VIsVisible());
  }
  EXPECT_FALSE(InLine(2, L"OPTION_TEXT0")->VIsVisible()) << "the maximum's own row";
  EXPECT_EQ(InLine(2, L"OPTION_TEXT1")->Text(), L"") << "level 16 is beyond the maximum";
  int32_t iWithin = 0;
  ASSERT_TRUE(InLine(2, L"FRM_PROCESS")->GetControl(L"FRM_MAX_INDEX")->CopyCustomDataTo(&iWithin, sizeof iWithin));
  EXPECT_EQ(iWithin, 1);
  ASSERT_TRUE(InLine(0, L"FRM_PROCESS")->GetControl(L"FRM_MAX_INDEX")->CopyCustomDataTo(&iWithin, sizeof iWithin));
  EXPECT_EQ(iWithin, 4);

  // The button follows the ticks, the clicked one counting as toggled.
  lwUIItemRarityBuildUp::CheckUI(lwUIWnd(Check(0)));
  EXPECT_TRUE(Control(L"BTN_BUILD_UP")->IsEnable());
  Check(0)->SetCheckState(true);
  lwUIItemRarityBuildUp::CheckUI(lwUIWnd(Check(0)));
  EXPECT_FALSE(Control(L"BTN_BUILD_UP")->IsEnable());
  EXPECT_FALSE(lwUIItemRarityBuildUp::CheckUI(lwUIWnd(Control(L"BTN_BUILD_UP"))));
}

// A line's maximum is item level / 5 + 6, and at least 15: a line at 15
// goes on for items of level 50 and above.
TEST_F(RarityBuildUpTest, TheMaximumLevelGrowsWithTheItemsLevel) {
  const struct {
    int32_t iItemNo;
    bool bCheckable;
    int32_t iRowsWithin;
  } kCases[] = {{kWeapon, false, 1}, {kLevel50Weapon, true, 2}, {kLevel74Weapon, true, 4}};
  ASSERT_NE(OpenWindow(), nullptr);
  for (const auto& kCase : kCases) {
    PutItem(1, 3, kCase.iItemNo).EnchantInfo().SetOption(1, optiontest::OptionWorld::kKind, 15);
    FeaturePorts().rarityBuildUp->DropItem(SItemPos(1, 3));
    ASSERT_EQ(Mgr().GetTargetPos(), SItemPos(1, 3)) << kCase.iItemNo;
    EXPECT_EQ(Check(0)->IsEnable(), kCase.bCheckable) << kCase.iItemNo;
    EXPECT_EQ(InLine(0, L"OPTION_TEXT0")->VIsVisible(), kCase.bCheckable) << kCase.iItemNo;
    int32_t iWithin = 0;
    ASSERT_TRUE(InLine(0, L"FRM_PROCESS")->GetControl(L"FRM_MAX_INDEX")->CopyCustomDataTo(&iWithin, sizeof iWithin));
    EXPECT_EQ(iWithin, kCase.iRowsWithin) << kCase.iItemNo;
    Mgr().Clear();
  }
}

// Ticks first, then the materials of use type 106 in bag 4, then their
// total against the ticks; the idle text counts the first material only.
TEST_F(RarityBuildUpTest, ChecksInOrder) {
  Prepare({1, 2}, 0);
  report.log.clear();
  EXPECT_FALSE(lwUIItemRarityBuildUp::Check());
  Tick({0, 1});
  EXPECT_FALSE(lwUIItemRarityBuildUp::Check());
  PutItem(4, 1, kMaterial, 1);
  EXPECT_FALSE(lwUIItemRarityBuildUp::Check());
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T1517", "warn T1516", "warn T1501"}));
  PutItem(4, 2, kOtherMaterial, 5);
  EXPECT_TRUE(lwUIItemRarityBuildUp::Check());
  lwUIItemRarityBuildUp::OnTick();
  EXPECT_EQ(Control(L"IMG_SOUL_BG")->GetControl(L"TEXT")->Text(), L"1/2");
}

// Six seconds after the start the first request leaves; each answer sends
// the next; a failed second answer of three clears everything.
TEST_F(RarityBuildUpTest, AFailedAnswerStopsTheRequests) {
  Prepare({1, 2, 3}, 3);
  Tick({0, 1, 2});
  SetNow(10.0f);
  CallScript("Start_RarityBuildUp");
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kStarted);
  EXPECT_FALSE(Check(0)->IsEnable());
  SetNow(15.9f);
  lwUIItemRarityBuildUp::OnTick();
  EXPECT_TRUE(mixtest::SentPackets().empty());
  SetNow(16.1f);
  lwUIItemRarityBuildUp::OnTick();
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("65 45 04 01 01 03 00 00 00 00")});
  Receive("00 00 00 00 00 00 00 00 02 00 00 00");
  report.log.clear();
  actor.calls.clear();
  Receive("c8 4b 00 80");
  EXPECT_EQ(mixtest::SentPackets(), (std::vector<Bytes>{vtest::HexBytes("65 45 04 01 01 03 00 00 00 00"),
                                                        vtest::HexBytes("65 45 04 01 01 03 01 00 00 00")}));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1513"});
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantFail"});
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kIdle);
  EXPECT_TRUE(Mgr().GetTargetItem().IsEmpty());
  Receive("00 00 00 00 02 00 00 00 04 00 00 00");
  EXPECT_EQ(mixtest::SentPackets().size(), 2u) << "the third is never sent";
}

// All answered: the raised lines are announced, the result marks moved by
// the gain, and after the display time the window is ready again.
TEST_F(RarityBuildUpTest, AnsweredLinesAnnounceTheirGains) {
  Prepare({1, 2}, 2);
  InLine(0, L"IMG_RESULT")->SetCustomData(&kResultBase, sizeof kResultBase);
  Tick({0, 1});
  SetNow(10.0f);
  ASSERT_TRUE(lwUIItemRarityBuildUp::Start());
  SetNow(16.5f);
  lwUIItemRarityBuildUp::OnTick();
  report.log.clear();
  actor.calls.clear();
  Receive("00 00 00 00 00 00 00 00 03 00 00 00");
  Receive("00 00 00 00 01 00 00 00 02 00 00 00");
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn line 1", "warn Power <200>T1234"}));
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantSuccess"});
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kShowing);
  EXPECT_EQ(InLine(0, L"IMG_RESULT")->Location().x, kResultBase + 2 * 64);
  EXPECT_EQ(InLine(0, L"IMG_RESULT")->Location().y, 3);
  EXPECT_TRUE(InLine(0, L"IMG_RESULT")->VIsVisible());
  report.log.clear();
  Receive("00 00 00 00 01 00 00 00 03 00 00 00");
  EXPECT_TRUE(report.log.empty()) << "a stray answer while the result shows";

  SetNow(18.0f);
  lwUIItemRarityBuildUp::OnTick();
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kShowing);
  SetNow(18.6f);
  lwUIItemRarityBuildUp::OnTick();
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kIdle);
  EXPECT_TRUE(Control(L"BTN_BUILD_UP")->IsEnable());
}

// The raised text goes under the line the answer names, the result mark of
// the line asked for moves; a line outside the four raises nothing.
TEST_F(RarityBuildUpTest, TheAnswersLineTakesTheRaisedText) {
  const struct {
    const char* pcAnswer;
    std::vector<std::string> kLog;
    int32_t iMarkX;
  } kCases[] = {
      {"00 00 00 00 01 00 00 00 02 00 00 00", {"warn line 2", "warn Power <100>T1234"}, kResultBase + 64},
      // The mark stays where the reset put it, at "OPTION_TEXT0".
      {"00 00 00 00 09 00 00 00 02 00 00 00", {"warn T1545"}, 20},
  };
  for (const auto& kCase : kCases) {
    Prepare({1, 1}, 1);
    InLine(0, L"IMG_RESULT")->SetCustomData(&kResultBase, sizeof kResultBase);
    SendLineZero();
    Receive(kCase.pcAnswer);
    EXPECT_EQ(report.log, kCase.kLog) << kCase.pcAnswer;
    EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kShowing) << kCase.pcAnswer;
    EXPECT_EQ(InLine(0, L"IMG_RESULT")->Location().x, kCase.iMarkX) << kCase.pcAnswer;
    Mgr().Clear();
  }
}

// No gain on any line: text 1545 and the failure sound; a success without
// its line is a failure.
TEST_F(RarityBuildUpTest, AnswersWithoutGainOrLine) {
  for (const char* pcAnswer : {"00 00 00 00 00 00 00 00 01 00 00 00", "00 00 00 00 00 00 00"}) {
    Prepare({1}, 1);
    SendLineZero();
    Receive(pcAnswer);
    const bool bWhole = std::strlen(pcAnswer) > 20;
    EXPECT_EQ(report.log, std::vector<std::string>{bWhole ? "warn T1545" : "warn T790413"}) << pcAnswer;
    EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantFail"});
    EXPECT_EQ(Mgr().State(), bWhole ? QdItemRarityBuildUpMgr::kShowing : QdItemRarityBuildUpMgr::kIdle);
    Mgr().Clear();
  }
}

// A send the network refuses (the channel is changing) does not end the
// run: it waits for the answer, with no result display, warning or sound;
// an answer still sends the next line. Only an empty queue ends it.
TEST_F(RarityBuildUpTest, ARefusedSendKeepsTheRunWaiting) {
  const struct {
    const char* pcName;
    std::vector<int> kLines;
    bool bRefuseFirst;  // else the second, after the first is answered
    bool bAnswerAfter;  // an answer arrives after the refusal
    int32_t iState;
    int32_t iCurrentLine;
    size_t uSent;
  } kCases[] = {
      {"the only send refused", {0}, true, false, QdItemRarityBuildUpMgr::kSending, 0, 0},
      {"the first of two refused", {0, 1}, true, false, QdItemRarityBuildUpMgr::kSending, 0, 0},
      {"the second of two refused", {0, 1}, false, false, QdItemRarityBuildUpMgr::kSending, 1, 1},
      {"an answer after the refusal sends the next", {0, 1}, true, true, QdItemRarityBuildUpMgr::kSending, 1, 1},
      {"an answer after the last refusal shows the result", {0}, true, true, QdItemRarityBuildUpMgr::kShowing, 0, 0},
  };
  const auto Refuse = [](bool bRefuse) {
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH | (bRefuse ? QdClientNetwork::FLAG_CHANNEL_CHANGE : 0));
  };
  for (const auto& kCase : kCases) {
    Prepare({1, 2}, 2);
    Tick(kCase.kLines);
    SetNow(0.0f);
    ASSERT_TRUE(lwUIItemRarityBuildUp::Start()) << kCase.pcName;
    report.log.clear();
    actor.calls.clear();
    mixtest::SentPackets().clear();
    Refuse(kCase.bRefuseFirst);
    SetNow(7.0f);
    lwUIItemRarityBuildUp::OnTick();
    if (!kCase.bRefuseFirst) {
      Refuse(true);
      Receive("00 00 00 00 00 00 00 00 01 00 00 00");
    }
    EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kSending) << kCase.pcName;
    EXPECT_TRUE(report.log.empty()) << kCase.pcName;
    EXPECT_TRUE(actor.calls.empty()) << kCase.pcName;
    Refuse(false);
    if (kCase.bAnswerAfter) Receive("00 00 00 00 00 00 00 00 01 00 00 00");
    EXPECT_EQ(Mgr().State(), kCase.iState) << kCase.pcName;
    EXPECT_EQ(Mgr().CurrentLine(), kCase.iCurrentLine) << kCase.pcName;
    EXPECT_EQ(mixtest::SentPackets().size(), kCase.uSent) << kCase.pcName;
    Mgr().Clear();
  }
}

// The cancel works only while waiting.
TEST_F(RarityBuildUpTest, CancelOnlyWhileWaiting) {
  Prepare({1}, 1);
  EXPECT_TRUE(lwUIItemRarityBuildUp::Cancel());
  Tick({0});
  ASSERT_TRUE(lwUIItemRarityBuildUp::Start());
  report.log.clear();
  EXPECT_FALSE(lwUIItemRarityBuildUp::Cancel());
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1221"});
  EXPECT_EQ(Mgr().State(), QdItemRarityBuildUpMgr::kIdle);
}

}  // namespace
