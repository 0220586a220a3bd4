// The log-in window's clean-up request and a lost connection reach the
// network's clean-up through the frame; with the program's own
// installation every reset slot makes its owner forget what the lost
// session held (or, for the log-in scene, brings back what the log-in
// needs).
#include <gtest/gtest.h>

#include <limits.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/actor/tests/FakeActor.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdResetRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/QdCoupleEffectQueue.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"
#include "client/features/eventquest/QdEventQuestMan.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "client/features/firelove/SFireLoveSMS.h"
#include "client/features/gamewindows/QdMonsterKillUI.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"
#include "client/features/jobskillspot/QdClientJobSkillLocationMgr.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/mission/QdMissionMgr.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/quest/PetInventoryCache.h"
#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/tagNPCQuestInfo.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/join/ClientJoin.h"
#include "client/join/tests/UISceneShutDown.h"
#include "client/net/SDispatchRecord.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/state/PetInventory.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/ui/QdBalloonEmoticonMgr.h"
#include "client/ui/QdChainAttack.h"
#include "client/ui/QdUIScene.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "client/app/QdCompareInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Pairs each reset slot with a way to fill its owner and a way to see that the owner is empty
// again. One test raises the log-in window's request and runs the frame step that answers it. The
// other walks a table of cases: build the stage, fill the owner, check that it holds something,
// run that one slot, check that it is gone, drop the stage. The owners are program-wide objects,
// so what one case leaves behind is seen by later ones. GUIDs are told apart by their digit:
// FlushGuid('8') is 88888888-1111-1111-1111-111111111111.
Kt::GUID FlushGuid(char cDigit) { return Kt::GUID(std::wstring(8, cDigit) + L"-1111-1111-1111-111111111111"); }

// One system inventory of one item (GUID A1..., item 1001) as the server
// lists it (202): the count, then the item.
void ReceiveOneSystemInventory() {
  // Numbers are stored low byte first: E9 03 00 00 is 0x3E9, the item number 1001.
  const vtest::Bytes kBytes = vtest::HexBytes(
      "01 00 00 00 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 E9 03 00 00 01 00 00 00 00 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  // The packet goes in through the receiver that the dispatch ports hand out, not by a call on the
  // manager, so the client's parts must be joined before this is called.
  Ports().Receiver(EPacketReceiver::SystemInventoryList)(202, kPacket);
}

// That many zero bytes as hex.
std::string ZeroHex(int iBytes) {
  // Each byte brings its own leading space, so the result can be put straight after other hex
  // text: 2 gives " 00 00", and 0 gives an empty text.
  std::string kHex;
  for (int i = 0; i < iBytes; ++i) kHex += " 00";
  return kHex;
}

// Kept apart from HoldPetInventories because the frame test needs just the program-wide inventory,
// with none waiting for a pet.
void HoldOnePetInventory() { CreatePetInven(); }

// The pet program-wide inventory, and an inventory waiting for the pet
// D... to arrive: twenty empty containers, 500 copper, the rest zero.
void HoldPetInventories() {
  HoldOnePetInventory();
  // F4 01, low byte first, is 0x01F4 = 500, the copper. It stands at offset 172 of 172 + 2 + 38 =
  // 212 bytes, so a change in the record's layout means counting both zero runs again.
  const vtest::Bytes kBytes = vtest::HexBytes(ZeroHex(172) + " F4 01" + ZeroHex(38));
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  // The waiting inventory is filed under the pet's GUID, and PetInventoriesForgotten has to ask
  // with the same one.
  PetInventoryCache::Instance().CachePetInven(kPacket, FlushGuid('D'));
}

// Asked only once the program-wide one is gone: taking the waiting one
// would make it anew.
bool PetInventoriesForgotten() {
  // The order of the two halves matters. Before the reset the left one is false, so the right one
  // is not run and the waiting inventory stays where it is. After the reset the left one is true,
  // and the right one then shows that nothing waits for the pet.
  return GetPetInven() == nullptr && !PetInventoryCache::Instance().ApplyCachedPetInven(FlushGuid('D'), L"Rex");
}

// The effect is only reserved, for a target GUID that no stage here gives to an actor. The count
// of reserved effects is what NoStatusEffectWaits reads.
void ReserveOneStatusEffect() {
  SStatusEffectAddInfo kEffect;
  kEffect.kTargetGuid = FlushGuid('4');
  kEffect.iEffectID = 100;
  QdStatusEffectMan::Instance().ReserveAddEffect(kEffect);
}

bool NoStatusEffectWaits() { return QdStatusEffectMan::Instance().ReservedCount() == 0; }

void HoldOneGuildApplicant() {
  SGuildApplicant kApplicant;
  kApplicant.character = FlushGuid('5');
  kApplicant.name = L"Bo";
  QdClientGuildMgr::Instance().AddApplicant(kApplicant);
}

// A working folder "bin" beside "XML" and "Data", the working one while the
// stage lives, with the XML loader made again over it.
class FlushFolder {
 public:
  // Makes "bin" the working folder, so that a path such as "../Data/6_UI/emoticon.tga" leads to
  // the folder beside it. The files themselves come later, through Write.
  FlushFolder() {
    std::filesystem::create_directories(m_kDir / "bin");
    char acPrevious[PATH_MAX] = {};
    // The old folder is noted before the change. If getcwd fails, m_kPrevious stays empty and the
    // destructor leaves the working folder as it is.
    if (::getcwd(acPrevious, sizeof acPrevious) != nullptr) m_kPrevious = acPrevious;
    EXPECT_EQ(::chdir((m_kDir / "bin").c_str()), 0);
    ClientSwitches().bUsePack = false;
    // Drops a loader made earlier over another folder, so that the next use makes one that starts
    // from this one.
    QdXmlLoader::Destroy();
  }
  // The body runs before the members are destroyed, so the working folder has already moved out of
  // m_kDir when that member goes. The loader is dropped first, so that none made over this folder
  // lives on.
  ~FlushFolder() {
    QdXmlLoader::Destroy();
    if (!m_kPrevious.empty()) EXPECT_EQ(::chdir(m_kPrevious.c_str()), 0);
  }
  // A copy's destructor would change the working folder back while the first object still needs
  // "bin".
  FlushFolder(const FlushFolder&) = delete;
  FlushFolder& operator=(const FlushFolder&) = delete;

  // Paths count from the stage's root, not from the working folder: "XML/path.xml" written here is
  // "../XML/path.xml" seen from "bin".
  void Write(const std::string& kRelative, const std::string& kText) { vtest::WriteFile(m_kDir / kRelative, kText); }

  vtest::TempDir m_kDir;

 private:
  std::string m_kPrevious;
};

// The event 6 of one command whose script is done at once.
std::shared_ptr<void> EventStage() {
  // The shared pointer remembers how to destroy an EventFolder even after it is returned as a
  // pointer to void, so the folder's own destructor still runs when the case ends. The other
  // stages rely on the same thing.
  auto spFolder = std::make_shared<questtest::EventFolder>();
  spFolder->WriteEventXml(6, "<E><CMD TYPE=\"SAY\" TEXT=\"a\"/></E>");
  return spFolder;
}

// The local player's pilot, GUID 8..., of level 10, while the stage lives.
class FlushPlayer {
 public:
  // Builds from the inside out: the unit is made, given to the pilot and levelled, then the pilot
  // is inserted, and only then is its GUID named as the local player's.
  FlushPlayer() {
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, FlushGuid('8')));
    // The cast guards against a unit that is missing or no player, in which case the level is left
    // alone. Level 10 lies inside the 1 to 99 of the reward row in KillCounterStage.
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit())) pkPlayer->SetClassOrLevelRaw(1, 10);
    const int32_t iThreads = g_iUseAddUnitThread;
    // The switch is 1 just for the insertion. The kept value comes back even when InsertPilot
    // fails, because EXPECT_TRUE records the failure and goes on.
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(QdPilotMan::Get().InsertPilot(FlushGuid('8'), pkPilot));
    g_iUseAddUnitThread = iThreads;
    EXPECT_TRUE(QdPilotMan::Get().SetPlayerPilot(FlushGuid('8')));
  }
  // Undoes the constructor from the outside in: the player mark goes before the pilot it names,
  // and the unit manager is flushed once the pilot is out.
  ~FlushPlayer() {
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(FlushGuid('8'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  FlushPlayer(const FlushPlayer&) = delete;
  FlushPlayer& operator=(const FlushPlayer&) = delete;
};

// The kill counter's reward rows (a reward at 5 kills for levels 1 to 99)
// and the local player.
std::shared_ptr<void> KillCounterStage() {
  struct SStage {
    SStage() {
      DefTables kTables;
      tagTblDefTable120 kRow;
      // The first two numbers are the level range, which the player's level 10 falls into.
      const SMonsterKillReward kReward{1, 99, 0};
      // The table keeps its rows as raw bytes, so the reward is copied over the start of one.
      // SMonsterKillReward must therefore stay plain data that fits in the row.
      std::memcpy(kRow.bytes, &kReward, sizeof(kReward));
      // The key is the number of kills. The case sets the count to 3, which is below 5, so the
      // reward is not yet reached.
      tabletest::At<120>(kTables).emplace(5, kRow);
      EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    }
    ~SStage() { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }
    // As a member it is made before the constructor's body fills the tables and destroyed after
    // the destructor's body clears them, so the player is there for the whole life of the rows.
    FlushPlayer kPlayer;
  };
  return std::make_shared<SStage>();
}

// An actor with the one emoticon 1 of two frames of a 64 x 32 picture.
struct SEmoticonStage {
  SEmoticonStage() {
    // 64 x 32 is 2048 pixels of four bytes each, 8192 bytes in all, each pixel the same grey.
    std::string kPixels;
    for (int i = 0; i < 64 * 32; ++i) kPixels += std::string("\x80\x80\x80\xFF", 4);
    kFolder.Write("Data/6_UI/emoticon.tga", vtest::TgaBytes(64, 32, kPixels));
    // The picture is 64 wide and a frame 32, so U="2" places two frames side by side, and POS 0
    // and 1 name them. The image path starts from the working folder "bin".
    kFolder.Write("XML/ui/BalloonEmoticon.XML",
                  "<BALLOON_EMOTICON><EMOTICON ID=\"1\" IMAGE_PATH=\"../Data/6_UI/emoticon.tga\" "
                  "FRAME_SIZE=\"32,32\" U=\"2\"><FRAME POS=\"0\" DELAY=\"100\"/><FRAME POS=\"1\" DELAY=\"100\"/>"
                  "</EMOTICON></BALLOON_EMOTICON>");
    kFolder.Write("XML/path.xml", "<PATH></PATH>");
  }
  // The manager is emptied in the body, while the renderer and the folder, being members, still
  // live. Otherwise its pictures could outlast the renderer they were made with.
  ~SEmoticonStage() { QdBalloonEmoticonMgr::Instance().Clear(); }
  // The picture's texture needs a renderer.
  vtest::ClientRenderer kRenderer{128, 96, false};
  FlushFolder kFolder;
};

// The actor is static because its address is handed to the emoticon manager, and must still be
// good after the function that adds the emoticon has returned.
FakeActor& EmoticonActor() {
  static FakeActor s_kActor;
  s_kActor.guid = FlushGuid('A');
  return s_kActor;
}

std::shared_ptr<void> EmoticonStage() {
  auto spStage = std::make_shared<SEmoticonStage>();
  // Reload has to wait until the stage exists, since the constructor writes the files and sets the
  // working folder they are read from.
  EXPECT_TRUE(QdBalloonEmoticonMgr::Instance().Reload());
  return spStage;
}

// The couple search's one candidate "B" (answer command 2, result 1): its
// name, then every other field of the record zero (127 bytes), and a warp
// effect waiting for the partner's actor.
void HoldCoupleSearchAndEffect() {
  // The first twelve bytes hold the command, the result, two four-byte ones and the wide letter 42
  // 00, "B". With the 127 zeros the packet is 139 bytes long.
  const vtest::Bytes kBytes = vtest::HexBytes("02 01 01 00 00 00 01 00 00 00 42 00" + ZeroHex(127));
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  QdClientCoupleMgr::Instance().RecvCoupleAnswer(kPacket);
  // A second owner is filled on purpose: the one slot has to empty both the search and the effect
  // queue, and CoupleForgotten asks both.
  QdCoupleEffectQueue::Instance().Push(FlushGuid('B'), QdCoupleEffectQueue::kWarp);
}

// The couple windows are the program's window manager's, as the UI scene
// makes them the library's.
std::shared_ptr<void> ProgramWindowsStage() {
  struct SStage {
    SStage() {
      EXPECT_TRUE(xuitest::InitProgramManager());
      // The library reaches its windows through this global pointer, so it has to name the
      // program's manager before the case runs. The destructor puts the earlier one back.
      XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
    }
    ~SStage() { XUI::Globals().manager = pkKept; }
    // The initialiser runs before the constructor's body although it is written below it, so this
    // holds the manager from before the change.
    XUI::CXUI_Manager* pkKept = XUI::Globals().manager;
  };
  return std::make_shared<SStage>();
}

bool CoupleForgotten() {
  return QdClientCoupleMgr::Instance().GetCandidates().empty() && !QdCoupleEffectQueue::Instance().IsQueued(FlushGuid('B'));
}

// A native main window and the separate chat window opened beside it.
struct SChatWindowStage {
  // The order is fixed: a window can be created only from a registered class, and the chat window
  // needs the main window's handle. The window manager is reset first, so that classes and windows
  // of earlier tests are not in the way.
  SChatWindowStage() {
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kMainClass;
    kMainClass.lpszClassName = L"FlushMain";
    win32::RegisterClassExW(kMainClass);
    hMain = win32::CreateWindowExW(0, L"FlushMain", L"", win32::WS_POPUP | win32::WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                   0, nullptr, nullptr);
    QdChatWindow::RegisterWindowClass(nullptr, kMainClass);
    QdChatWindow::Instance().CreateChatWindow(hMain);
  }
  // TerminateWindow also runs when the slot has already closed the chat window, as it has after a
  // passing case, so it must bear being called twice.
  ~SChatWindowStage() {
    QdChatWindow::Instance().TerminateWindow();
    win32::WindowManager::Get().Reset();
  }
  HWND hMain = nullptr;
};

// The program's UI services, with the handles of an application window
// that this test has none of.
class FlushWindowServices : public QdClientUIServices {
 public:
  // Both handles are the address of the same member, so they are not null and stay good for as
  // long as the services object lives.
  void* MainWindow() override { return &m_iWindow; }
  void* ModuleInstance() override { return &m_iWindow; }

 private:
  int m_iWindow = 0;
};

// The path table names the log-in scene, the program's UI scene, which sets
// up the window library over a window.
std::shared_ptr<void> SceneFolderStage() {
  struct SStage {
    SStage() {
      // The table ties the ID "s_login" to a path below the XML folder, and the next line writes
      // the scene at that path. ID and path must match in both, and LoginSceneListed looks for the
      // same ID.
      kFolder.Write("XML/path.xml", "<PATH><UI ID=\"s_login\">UI/LoginScene.xml</UI></PATH>");
      kFolder.Write("XML/UI/LoginScene.xml", "<UI ID=\"s_login\"/>");
      kFolder.Write("XML/UIPath.xml", "<UI_PATH></UI_PATH>");
      TheUIScene().SetServices(&kServices);
    }
    // The scene keeps a pointer to the services, so the earlier ones are put back here, before the
    // member kServices is destroyed.
    ~SStage() { TheUIScene().SetServices(pkKept); }
    QdUIServices* pkKept = &TheUIScene().Services();
    FlushFolder kFolder;
    FlushWindowServices kServices;
  };
  return std::make_shared<SStage>();
}

// Two cases use this in opposite senses. SCENES adds the scene and wants it gone, so it negates
// the answer. LOGIN_SCENE removes every scene and wants this one back, so it takes the answer as
// it is.
bool LoginSceneListed() {
  QdRenderMan& kScenes = QdRenderMan::GetInstance();
  kScenes.InvalidateSceneContainer();
  return kScenes.FindScene("s_login") != nullptr;
}

// The job-skill spot "spot" standing in a world with its trigger: its
// particle takes slot 3.
class FlushSpotWorld : public IJobSkillSpotWorld {
 public:
  bool HasWorld() const override { return true; }
  // Any name is found, and the trigger's ID is the name itself, so a spot counts as standing in
  // the world without a map being loaded. The other fields of kOut are left as the caller set
  // them.
  bool FindSpotTrigger(const std::string& kName, SSpotTrigger& kOut) const override {
    kOut.kId = kName;
    return true;
  }
  int32_t AttachParticle(const char*, const NiPoint3&) override { return 3; }
  void DetachParticle(int32_t) override {}
};

std::shared_ptr<void> SpotWorldStage() {
  struct SStage {
    // The world must be set before the spot's packet arrives, and stays set through the reset, so
    // that the manager has a world both when it places the spot and when it drops it.
    SStage() { QdClientJobSkillLocationMgr::SetWorld(&kWorld); }
    // The program's own world comes back with the next installation.
    ~SStage() { QdClientJobSkillLocationMgr::SetWorld(nullptr); }
    FlushSpotWorld kWorld;
  };
  return std::make_shared<SStage>();
}

// Spot "spot" (4 bytes of its name), timed and present.
void ReceiveOneTimedSpot() {
  // The name comes with its length in front: 4, then 73 70 6F 74 for "spot".
  const vtest::Bytes kBytes = vtest::HexBytes(
      "04 00 00 00 73 70 6F 74 "  // the name
      "01 00 00 00 02 00 00 00 01 01 00 00 00 00 00 00 00 00 00 00 00 00");
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  QdClientJobSkillLocationMgr::Instance().RecvPacket(QdClientJobSkillLocationMgr::PT_M_C_NFY_JOBSKILL_LOCATION, kPacket);
}

// The battle square's one channel and one map mark.
void ReceiveBattleSquareState() {
  // Two packets are needed because the slot has two lists to empty: 17617 fills the channels and
  // 17618 the map marks, and the case wants both empty afterwards.
  const vtest::Bytes kChannel = vtest::HexBytes(
      "01 00 00 00 01 00 00 00 00 00 00 00 07 00 00 00 01 00 00 00 63 00 00 00 00 00 00 00 00 00 00 00 00");
  Kt::Stream kChannelPacket;
  kChannelPacket.Push(kChannel.data(), kChannel.size());
  QdBattleSquare::Instance().ProcessPacket(17617, kChannelPacket);
  // The mark: its GUID, its place (three floats) and its kind 2.
  const vtest::Bytes kMark =
      vtest::HexBytes("01 00 00 00 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11" + ZeroHex(12) + " 02 00 00 00");
  Kt::Stream kMarkPacket;
  kMarkPacket.Push(kMark.data(), kMark.size());
  QdBattleSquare::Instance().ProcessPacket(17618, kMarkPacket);
}

// Three messages wait in the open message window.
std::shared_ptr<void> FireLoveWindowStage() {
  struct SStage {
    SStage() {
      EXPECT_TRUE(xuitest::InitProgramManager());
      // The form has to be known to the manager before HoldThreeFireLoveMessages activates it by
      // this ID.
      EXPECT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
          "<XUI><FORM ID=\"FRM_EVT_FIRELOVE_MSG\" W=\"100\" H=\"50\"/></XUI>"));
    }
    // Closes the window even if the slot failed to, so that it does not stay open for the cases
    // that follow.
    ~SStage() { XUI::CXUI_Manager::Instance().Close(L"FRM_EVT_FIRELOVE_MSG"); }
  };
  return std::make_shared<SStage>();
}

void HoldThreeFireLoveMessages() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_EVT_FIRELOVE_MSG", false, L"");
  SFireLoveSMS kMessage;
  kMessage.kFirstName = L"A";
  kMessage.kSecondName = L"B";
  for (int i = 0; i < 3; ++i) QdFireLoveSMSMgr::Instance().AddMessage(pkWindow, kMessage);
}

// A window that is still listed but marked closed counts as gone. While it is open the answer is
// false at once and ShowRemain is not called, so the check made before the reset does not touch
// the waiting messages.
bool FireLoveForgotten() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"FRM_EVT_FIRELOVE_MSG");
  if (pkWindow != nullptr && !pkWindow->IsClosed()) return false;
  return !QdFireLoveSMSMgr::Instance().ShowRemain();
}

// What a slot's owner holds before the loss and whether it is gone after;
// a stage the owner needs to hold it lives from before the hold to after
// the check. A case without them says why the slot has nothing to show.
struct SFlushResetCase {
  // A nullptr given for a function makes an empty std::function, which the test reads as "not
  // given". A case without a hold must bring a reason, and one with a hold must bring its check
  // too, since the test calls it unasked.
  SFlushResetCase(QdResetRegistry::Slot eCaseSlot, std::function<void()> kCaseHold,
                  std::function<bool()> kCaseForgotten, const char* pcReason,
                  std::function<std::shared_ptr<void>()> kCaseStage = nullptr)
      : eSlot(eCaseSlot),
        kHold(std::move(kCaseHold)),
        kForgotten(std::move(kCaseForgotten)),
        pcNothingToShow(pcReason),
        kStage(std::move(kCaseStage)) {}

  QdResetRegistry::Slot eSlot;
  std::function<void()> kHold;
  std::function<bool()> kForgotten;
  // Null in the cases that have a hold. Otherwise it is a literal, which this struct does not own.
  const char* pcNothingToShow;
  // Returning a pointer to void lets stages of unrelated types share one signature, and dropping
  // the pointer is all the clean-up a stage needs.
  std::function<std::shared_ptr<void>()> kStage;
};

std::vector<SFlushResetCase> FlushResetCases() {
  using R = QdResetRegistry;
  // A row's place in the list must equal its slot's number. The test compares the two and also the
  // list's length with SLOT_COUNT, so a new slot needs its row at the same position as in the
  // enumeration.
  return {
      {R::SCRIPTED_EVENTS, [] { QdEventScriptSystem::Instance().ActivateEvent(6); },
       [] { return !QdEventScriptSystem::Instance().IsNowActivated(6); }, nullptr, &EventStage},
      {R::PERSON_CHAT, [] { QdMToMChatMgr::Instance().CreateChat(FlushGuid('1'), L"Bo", 0); },
       [] {
         std::vector<std::pair<Kt::GUID, uint8_t>> kChats;
         QdMToMChatMgr::Instance().GetChatList(kChats);
         return kChats.empty();
       },
       nullptr},
      {R::MONSTER_KILL_COUNTER, [] { QdMonsterKillUI::Instance().SetKillCount(3); },
       [] { return QdMonsterKillUI::Instance().GetKillCount() == 0; }, nullptr, &KillCounterStage},
      {R::BALLOON_EMOTICONS, [] { QdBalloonEmoticonMgr::Instance().Add(&EmoticonActor(), 1); },
       [] { return QdBalloonEmoticonMgr::Instance().FindPlay(FlushGuid('A')) == nullptr; }, nullptr, &EmoticonStage},
      {R::CHARACTER_CARD, [] { QdCharacterCardMgr::Instance().Card().TotalPopular = 7; },
       [] { return QdCharacterCardMgr::Instance().Card().TotalPopular == 0; }, nullptr},
      {R::PARTY,
       [] {
         tagPartyMember kMember;
         kMember.CharGuid = FlushGuid('2');
         QdClientPartyMgr::Instance().AddMember(kMember);
       },
       [] { return QdClientPartyMgr::Instance().GetMemberCount() == 0; }, nullptr},
      {R::EXPEDITION,
       [] {
         tagExpeditionMember kMember;
         kMember.CharGuid = FlushGuid('3');
         QdClientExpeditionMgr::Instance().AddMember(kMember);
       },
       [] { return QdClientExpeditionMgr::Instance().GetMemberCount() == 0; }, nullptr},
      {R::STATUS_EFFECTS, &ReserveOneStatusEffect, &NoStatusEffectWaits, nullptr},
      {R::RESULT_SCREENS,
       [] {
         // Both result screens belong to this one slot, so both get a state other than 0 and both
         // must be back at 0.
         QdMissionComplete::Instance().SetState(12);
         QdBossComplete::Instance().SetState(5);
       },
       [] { return QdMissionComplete::Instance().GetState() == 0 && QdBossComplete::Instance().GetState() == 0; },
       nullptr},
      {R::DEFENCE_MODE, [] { QdMissionMgr::Instance().SetDefenceStage(4); },
       [] { return QdMissionMgr::Instance().GetDefenceStage() == 0; }, nullptr},
      {R::WORKER_QUEUES,
       [] { QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT).DoEquipItem(FlushGuid('6'), 1, 0, 1, 1, 0); },
       [] { return QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT).WorksWaiting() == 0; }, nullptr},
      {R::SCRIPT_FILE_CACHE, nullptr, nullptr,
       "the script file cache it releases is made only with the file-optimise switch, fixed off in the program"},
      {R::CONTENT_MODE,
       [] {
         // The pointer is not kept: the check looks for the game in g_pkContents. The chat station
         // is set along with it, since the slot must bring back both, no contents and station 0.
         new QdPvPGame;
         QdChatMgrClient::Instance().SetChatStation(1);
       },
       [] { return g_pkContents == nullptr && QdChatMgrClient::Instance().GetChatStation() == 0; }, nullptr},
      {R::PET_INVENTORIES, &HoldPetInventories, &PetInventoriesForgotten, nullptr},
      {R::CHAT, [] { QdChatMgrClient::Instance().AddUserInfo(2, L"bob", FlushGuid('7')); },
       [] {
         // The name is only there to be filled. The answer lies in whether the GUID can still be
         // turned into one.
         std::wstring kName;
         return !QdChatMgrClient::Instance().GuidToName(FlushGuid('7'), kName);
       },
       nullptr},
      {R::GUILD, &HoldOneGuildApplicant, [] { return QdClientGuildMgr::Instance().GetApplicantMap().empty(); },
       nullptr},
      {R::COUPLE, &HoldCoupleSearchAndEffect, &CoupleForgotten, nullptr, &ProgramWindowsStage},
      {R::CHAT_WINDOW, [] {}, [] { return !QdChatWindow::Instance().IsOpen(); }, nullptr,
       [] { return std::static_pointer_cast<void>(std::make_shared<SChatWindowStage>()); }},
      {R::QUEST_MANAGER,
       [] {
         tagNPCQuestInfo kRecord;
         kRecord.iQuestNo = 901;
         kRecord.kNpcGuid = FlushGuid('C');
         kRecord.byState = 1;
         QdQuestMan::Instance().UpdateNpcQuestInfo(kRecord);
       },
       [] {
         // The list is there only because the call wants one to fill. The check rests on the
         // returned number, 0 when no record of this NPC is left.
         std::list<tagNPCQuestInfo> kRecords;
         return QdQuestMan::Instance().GetNpcQuestInfo(FlushGuid('C'), kRecords) == 0;
       },
       nullptr},
      {R::EVENT_QUEST_WINDOWS, [] { QdEventQuestMan::Instance().CompleteEventQuest(); },
       [] { return !QdEventQuestMan::Instance().IsComplete(); }, nullptr},
      {R::SYSTEM_INVENTORY, &ReceiveOneSystemInventory,
       [] { return QdSystemInventoryMgr::Instance().GetInventories().empty(); }, nullptr},
      {R::ITEM_WINDOW_DATA,
       [] {
         // The holder is handed to the manager and not deleted here. The check finds it again by
         // its kind, USE_UNLOCK_ITEM, and not by this pointer.
         QdUIData_Base* pkHolder = new lwUseUnlockItem::QdUIData_UseUnlockItem;
         QdUIDataMgr::Instance().Add(pkHolder);
       },
       [] {
         lwUseUnlockItem::QdUIData_UseUnlockItem* pkHeld = nullptr;
         return !QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, pkHeld);
       },
       nullptr},
      {R::SCENES, [] { QdRenderMan::GetInstance().AddScene("s_login", false); }, [] { return !LoginSceneListed(); },
       nullptr, &SceneFolderStage},
      {R::LOCAL_PLAYER, [] { QdPilotMan::Get().SetPlayerPilot(FlushGuid('8')); },
       [] { return !QdPilotMan::Get().IsMyPlayer(FlushGuid('8')); }, nullptr},
      {R::JOB_SKILL_GATHER, &ReceiveOneTimedSpot,
       [] { return QdClientJobSkillLocationMgr::Instance().GetSpots().empty(); }, nullptr, &SpotWorldStage},
      {R::HELP_PLAYER, [] { g_kHelpSystem.SetLoadedPlayerGuid(FlushGuid('9')); },
       [] { return g_kHelpSystem.GetLoadedPlayerGuid().IsNull(); }, nullptr},
      {R::BATTLE_SQUARE, &ReceiveBattleSquareState,
       [] {
         const QdBattleSquare& kSquare = QdBattleSquare::Instance();
         return kSquare.GetChannels().empty() && kSquare.GetMapMarks().empty();
       },
       nullptr},
      {R::CHAIN_ATTACK, [] { g_kChainAttack.SetCombo(5); }, [] { return g_kChainAttack.GetCombo() == 0; }, nullptr},
      {R::DISPATCH_RECORD, [] { SDispatchRecord::Get().byFlag = 0; }, [] { return SDispatchRecord::Get().byFlag == 1; },
       nullptr},
      // Here what is forgotten is the loss: the log-in scene is listed again.
      {R::LOGIN_SCENE, [] { QdRenderMan::GetInstance().RemoveAllScene(nullptr); }, &LoginSceneListed, nullptr,
       &SceneFolderStage},
      {R::FIRE_LOVE, &HoldThreeFireLoveMessages, &FireLoveForgotten, nullptr, &FireLoveWindowStage},
      {R::INVENTORY_UTILITIES,
       [] {
         QdBase_Item kPotion;
         kPotion.SetItemNo(5001);
         kPotion.SetCount(3);
         // This inventory ends with the lambda, so the check has to read the snapshot that
         // CopyContainer took. The container number 2 must agree with the first number of the
         // item's place (2, 1), or the potion is not in the container that is copied.
         QdInventory kSeen;
         kSeen.SetItemDirect(kPotion, SItemPos(2, 1));
         QdCompareInventory::Instance().CopyContainer(2, &kSeen);
       },
       [] {
         QdBase_Item kCopy;
         QdCompareInventory::Instance().Snapshot().GetItem(SItemPos(2, 1), kCopy);
         return kCopy.IsEmpty();
       },
       nullptr},
      {R::REALM_LIST,
       [] {
         CONT_REALM_ROW kRows;
         kRows[1] = SRealmRow{1, L"Demo"};
         QdLoginRoad::Instance().RealmManager().Init(kRows, CONT_SERVER_LIST());
       },
       [] {
         // A placeholder for GetRealm to fill. The call answers 0 when it finds the realm, so any
         // other value means that realm 1 is gone.
         QdRealm kRealm(0, L"");
         return QdLoginRoad::Instance().RealmManager().GetRealm(1, kRealm) != 0;
       },
       nullptr},
  };
}

TEST(DisconnectFlushJoinTest, TheLoginWindowsRequestCleansUpAtTheFramesEnd) {
  JoinClientParts();
  // An index other than 0 is set so that the 0 expected after the clean-up proves something.
  g_kNowGroundKey.Set(7, Kt::GUID::Create());
  HoldOneGuildApplicant();
  HoldOnePetInventory();
  ReceiveOneSystemInventory();
  ReserveOneStatusEffect();
  // Makes sure the packet was taken in. Without it, the check for an empty list further down would
  // pass even if nothing had ever been stored.
  ASSERT_FALSE(QdSystemInventoryMgr::Instance().GetInventories().empty());
  QdLoginRoad::Instance().SetDisConnectFlush();
  // The request only raises the flag. The clean-up waits for the frame's step, which lowers the
  // flag again, so one request is served once.
  EXPECT_TRUE(g_bSwitchDisconnected);
  QdFrameRegistry::Instance().Run(QdFrameRegistry::DISCONNECT_FLUSH, 0.0f, 0.02f);
  EXPECT_FALSE(g_bSwitchDisconnected);
  EXPECT_EQ(g_kNowGroundKey.iIndex, 0);
  EXPECT_TRUE(QdFrameRegistry::Instance().IsFilled(QdFrameRegistry::DELAYED_LOGIN));
  // What the next log-in must not find of this one.
  EXPECT_TRUE(QdClientGuildMgr::Instance().GetApplicantMap().empty());
  EXPECT_EQ(GetPetInven(), nullptr);
  EXPECT_TRUE(QdSystemInventoryMgr::Instance().GetInventories().empty());
  EXPECT_TRUE(NoStatusEffectWaits());
}

// Every slot has its case, in slot order; each slot is filled and, run
// alone, makes its owner forget what it held (the dispatch record's flag is
// raised).
TEST(DisconnectFlushJoinTest, EverySlotOfTheProgramsInstallationResetsItsOwner) {
  JoinClientParts();
  // The UI scene has to be started before the cases run, as several of them go through it.
  // RunUISceneShutDown at the end is the counterpart.
  ASSERT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "DisconnectFlushJoinTest"));
  const std::vector<SFlushResetCase> kCases = FlushResetCases();
  // This has to stop the test when it fails, because the loop indexes the cases by slot number and
  // would run past the end of a shorter list.
  ASSERT_EQ(kCases.size(), static_cast<size_t>(QdResetRegistry::SLOT_COUNT));
  QdResetRegistry& kResets = QdResetRegistry::Instance();
  // Asks that the program's installation left no slot neutral. A neutral one would have nothing to
  // run for its owner.
  EXPECT_TRUE(kResets.NeutralSlots().empty());
  for (int32_t i = 0; i < QdResetRegistry::SLOT_COUNT; ++i) {
    const SFlushResetCase& kCase = kCases[static_cast<size_t>(i)];
    const char* pcSlot = QdResetRegistry::NameOf(kCase.eSlot);
    // The message names the slot that belongs at this position, not the one the case carries, so a
    // failure tells which row is missing or misplaced.
    ASSERT_EQ(kCase.eSlot, i) << "the case of " << QdResetRegistry::NameOf(static_cast<QdResetRegistry::Slot>(i));
    // Only an empty std::function is skipped. CHAT_WINDOW passes a lambda that does nothing, which
    // still counts as a hold: its stage has opened the window already, and the checks below must
    // run.
    if (!kCase.kHold) {
      ASSERT_NE(kCase.pcNothingToShow, nullptr) << pcSlot;
      continue;
    }
    // Made anew in each round and destroyed at its end, after the last check, so folders, services
    // and global pointers are back in place before the next case begins.
    const std::shared_ptr<void> kStage = kCase.kStage ? kCase.kStage() : nullptr;
    kCase.kHold();
    // Shows that the hold worked. If the owner were empty from the start, the check after the
    // reset would pass without the slot having done anything.
    EXPECT_FALSE(kCase.kForgotten()) << pcSlot << " holds nothing to forget";
    kResets.Run(kCase.eSlot);
    EXPECT_TRUE(kCase.kForgotten()) << pcSlot << " did not reset its owner";
  }
  RunUISceneShutDown();
}

}  // namespace
