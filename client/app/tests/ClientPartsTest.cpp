#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/app/NSBShaderLibraryEntry.h"
#include "client/app/QdClientParts.h"
#include "client/app/QdCompareInventory.h"
#include "client/app/QdFollowTarget.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShaderLibrary.h"
#include "platform/win32/MessageBox.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/TableDataSeams.h"
#include "testing/TempDir.h"

namespace {

TEST(TableSeamsTest, TheTablesLogThroughTheEngineAndQueueOnlyXmlFiles) {
  apptest::WorkingFolder kFolder;
  apptest::KeepValue<TableDataSeams> kSaved(Kt::TSingleton<TableDataSeams>::Instance());
  QdClientParts::InstallTableSeams();
  const TableDataSeams& kSeams = Kt::TSingleton<TableDataSeams>::Instance();
  ASSERT_TRUE(kSeams.prepareXmlDocument && kSeams.engineLog && kSeams.engineSeconds);
  EXPECT_FALSE(kSeams.prepareXmlDocument("Data/icons.txt", 0));
  EXPECT_FALSE(kSeams.prepareXmlDocument("quest/q1.xml", 1)) << "no loader without its path file";
  apptest::ChannelCapture kProgress(12);
  kSeams.engineLog(12, "LoadTBData - Build End\n");
  EXPECT_TRUE(kProgress.Contains("LoadTBData - Build End"));
}

TEST(StartUpRegistryTest, ASlotRunsItsPartsAndItsFailureMeansWhatTheSlotSays) {
  QdStartUpRegistry kRegistry;
  std::vector<int> kRan;
  EXPECT_TRUE(kRegistry.Run(QdStartUpRegistry::PHYSICS, "test")) << "an empty slot neither fails nor succeeds";
  kRegistry.Add(QdStartUpRegistry::PHYSICS, [&kRan] {
    kRan.push_back(1);
    return false;
  });
  kRegistry.Add(QdStartUpRegistry::PHYSICS, [&kRan] {
    kRan.push_back(2);
    return true;
  });
  kRegistry.Add(QdStartUpRegistry::PARTICLES, [&kRan] {
    kRan.push_back(3);
    return false;
  });
  kRegistry.Add(QdStartUpRegistry::PARTICLES, [&kRan] {
    kRan.push_back(4);
    return true;
  });
  apptest::ChannelCapture kErrors(8);
  EXPECT_FALSE(kRegistry.Run(QdStartUpRegistry::PHYSICS, "test"));
  EXPECT_TRUE(kRegistry.Run(QdStartUpRegistry::PARTICLES, "test")) << "a reported failure that goes on";
  EXPECT_EQ(kRan, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(kErrors.Contains("PhysX Init Faild"));
  EXPECT_TRUE(kErrors.Contains("Can't Load Particle Info"));
  EXPECT_STREQ(QdStartUpRegistry::BaseActorFile(9), "../Data/1_Cha/1_PC/1_Male/01_Fig/00_Base.kfm");
  EXPECT_STREQ(QdStartUpRegistry::BaseActorFile(16), "../Data/1_Cha/1_PC/2_Female/04_Thi/00_Base.kfm");
  EXPECT_EQ(QdStartUpRegistry::BaseActorFile(17), nullptr);
}

TEST(MainThreadTasksTest, WorkOfOtherThreadsRunsOnTheMainThreadAndClosingLetsWaitersGo) {
  QdMainThreadTasks kTasks;
  kTasks.SetMainThread();
  bool bRanHere = false;
  EXPECT_TRUE(kTasks.RunAndWait([&bRanHere] { bRanHere = true; }));
  EXPECT_TRUE(bRanHere) << "on the main thread it runs at once";
  std::atomic<bool> bDone{false};
  std::atomic<bool> bResult{false};
  int iRuns = 0;
  std::thread kLoader([&] {
    bResult = kTasks.RunAndWait([&iRuns] { ++iRuns; });
    bDone = true;
  });
  while (kTasks.Pending() == 0) std::this_thread::yield();
  EXPECT_FALSE(bDone);
  kTasks.RunPending();
  kLoader.join();
  EXPECT_TRUE(bResult);
  EXPECT_EQ(iRuns, 1);
  std::thread kLate([&] { bResult = kTasks.RunAndWait([&iRuns] { ++iRuns; }); });
  while (kTasks.Pending() == 0) std::this_thread::yield();
  kTasks.Close();
  kLate.join();
  EXPECT_FALSE(bResult) << "closed before it ran";
  EXPECT_EQ(iRuns, 1);
  EXPECT_FALSE(kTasks.Post([] {}));
}

// The start-up wait loop sleeps in this wait: work handed over by a step or
// a network thread, or the loader's wake, must end it, each wake once.
TEST(MainThreadTasksTest, TheMainThreadsWaitEndsWhenWorkIsHandedOverOrItIsWoken) {
  QdMainThreadTasks kTasks;
  kTasks.SetMainThread();
  EXPECT_FALSE(kTasks.WaitForWork(std::chrono::milliseconds(1))) << "nothing came";
  kTasks.Wake();
  EXPECT_TRUE(kTasks.WaitForWork(std::chrono::minutes(1)));
  EXPECT_FALSE(kTasks.WaitForWork(std::chrono::milliseconds(1))) << "a wake ends one wait";
  std::thread kLoader([&] { kTasks.RunAndWait([] {}); });
  EXPECT_TRUE(kTasks.WaitForWork(std::chrono::minutes(1))) << "a step waits for the main thread";
  EXPECT_TRUE(kTasks.WaitForWork(std::chrono::milliseconds(1))) << "its work still waits";
  kTasks.RunPending();
  kLoader.join();
  std::thread kNetwork([&] { kTasks.Post([] {}); });
  EXPECT_TRUE(kTasks.WaitForWork(std::chrono::minutes(1))) << "a notice of a network thread";
  kNetwork.join();
  kTasks.RunPending();
  EXPECT_FALSE(kTasks.WaitForWork(std::chrono::milliseconds(1)));
}

TEST(FollowTargetTest, TheTargetIsNullUntilSetAndSettingTheNullGuidClearsIt) {
  QdFollowTarget::Clear();
  EXPECT_FALSE(QdFollowTarget::IsSet());
  const Kt::GUID kTarget = Kt::GUID::Create();
  QdFollowTarget::Set(kTarget);
  EXPECT_TRUE(QdFollowTarget::IsSet());
  EXPECT_EQ(QdFollowTarget::Get(), kTarget);
  QdFollowTarget::Set(Kt::GUID::NullData());
  EXPECT_FALSE(QdFollowTarget::IsSet());
}

TEST(ShaderLibraryEntryTest, TheOutValueIsWrittenOnEveryCall) {
  auto* pkSentinel = reinterpret_cast<NiShaderLibrary*>(0x10);
  NiShaderLibrary* pkOut = pkSentinel;
  auto* pkRenderer = reinterpret_cast<NiRenderer*>(0x20);
  EXPECT_FALSE(CreateNSBShaderLibrary(pkRenderer, 0, nullptr, true, &pkOut));
  EXPECT_EQ(pkOut, nullptr);
  EXPECT_EQ(NSBShaderLibraryRenderer(), pkRenderer);
  vtest::TempDir kEmpty;
  const char* apcFolders[] = {kEmpty.Path().c_str()};
  pkOut = pkSentinel;
  apptest::ChannelCapture kOutput(0);
  EXPECT_FALSE(CreateNSBShaderLibrary(nullptr, 1, apcFolders, true, &pkOut));
  EXPECT_EQ(pkOut, nullptr);
  EXPECT_FALSE(kOutput.Contains("LoadNSBShaders failed")) << "a folder without files is no failure";
}

TEST(SceneGraphUpdaterTest, NodesAreDealtOutInTurnAndWithoutThreadsUpdatedAtOnce) {
  QdMultiThreadSceneGraphUpdater kThreaded(4, true);
  ASSERT_EQ(kThreaded.ThreadCount(), 4u);
  std::vector<NiPointer<NiNode>> kNodes;
  for (int i = 0; i < 10; ++i) {
    kNodes.emplace_back(new NiNode);
    kThreaded.AddNode(kNodes.back());
  }
  EXPECT_EQ(kThreaded.Procedure(0)->QueuedNodes(), 3u);
  EXPECT_EQ(kThreaded.Procedure(1)->QueuedNodes(), 3u);
  EXPECT_EQ(kThreaded.Procedure(2)->QueuedNodes(), 2u);
  EXPECT_EQ(kThreaded.Procedure(3)->QueuedNodes(), 2u);
  EXPECT_EQ(kThreaded.NextThread(), 2u);
  kThreaded.SetTime(2.0f, 0.1f);
  EXPECT_TRUE(kThreaded.RunAndWait());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(kThreaded.Procedure(i)->QueuedNodes(), 0u);
  QdMultiThreadSceneGraphUpdater kSingle(1, true);
  EXPECT_EQ(kSingle.ThreadCount(), 0u);
  QdMultiThreadSceneGraphUpdater kSwitchedOff(4, false);
  EXPECT_EQ(kSwitchedOff.ThreadCount(), 0u);
  kSingle.AddNode(kNodes[0]);
  EXPECT_TRUE(kSingle.RunAndWait());
}

QdItemWrapper InventoryItem(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usCount) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  return QdItemWrapper(kItem, SItemPos(byKind, bySlot));
}

TEST(CompareInventoryTest, CodesOfEmptyMissingOtherAndUndefinedItems) {
  QdCompareInventory kSnapshot;
  QdInventory kLive;
  kLive.InsertItemList({InventoryItem(1, 0, 777001, 1), InventoryItem(1, 1, 777002, 1)});
  QdBase_Item kEmpty;
  EXPECT_EQ(kSnapshot.CompareItem(SItemPos(1, 0), kEmpty), QdCompareInventory::LIVE_EMPTY);
  QdBase_Item kFirst;
  ASSERT_EQ(kLive.GetItem(SItemPos(1, 0), kFirst), 0);
  EXPECT_EQ(kSnapshot.CompareItem(SItemPos(1, 0), kFirst), QdCompareInventory::NOT_IN_SNAPSHOT);
  EXPECT_TRUE(kSnapshot.HasChangedItem(1, &kLive));
  kSnapshot.CopyContainer(1, &kLive);
  EXPECT_EQ(kSnapshot.CompareItem(SItemPos(1, 0), kFirst), QdCompareInventory::NO_DEFINITION);
  EXPECT_FALSE(kSnapshot.HasChangedItem(1, &kLive)) << "an undefined item does not count";
  QdBase_Item kOther = kFirst;
  kOther.SetItemNo(777003);
  EXPECT_EQ(kSnapshot.CompareItem(SItemPos(1, 0), kOther), QdCompareInventory::OTHER_ITEM);
  EXPECT_FALSE(kSnapshot.HasChangedItem(2, &kLive)) << "an empty container";
  EXPECT_FALSE(kSnapshot.HasChangedItem(1, nullptr));
  kSnapshot.Clear();
  EXPECT_EQ(QdCompareInventory::UsedSlotCount(kSnapshot.Snapshot(), 1), 0);
}

}  // namespace
