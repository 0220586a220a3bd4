// The overlays' and the notifier's packets reach them through the program's
// dispatcher, and their preparations run in the start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/tests/ScopedItemDefs.h"
#include "base/text/Stream.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/app/QdClientOverlays.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/ui/AchieveNews.h"
#include "client/ui/QdAchieveNfyMgr.h"
#include "client/ui/QdOverlayServices.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdIScene.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderWorld.h"
#include "client/world/render/tests/EmptyWorldScene.h"
#include "rules/items/QdBase_Item.h"

namespace {

class WarningLines : public QdOverlayServices {
 public:
  void AddWarnData(const std::wstring& kText, int32_t iLevel, bool) override {
    lines.push_back(std::to_wstring(iLevel) + L" " + kText);
  }
  std::vector<std::wstring> lines;
};

class ClientOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(apptest::PacketDispatchReady());
    m_kSavedPorts = Ports();
    InstallClientOverlays();
    SetOverlayServices(&m_kServices);
    m_pkSavedTexts = g_pkTT;
    g_pkTT = &m_kTexts;
    NewsSlideQueue().clear();
  }
  void TearDown() override {
    NewsSlideQueue().clear();
    g_pkTT = m_pkSavedTexts;
    SetOverlayServices(nullptr);
    Ports() = m_kSavedPorts;
    QdStartUpRegistry::Instance().Clear();
    QdShutDownRegistry::Instance().Clear();
    QdFrameRegistry::Instance().Clear();
  }
  static bool Dispatch(uint16_t usType, const std::vector<uint8_t>& kBody) {
    Kt::Stream kPacket(usType);
    kPacket.Push(kBody.data(), kBody.size());
    uint16_t usPopped = 0;
    kPacket.Pop(usPopped);
    return HandlePacket(usType, kPacket);
  }

  DispatchPorts m_kSavedPorts;
  WarningLines m_kServices;
  QdTextLookup m_kTexts;
  QdTextLookup* m_pkSavedTexts = nullptr;
};

// Result 81, the name "{B" (a brace from another player) and the value 4.
const std::vector<uint8_t> kResultNotice = {0x51, 0, 0, 0, 0x02, 0, 0, 0, 0x7B, 0, 0x42, 0, 0x04, 0};

TEST_F(ClientOverlaysTest, AResultNoticeShowsItsWarningAndAShortOneNothing) {
  m_kTexts.SetText(99002, L"%s up %d");
  for (size_t uiLength = 0; uiLength < kResultNotice.size(); ++uiLength)
    EXPECT_TRUE(Dispatch(12802, std::vector<uint8_t>(kResultNotice.begin(), kResultNotice.begin() + uiLength)));
  EXPECT_TRUE(m_kServices.lines.empty()) << "a notice cut short shows nothing";
  EXPECT_TRUE(Dispatch(12802, kResultNotice));
  EXPECT_EQ(m_kServices.lines, (std::vector<std::wstring>{L"4 {{B up 4"}));
}

TEST_F(ClientOverlaysTest, TextNewsReachesTheNewsQueue) {
  m_kTexts.SetText(5000, L"#NAME# found it");
  // 16281: text 5000, one pair ("#NAME#", "Bo").
  EXPECT_TRUE(Dispatch(16281, {0x88, 0x13, 0, 0, 0x01, 0, 0, 0, 0x06, 0, 0, 0, 0x23, 0, 0x4E, 0, 0x41, 0, 0x4D, 0,
                               0x45, 0, 0x23, 0, 0x02, 0, 0, 0, 0x42, 0, 0x6F, 0}));
  ASSERT_EQ(NewsSlideQueue().size(), 1u) << "no news window to take it";
  EXPECT_EQ(NewsSlideQueue().front().text, L"Bo found it");
}

TEST_F(ClientOverlaysTest, TheStartUpReadsTheAchievementSettings) {
  QdAchieveNfyMgr& kNotifier = QdAchieveNfyMgr::Instance();
  kNotifier.Reset();
  {
    ClientServicesRecorder kFiles;
    EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP5_TABLES, "test"))
        << "a missing settings file does not stop the start";
    EXPECT_EQ(kNotifier.GetCheckTime(), 1800.0f);
    kFiles.files["Setting.xml"] = "<ACHIEVEMENT_STATUS><CHECK_TIME>60</CHECK_TIME></ACHIEVEMENT_STATUS>";
    EXPECT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP5_TABLES, "test"));
  }
  EXPECT_EQ(kNotifier.GetCheckTime(), 60.0f);
  kNotifier.Reset();
}


TEST(ClientOverlayWindowsTest, ACloseTimerRunsOnceInTheLoadedWorld) {
  QdClientOverlayServices kServices;
  QdEventTimer& kTimers = QdEventTimer::Instance();
  kTimers.DelAllTimer();
  kServices.AddTimer("CloseAchieve", 6.0f, "Close_FRM_ACHIEVEMENT_POPUP()");
  EXPECT_EQ(kTimers.GetCount(), 0u) << "no world, no timer";
  QdRenderMan& kScenes = QdRenderMan::GetInstance();
  kScenes.SetSceneFactory([](const char* pcID, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
    auto* pkWorld = new rendertest::EmptyWorldScene;
    pkWorld->SetID(pcID);
    return pkWorld;
  });
  kScenes.AddScene("w_town", false);
  kScenes.InvalidateSceneContainer();
  kServices.AddTimer("CloseAchieve", 6.0f, "Close_FRM_ACHIEVEMENT_POPUP()");
  kServices.AddTimer("CloseAchieve", 6.0f, "Close_FRM_ACHIEVEMENT_POPUP()");
  EXPECT_EQ(kTimers.GetCount(), 1u) << "the same name replaces its timer";
  EXPECT_TRUE(kTimers.IsTimer("CloseAchieve"));
  kTimers.DelAllTimer();
  kScenes.Terminate();
  kScenes.SetSceneFactory(nullptr);
  QdIInputManager::ResetObservers();
}

// A medal of one piece (ability 5014).
TEST(ClientOverlayWindowsTest, ARewardIsAFreshItemInItsPacketForm) {
  ScopedItemDefs kDefs({{9003, 5014, 1}});
  QdClientOverlayServices kServices;
  std::vector<uint8_t> kData;
  std::wstring kOptions = L"old";
  EXPECT_FALSE(kServices.MakeRewardItem(9004, kData, kOptions)) << "an item without definition";
  ASSERT_TRUE(kServices.MakeRewardItem(9003, kData, kOptions));
  EXPECT_TRUE(kOptions.empty());
  Kt::Stream kPacket;
  kPacket.Push(kData.data(), kData.size());
  QdBase_Item kMade;
  ASSERT_TRUE(kMade.ReadFromPacket(kPacket));
  EXPECT_EQ(kMade.ItemNo(), 9003);
  EXPECT_EQ(kMade.Count(), 1);
}

}  // namespace
