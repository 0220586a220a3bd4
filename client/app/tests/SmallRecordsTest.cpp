/*
 * Checks the small bookkeeping helpers of the client: the debug log, the call and frame timings,
 * the resource counters, the choice of processor and the computer's description. The monitor and
 * the computer record are process-wide, so the tests that touch them clear or set them first. Time
 * and the graphics adapter are simulated, through a clock function and a Direct3D machine whose
 * memory and faults can be set, which makes the expected numbers exact.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/app/DebugFileLog.h"
#include "client/app/QdComputerInfo.h"
#include "client/app/QdResourceMonitor.h"
#include "client/app/ThreadPlacement.h"
#include "client/script/tagFrameTimeStat.h"
#include "client/script/tagTimeStat.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/win32/DebugOutput.h"
#include "testing/TempDir.h"

namespace {

TEST(DebugFileLogTest, LinesAreAppendedAsTheyAre) {
  // The log is opened below by a relative name and is appended to, so the test needs a working
  // folder without an earlier debug.log.
  apptest::WorkingFolder kFolder;
  EXPECT_TRUE(DebugFileLog("first %d%%\n", 50));
  // The percent signs arrive as an argument, not as the format, and must reach the file as plain
  // text; formatting the line a second time would consume them.
  EXPECT_TRUE(DebugFileLog("%s\n", "second %s %n"));
  std::ifstream kFile("debug.log");
  std::stringstream kText;
  kText << kFile.rdbuf();
  EXPECT_EQ(kText.str(), "first 50%\nsecond %s %n\n");
}

TEST(TimeStatTest, TwoCallsOfOneFrameCountAsOneFrameOnceTheNextFrameStarts) {
  tagFrameTimeStat kStat;
  kStat.AddSample(5, 0.25f);
  kStat.AddSample(5, 0.5f);
  // A frame is counted when a sample of another frame arrives. Until then its calls are only
  // gathered: 0.25 + 0.5 gives the 0.75 that frame 5 adds below, as one frame of two calls.
  EXPECT_EQ(kStat.kPerFrame.uiCount, 0u);
  kStat.AddSample(6, 0.125f);
  EXPECT_EQ(kStat.kPerFrame.uiCount, 1u);
  EXPECT_EQ(kStat.kPerFrame.fTotal, 0.75f);
  EXPECT_EQ(kStat.uiCallsLastFrame, 2u);
  EXPECT_EQ(kStat.uiCallsInLongestFrame, 2u);
  EXPECT_EQ(kStat.iLongestFrame, 5);
  EXPECT_EQ(kStat.kPerCall.uiCount, 3u);
  // A frame of 1.5 s or more never counts per frame.
  kStat.AddSample(6, 1.5f);
  // The sample for frame 7 closes frame 6, whose total is 0.125 + 1.5 = 1.625 s, over the limit;
  // the count therefore stays at 1.
  kStat.AddSample(7, 0.0f);
  EXPECT_EQ(kStat.kPerFrame.uiCount, 1u);
}

TEST(TimeStatTest, AnEmptyRecordPrintsZeroForShortestAndAverage) {
  apptest::ChannelCapture kLog(15);
  tagTimeStat kStat;
  tagTimeStat::Print(kStat, "load", nullptr);
  EXPECT_TRUE(kLog.Contains("load (0 times called, min 0.000000, max 0.000000, average 0.000000"));
  kStat.Add(1000.0f);
  // The first sample must become the shortest however long it is. A record that really started
  // from 0 would never be lowered, so the 0 printed above is for display only.
  EXPECT_EQ(kStat.fShortest, 1000.0f);
  kStat.Add(2.0f);
  EXPECT_EQ(kStat.fShortest, 2.0f);
  // A null record is accepted and ignored.
  tagTimeStat::Add(nullptr, 1.0f);
}

// The monitor takes its clock as a plain function, which can carry no state, so the time lives in
// a global the tests set.
float g_fMonitorNow = 0.0f;
float MonitorClock() { return g_fMonitorNow; }

class ResourceMonitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QdResourceMonitor::Instance().Clear();
    QdResourceMonitor::Instance().SetClock(&MonitorClock);
  }
  void TearDown() override {
    QdResourceMonitor::Instance().SetClock(nullptr);
    QdResourceMonitor::Instance().Clear();
  }
};

TEST_F(ResourceMonitorTest, TheAverageGapIsTheMeanOfTheGaps) {
  // The gaps are 3 - 1 = 2 and 7 - 3 = 4, with a mean of 3. The lookup afterwards uses capitals,
  // as names are matched without regard to case.
  for (float fTime : {1.0f, 3.0f, 7.0f}) {
    g_fMonitorNow = fTime;
    QdResourceMonitor::Instance().IncreaseResourceCounter("a.nif", QdResourceMonitor::NIF);
  }
  QdResourceMonitor::Counter kCounter;
  ASSERT_TRUE(QdResourceMonitor::Instance().GetCounter("A.NIF", kCounter));
  EXPECT_EQ(kCounter.uiCount, 3u);
  EXPECT_EQ(kCounter.fFirst, 1.0f);
  EXPECT_EQ(kCounter.fLast, 7.0f);
  EXPECT_EQ(kCounter.fAverageGap, 3.0f);
}

TEST_F(ResourceMonitorTest, AnotherTypeKeepsTheFirstAndIsReported) {
  apptest::ChannelCapture kAsserts(16);
  QdResourceMonitor::Instance().IncreaseResourceCounter("Tex.dds", QdResourceMonitor::TEXTURE);
  // The same name in other letters reaches the same counter: the count rises to 2 although the
  // type differs, and the type stays TEXTURE.
  QdResourceMonitor::Instance().IncreaseResourceCounter("TEX.DDS", QdResourceMonitor::NIF);
  QdResourceMonitor::Instance().IncreaseResourceCounter("", QdResourceMonitor::NIF);
  // A type of 9 is outside the known ones and creates no counter, as the lookup of X shows below.
  QdResourceMonitor::Instance().IncreaseResourceCounter("x", 9);
  QdResourceMonitor::Counter kCounter;
  ASSERT_TRUE(QdResourceMonitor::Instance().GetCounter("TEX.DDS", kCounter));
  EXPECT_EQ(kCounter.uiCount, 2u);
  EXPECT_EQ(kCounter.eResourceType, QdResourceMonitor::TEXTURE);
  EXPECT_TRUE(kAsserts.Contains("eType == rkCounter.eResourceType"));
  EXPECT_FALSE(QdResourceMonitor::Instance().GetCounter("X", kCounter));
  apptest::ChannelCapture kReport(15);
  QdResourceMonitor::Instance().WriteReport(QdResourceMonitor::ALL);
  EXPECT_TRUE(kReport.Contains("TEX.DDS, TEXTURE, 2,"));
}

TEST(ThreadPlacementTest, IdealProcessorsCountDownFromTheLast) {
  QdComputerInfo::Record kSaved = QdComputerInfo::Get();
  QdComputerInfo::Edit().iProcessorCount = 1;
  for (uint32_t uiThread = 0; uiThread < 5; ++uiThread) EXPECT_EQ(GetIdealProcessor(uiThread), 0u);
  QdComputerInfo::Edit().iProcessorCount = 4;
  // Four processors are numbered 0 to 3 and handed out from the top: thread 0 gets 3, thread 3
  // gets 0, and thread 4 starts again at 3.
  const uint32_t auiExpected[] = {3, 2, 1, 0, 3};
  for (uint32_t uiThread = 0; uiThread < 5; ++uiThread) EXPECT_EQ(GetIdealProcessor(uiThread), auiExpected[uiThread]);
  QdComputerInfo::Edit() = kSaved;
}

TEST(ComputerInfoTest, TheAdapterComesFromDirect3DAndNothingWithoutIt) {
  QdComputerInfo::Edit() = QdComputerInfo::Record{};
  // Without Direct3D the adapter's fields stay empty, while processor count and memory are still
  // collected.
  QdComputerInfo::Collect(nullptr, true, true, true);
  EXPECT_EQ(QdComputerInfo::Get().acAdapterName[0], '\0');
  EXPECT_EQ(QdComputerInfo::Get().iVideoMemoryMB, 0);
  EXPECT_GT(QdComputerInfo::Get().iProcessorCount, 0);
  EXPECT_GT(QdComputerInfo::Get().iMemoryMB, 0);
  IDirect3D9* pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(pkD3D, nullptr);
  QdComputerInfo::Collect(pkD3D, true, false, false);
  EXPECT_STREQ(QdComputerInfo::Get().acAdapterName, "Vaelorn headless adapter");
  EXPECT_EQ(QdComputerInfo::Get().iVideoMemoryMB, 256) << "DirectDraw tells the adapter's video memory";
  D3D9Machine& kMachine = D3D9Machine::Get();
  // 5000 MB is more bytes than 32 bits can hold. The highest total tried, 0x7FFFFFFF bytes, is
  // just under 2048 MB and is cut down to 2047.
  kMachine.m_kAdapters.front().uiVideoMemoryMB = 5000;
  QdComputerInfo::Collect(pkD3D, true, false, false);
  // A total of 32 bits, which the check takes from a start of 0x7FFFFFFF down.
  EXPECT_EQ(QdComputerInfo::Get().iVideoMemoryMB, 2047);
  // Without DirectDraw the video memory stays 0, and the check says why.
  vtest::TempDir kDir;
  ASSERT_TRUE(win32::DebugOutput::SendToFile(kDir / "debug.txt"));
  kMachine.m_kFaults.Arm(D3D9Call::DirectDrawCreate);
  QdComputerInfo::Collect(pkD3D, true, false, false);
  // The output is turned back before the file is read and before the temporary folder goes.
  win32::DebugOutput::SendToStandardError();
  EXPECT_EQ(QdComputerInfo::Get().iVideoMemoryMB, 0);
  EXPECT_EQ(vtest::ReadFile(kDir / "debug.txt"), "QdComputerInfo::SetGPUInfo : DirectDrawCreateEx failed\n");
  // The machine is shared, so its changed memory size and the armed fault are undone for later
  // tests.
  kMachine.Reset();
  pkD3D->Release();
}

}  // namespace
