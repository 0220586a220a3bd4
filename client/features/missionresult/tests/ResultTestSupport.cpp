/*
 * Supplies what the result screen tests run on: engine files written at run time, a recorder
 * standing in for the result world, packets as hex text and a form layout. PrepareCubeModel writes
 * the models once per process, and ResultTest then installs the screens for a test and takes them
 * out again. MissionScreenTest adds the window manager and the parsed forms on top. A test sends
 * hex through Dispatch, which finds the handler by packet type, and reads the replies with
 * SentHex. The screens are single instances, so setup and teardown both reset them.
 */
#include "client/features/missionresult/tests/ResultTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "client/actor/ActorServices.h"
#include "client/actor/QdAMPool2.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/ui/Qd2DString.h"
#include "client/features/missionresult/MissionResultInstall.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/PacketRouter.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/world/render/QdResultScreens.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "client/world/render/QdNifMan.h"

namespace resulttest {

namespace {

// A square in the plane x = 0 facing -x, two units on a side around the
// origin: the cube's pick target.
NiPointer<NiTriShape> CubeFace() {
  // The order of the corners sets the facing. For the triangle 0, 1, 2 the edges from corner 0 are
  // (0, 0, 2) and (0, 2, 2), and their cross product is (-4, 0, 0), so it points to -x. Reordering
  // the corners or the indices can turn the face away from a picking ray.
  auto* pkVertices = new NiPoint3[4]{NiPoint3(0, -1, -1), NiPoint3(0, -1, 1), NiPoint3(0, 1, 1), NiPoint3(0, 1, -1)};
  // Four vertices and two triangles of three indices each. The shape takes over both arrays, so
  // they are not deleted here.
  NiPointer<NiTriShape> spFace =
      new NiTriShape(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 0, 2, 3});
  spFace->SetName("center");
  return spFace;
}

// The cube scene (a node over the first picture plane) and the background
// quad (its "Plane" textured, blended and with a material).
void WriteResultScenes(const std::filesystem::path& kRoot) {
  NiPointer<NiNode> spScene = new NiNode;
  // A raw pointer is enough: AttachChild gives the parent a reference, which keeps the node alive
  // as long as the scene.
  auto* pkPlane = new NiNode;
  pkPlane->SetName("Plane02:0");
  spScene->AttachChild(pkPlane);
  NiNIFStream kSceneStream;
  kSceneStream.InsertObject(spScene);
  // Saving does not create folders. This one is made by WriteCubeModel, which therefore has to run
  // first.
  ASSERT_TRUE(kSceneStream.Save((kRoot / "Data/4_Item/9_Etc/MissionMapCube/plan.nif").c_str()));
  std::filesystem::create_directories(kRoot / "Data/6_UI");
  NiPointer<NiNode> spQuad = new NiNode;
  NiPointer<NiTriShape> spFace = CubeFace();
  // CubeFace names its shape "center"; the background quad needs the same square under another
  // name.
  spFace->SetName("Plane");
  spFace->AttachProperty(new NiTexturingProperty);
  spFace->AttachProperty(new NiAlphaProperty);
  spFace->AttachProperty(new NiMaterialProperty);
  spQuad->AttachChild(spFace);
  NiNIFStream kQuadStream;
  kQuadStream.InsertObject(spQuad);
  ASSERT_TRUE(kQuadStream.Save((kRoot / "Data/6_UI/billboard_quad.nif").c_str()));
}

void WriteCubeModel(const std::filesystem::path& kRoot) {
  const std::filesystem::path kCubeFolder = kRoot / "Data/4_Item/9_Etc/MissionMapCube";
  std::filesystem::create_directories(kCubeFolder);
  std::filesystem::create_directories(kRoot / "run");
  NiPointer<NiNode> spModel = new NiNode;
  spModel->SetName("Root");
  auto* pkCube = new NiNode;
  pkCube->SetName("cube");
  spModel->AttachChild(pkCube);
  spModel->AttachChild(CubeFace());
  NiNIFStream kStream;
  kStream.InsertObject(spModel);
  ASSERT_TRUE(kStream.Save((kCubeFolder / "MissionMapCube.nif").c_str()));
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  // The model path is relative to the KFM file, so the bare file name works because both are saved
  // in the same folder.
  spTool->SetModelPath(NiFixedString("MissionMapCube.nif"));
  // Must match the name given to the top node above, since the tool looks the model's root up by
  // name.
  spTool->SetModelRoot(NiFixedString("Root"));
  ASSERT_EQ(spTool->SaveFile((kCubeFolder / "MissionMapCube.kfm").c_str()), NiKFMTool::KFM_SUCCESS);
}

// The screens and the model pool live to the program's exit; their engine
// objects go before the engine's static data does.
class ResultScreensRelease : public ::testing::Environment {
 public:
  // Google Test calls this after the last test. The scenes, the pool and the text properties let
  // go of their engine objects first, and the model cache is emptied last.
  void TearDown() override {
    QdMissionComplete::Instance().ReleaseScene();
    QdBossComplete::Instance().ReleaseScene();
    QdExpeditionComplete::Instance().ReleaseScene();
    QdAMPool2::Instance().Destroy();
    Qd2DString::ReleaseWorldTextProperties();
    // A screen first made here filled the cache: it goes before the engine.
    QdNifMan::Instance().DeleteAll();
  }
};

PacketRouter& ResultRouter() {
  // The router is filled once, on the first call, and then kept. The outcome is kept too, so a
  // failed registration is reported again at each later call.
  static PacketRouter s_kRouter;
  static const bool s_bFilled = RegisterPacketCaseGroups(s_kRouter);
  EXPECT_TRUE(s_bFilled);
  return s_kRouter;
}

std::string HexOf(const vtest::Bytes& kBytes) {
  std::string kOut;
  for (uint8_t byValue : kBytes) {
    // Room for a space, two digits and the closing zero. Only bytes after the first get the space,
    // so 0x61 and 0x34 give "61 34" with nothing trailing.
    char acByte[4];
    std::snprintf(acByte, sizeof(acByte), kOut.empty() ? "%02x" : " %02x", byValue);
    kOut += acByte;
  }
  return kOut;
}

}  // namespace

void PrepareCubeModel() {
  // The folder has to outlast the tests, since models are loaded from it and the working directory
  // lies inside it; hence a static and not a plain local.
  static vtest::TempDir s_kRoot;
  static bool s_bWritten = false;
  if (s_bWritten) return;
  // Set before the writing starts, so a failed write is reported once and not tried again by each
  // following test.
  s_bWritten = true;
  WriteCubeModel(s_kRoot.Path());
  WriteResultScenes(s_kRoot.Path());
  // Added while the tests run, after the engine's environment: torn down
  // before it.
  ::testing::AddGlobalTestEnvironment(new ResultScreensRelease);
  // Data lies beside run, so from here it is reached as ../Data. The change holds for the whole
  // process, not for one test.
  std::filesystem::current_path(std::filesystem::path(s_kRoot.Path()) / "run");
}

bool ResultWorldRecorder::PlaySoundAtPlayer(const std::string& kId) {
  // Without a player the call fails and leaves no entry, so sounds lists just the accepted ones.
  if (!hasPlayer) return false;
  sounds.push_back(kId);
  return true;
}

NiPointer<NiAVObject> ResultWorldRecorder::CreateEffect(const std::string& kId, float fScale) {
  // The scale is cut to three characters, not rounded: 1.0 is recorded as "1.0" and 1.25 as "1.2".
  // Expected values in tests must be written the same way.
  effects.push_back(kId + " " + std::to_string(fScale).substr(0, 3));
  // The caller gets a real but empty node named after the effect, so it can be attached to a scene
  // and told apart by name.
  NiPointer<NiNode> spEffect = new NiNode;
  spEffect->SetName(kId.c_str());
  return NiPointer<NiAVObject>(spEffect);
}

std::string BossValuesAndNameHex(char nameLetter) {
  char acName[32];
  // A name of one UTF-16 unit: the length 1, then the letter. 'A' gives "01 00 00 00 41 00 ". The
  // trailing space lets the next part be appended directly.
  std::snprintf(acName, sizeof(acName), "01 00 00 00 %02x 00 ", static_cast<unsigned>(nameLetter));
  return "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 " + std::string(acName);
}

std::string BossMemberHex(const char* guidByte, char nameLetter) {
  // The first GUID is the same for each member; the second, from guidByte, is what tells members
  // apart.
  return partytest::GuidHex("99") + partytest::GuidHex(guidByte) + BossValuesAndNameHex(nameLetter) +
         "00 00 00 00 00 00 00 00 00 00 00 00 ";
}

void ResultTest::SetUp() {
  // Comes before the base setup, so the model files and the working directory are in place before
  // any screen is touched.
  PrepareCubeModel();
  MissionTest::SetUp();
  ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "CommonMsgBoxByTextTable"})), "");
  InstallMissionResult();
  // The recorder is in place before the screens are closed and reset, so calls they make on the
  // result world land in it.
  SetResultWorld(&resultWorld);
  QdMissionComplete::Instance().CloseResult();
  QdMissionComplete::Instance().Reset();
  QdBossComplete::Instance().Init();
  QdExpeditionComplete::Instance().Init();
  // Cleared last, so that a mode recorded during the resets above is not taken for the test's own.
  resultWorld.resultMode.clear();
}

void ResultTest::TearDown() {
  // The screens are reset and closed while the recorder is still set. It is a member of the
  // fixture and dies with it, so it is taken out only after the last of these calls.
  QdMissionComplete::Instance().Reset();
  QdMissionComplete::Instance().CloseResult();
  // What a boss run held goes back with the test.
  QdBossComplete::Instance().CloseResult();
  QdBossComplete::Instance().Init();
  QdExpeditionComplete::Instance().Init();
  SetResultWorld(nullptr);
  // From here on the slots, ports, fallback and frame step are emptied, so that a later test
  // without this fixture does not reach the result screens through them.
  for (QdResultScreen::Slot eSlot : {QdResultScreen::MISSION, QdResultScreen::BOSS, QdResultScreen::EXPEDITION})
    QdResultScreen::At(eSlot) = nullptr;
  ActorServices::Get().missionResultState = nullptr;
  DispatchPorts& kPorts = Ports();
  kPorts.mission = nullptr;
  for (EPacketReceiver eId : {EPacketReceiver::MissionResult, EPacketReceiver::ScenarioTimer,
                              EPacketReceiver::MissionScore, EPacketReceiver::BonusFailed, EPacketReceiver::BossSelect,
                              EPacketReceiver::BossOpen, EPacketReceiver::CoinReward})
    kPorts.Install(eId, nullptr);
  QdPacketDispatcher::Instance().Fallbacks().Install(EFallbackSlot::ExpeditionComplete, nullptr);
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::ResultScreens, nullptr);
  // Puts back the saved registry, which drops entries added since it was saved.
  QdShutDownRegistry::Instance() = savedShutDown;
  // The scenes' models go before the engine that made them.
  QdNifMan::Instance().DeleteAll();
  MissionTest::TearDown();
}

bool ResultTest::Dispatch(const std::string& kHex) {
  Kt::Stream kPacket = friendtest::Packet(kHex);
  // Popping the type moves the stream on, so the handler starts at the body. The bytes are
  // little-endian: "63 34" is type 0x3463. Types without a case in the router are offered to the
  // fallbacks, whose answer then tells whether the packet was taken.
  uint16_t usType = 0;
  kPacket.Pop(usType);
  if (PacketCase fnCase = ResultRouter().Find(usType)) return fnCase(usType, kPacket);
  return QdPacketDispatcher::Instance().Fallbacks().Offer(usType, kPacket);
}

std::vector<std::string> ResultTest::SentHex() {
  std::vector<std::string> kOut;
  // Reads the list without clearing it, so a second call shows the earlier packets again. Tests
  // that want a fresh start clear friendtest::Sent() themselves.
  for (const vtest::Bytes& kBytes : friendtest::Sent()) kOut.push_back(HexOf(kBytes));
  return kOut;
}

namespace {

// Forms of the numbered windows from the first number to the last.
std::string NumberedForms(const char* pcId, int iFirst, int iLast, const char* pcTag = "FORM", const char* pcInner = "") {
  // Both ends are included: "IMG_STAR" from 0 to 6 gives seven forms, IMG_STAR0 to IMG_STAR6. A
  // first number above the last gives an empty text. pcInner is repeated inside each form.
  std::string kOut;
  for (int i = iFirst; i <= iLast; ++i)
    kOut += std::string("<") + pcTag + " ID=\"" + pcId + std::to_string(i) + "\" W=\"10\" H=\"10\">" + pcInner + "</" +
            pcTag + ">";
  return kOut;
}

std::string MissionFormsLayout() {
  // The four bonus forms go into the player's own panel and into each FRM_OTHER_INFO form, so
  // their IDs repeat. A lookup has to start at the right parent to get the right one.
  const std::string kBonus =
      NumberedForms("SFRM_BONUS", 0, 3, "FORM", "<FORM_ICON_ROULETTE_WND ID=\"IMG_BONUS\" W=\"10\" H=\"10\"/>");
  // The controls are found by these IDs, so a control that a test or a screen looks up by name
  // must be listed here under the parent it is searched from.
  return "<XUI><FORM ID=\"FRM_MISSION_COMPLETE_NEW\" W=\"1024\" H=\"768\"><FORM ID=\"FRM_MY_INFO\" W=\"500\" H=\"500\">" +
         NumberedForms("FRM_MISSION_TOTAL1_MIN", 0, 2) + NumberedForms("FRM_MISSION_MEMBER_NAME_TEXT", 1, 4) +
         NumberedForms("FRM_MISSION_MEMBER_CURSOR", 0, 3) + NumberedForms("FRM_MISSION_MEMBER_SCORE_TEXT", 1, 4) +
         NumberedForms("FRM_MISSION_BONUS_", 1, 9) + NumberedForms("FRM_MISSION_BONUS_POINT", 1, 9) +
         "<ANI_BAR ID=\"BAR_XP\" W=\"100\" H=\"10\"/><ANI_BAR ID=\"ANI_MY_SENSE\" W=\"100\" H=\"10\"/>"
         "<ANI_BAR ID=\"ANI_MY_ABILITY\" W=\"100\" H=\"10\"/><FORM ID=\"FRM_HIT_NUM\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_MISSION_BONUSEXP_NUM\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_TIME_NUM\" W=\"10\" H=\"10\"/>"
         "</FORM><FORM ID=\"FRM_RANK_UIMODEL\" W=\"550\" H=\"550\"/><FORM ID=\"FRM_RANK\" W=\"500\" H=\"100\"><FORM ID=\"FRM_MISSION_TEXT\" W=\"400\" H=\"20\"/>" +
         NumberedForms("IMG_STAR", 0, 6) +
         "<FORM ID=\"FRM_RANK_NUM\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_TIME\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_POINT\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_LEVEL\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_CLASS\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_NAME\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_MEMO\" W=\"10\" H=\"10\"/></FORM></FORM>"
         "<FORM ID=\"FRM_MY_INFO_NEXT\" W=\"1024\" H=\"768\">" +
         kBonus +
         "<BUTTON ID=\"BTN_QS\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_GADACOIN\" W=\"10\" H=\"10\">"
         "<FORM ID=\"IMG_GADACOIN\" W=\"10\" H=\"10\"/></FORM>" +
         NumberedForms("FRM_COIN_TEXT", 0, 2) + "<FORM ID=\"SFRM_EXIT_BG\" W=\"10\" H=\"10\"><BUTTON ID=\"BTN_EXIT\" W=\"10\" H=\"10\"/></FORM>" +
         NumberedForms("FRM_OTHER_INFO", 0, 2, "FORM", (kBonus + "<FORM ID=\"IMG_RANK_CHAR\" W=\"10\" H=\"10\"/>").c_str()) +
         "</FORM><FORM ID=\"FRM_MISSION_END\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_POINT_RESULT\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_RETRY_MISSION\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_MISSION_MEMO\" W=\"10\" H=\"10\">"
         "<FORM ID=\"IMG_RANK_10\" W=\"10\" H=\"10\"/><FORM ID=\"IMG_RANK_1\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_RANK1\" W=\"10\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_RANK_LIST\" W=\"300\" H=\"300\"><FORM ID=\"FRM_RANK_ELE0\" W=\"300\" H=\"20\">"
         "<FORM ID=\"SFRM_TIME_NUM\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_POINT_NUM\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_NAME_TEXT\" W=\"10\" H=\"10\"/><FORM ID=\"SFRM_MEMO_TEXT\" W=\"10\" H=\"10\"/>"
         "</FORM></FORM></XUI>";
}

}  // namespace

void MissionScreenTest::SetUp() {
  ResultTest::SetUp();
  ASSERT_TRUE(xuitest::InitProgramManager());
  // Follows the manager's setup, because the forms are parsed into that manager.
  ASSERT_TRUE(ParseMissionForms());
  resultWorld.groundAttr = 12;
  me->unit.SetAbil(101, 100);
}

void MissionScreenTest::TearDown() {
  QdMissionComplete::Instance().CloseResult();
  QdMissionComplete::Instance().Reset();
  // The result is kept in the single screen instance. Without this, a value set by one test, such
  // as iTail1 = 1, could reach the next.
  QdMissionComplete::Instance().GetResult().Clear();
  XUI::CXUI_Manager::Instance().CloseAll();
  // One display pass runs after the closing, while the engine and the recorder are still there;
  // the base teardown removes them next.
  XUI::CXUI_Manager::Instance().VDisplay();
  ResultTest::TearDown();
}

bool ParseMissionForms() {
  // The forms are parsed once per process. A failure is remembered as well, so later calls return
  // false without another try.
  static const bool s_bLoaded = [] {
    QdFormRouletteWnd kRoulette;
    // The layout uses this tag, so the type has to be known to the manager before the text is
    // parsed.
    XUI::CXUI_Manager::Instance().RegistCustomType(L"FORM_ICON_ROULETTE_WND", kRoulette);
    return XUI::CXUI_Manager::Instance().Reader().ParseText(MissionFormsLayout());
  }();
  return s_bLoaded;
}

// GUID, level, member byte, name, score (64-bit), grade, no items, two values.
std::string MissionMemberHex(const char* pcGuid, const char* pcLevel, const char* pcNameHex, const char* pcScore) {
  // pcLevel and pcScore are passed without a space at the end, but pcNameHex must bring one,
  // because pcScore follows it directly. The name is a length and its units: "01 00 00 00 4d 00 "
  // is "M".
  return partytest::GuidHex(pcGuid) + pcLevel + " 01 " + pcNameHex + pcScore +
         " 02 00 00 00 00 00 00 00 00 00 00 00 00 ";
}

std::string FullMissionResultHex(const std::string& kMembers, const char* pcCount, const char* pcType,
                                 const char* pcHeads, const char* pcTotal, const std::string& kRanking) {
  // The byte after the type is the kind, 1 here against 2 for a ranking result. pcCount must agree
  // with the members in kMembers, as nothing here checks it, and kMembers must end in a space.
  // With an empty kRanking a zero GUID, position 2 and no memo permission are used. The closing
  // entry holds the same "Ann", 900 points and "hi" as the ranking test.
  return std::string("63 34 01 00 00 00 00 07 00 00 00 02 00 00 00 ") + pcHeads + " " + pcCount + " " + kMembers +
         "00 00 00 00 00 00 00 00 00 00 00 00 f4 ff ff ff 00 00 00 00 32 00 00 00 00 00 00 00 " + pcTotal + " " +
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "00 00 00 00 " + (kRanking.empty() ? partytest::GuidHex("00") + "02 00 00" : kRanking) + " " + pcType +
         " 01 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
         "07 00 00 00 00 00 00 80 00 00 00 00 00 00 00 00 00 00 00 00 "
         "01 00 00 00 " + partytest::GuidHex("44") +
         "f8 ce 38 00 84 03 00 00 03 00 00 00 41 00 6e 00 6e 00 02 00 00 00 68 00 69 00 2a 00 00 00 03 " +
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}

std::string ThreeMembersHex() {
  // Levels 10, 5 and 0 with scores 50, 30 and 20, named M, B and C. Goes together with a pcCount
  // of "03 00 00 00".
  return MissionMemberHex("11", "0a 00 00 00", "01 00 00 00 4d 00 ", "32 00 00 00 00 00 00 00") +
                           MissionMemberHex("22", "05 00 00 00", "01 00 00 00 42 00 ", "1e 00 00 00 00 00 00 00") +
                           MissionMemberHex("33", "00 00 00 00", "01 00 00 00 43 00 ", "14 00 00 00 00 00 00 00");
}

}  // namespace resulttest
