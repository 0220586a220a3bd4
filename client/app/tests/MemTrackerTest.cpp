/*
 * Checks how memory use is counted per call site, where a site is a file, line and function
 * together. Signed byte counts go into the collector, which keeps running totals and a peak that
 * are looked up again by the same three values. The last test goes through the tracker instead,
 * which passes on its allocations and releases under the site that made the allocation. The
 * collector counts only while it is switched on, so the fixture activates it first.
 */
#include <gtest/gtest.h>

#include "client/app/QdMemStatusMan.h"
#include "client/app/QdMemTracker.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/system/NiAllocUnit.h"

namespace {

// Only the three values that name the site are set; the braces zero the rest. The byte count is
// passed to Record separately.
NiAllocUnit SiteUnit(int iLine) {
  NiAllocUnit kUnit{};
  kUnit.m_pcFile = "Actor.cpp";
  kUnit.m_pcFunction = "Load";
  kUnit.m_iLine = iLine;
  return kUnit;
}

class MemStatusTest : public ::testing::Test {
 protected:
  void SetUp() override { m_kCollector.Activate(true); }
  QdMemStatusMan m_kCollector;
};

TEST_F(MemStatusTest, ACallSiteCountsItsAllocationsReleasesAndPeak) {
  const NiAllocUnit kUnit = SiteUnit(10);
  m_kCollector.Record(kUnit, 100);
  m_kCollector.Record(kUnit, 100);
  // The current bytes go 100, 200, 100: the peak stays at 200 after the release, and the three
  // calls make three operations.
  m_kCollector.Record(kUnit, -100);
  const QdMemStatusMan::Entry* pkEntry = m_kCollector.Find("Actor.cpp", 10, "Load");
  ASSERT_NE(pkEntry, nullptr);
  EXPECT_EQ(pkEntry->uiAllocations, 2u);
  EXPECT_EQ(pkEntry->uiReleases, 1u);
  EXPECT_EQ(pkEntry->uiOperations, 3u);
  EXPECT_EQ(pkEntry->uiCurrentBytes, 100u);
  EXPECT_EQ(pkEntry->uiPeakBytes, 200u);
  m_kCollector.Record(kUnit, 0);  // a zero-byte allocation counts as a release
  // The entry is read through the pointer found earlier, so Record must update it in place.
  EXPECT_EQ(pkEntry->uiReleases, 2u);
}

// The current bytes are unsigned and wrap: a release of a block allocated
// before the collector was switched on goes below zero, which is above the
// peak, and is announced as a new peak.
TEST_F(MemStatusTest, AReleaseOfOlderMemoryWrapsBelowZeroIntoANewPeak) {
  m_kCollector.Record(SiteUnit(20), 16);
  m_kCollector.Record(SiteUnit(20), -64);
  const QdMemStatusMan::Entry* pkEntry = m_kCollector.Find("Actor.cpp", 20, "Load");
  ASSERT_NE(pkEntry, nullptr);
  // 16 - 64 is -48, which is 0xFFFFFFD0 in 32 unsigned bits.
  EXPECT_EQ(pkEntry->uiCurrentBytes, 0xFFFFFFD0u);
  EXPECT_EQ(pkEntry->uiPeakBytes, 0xFFFFFFD0u);
}

TEST_F(MemStatusTest, WhileOffNothingIsCounted) {
  m_kCollector.Activate(false);
  m_kCollector.Record(SiteUnit(30), 8);
  EXPECT_EQ(m_kCollector.Find("Actor.cpp", 30, "Load"), nullptr);
}

TEST_F(MemStatusTest, TheTrackerReportsEveryTrackedBlockByItsCallSite) {
  apptest::WorkingFolder kFolder;
  // The log directory is static and outlasts this tracker, so it is set before Initialize and
  // cleared after Shutdown, while the temporary folder still exists.
  NiMemTracker::SetLogDirectory(kFolder.Path().c_str());
  QdMemTracker kTracker(m_kCollector);
  kTracker.Initialize();
  size_t uiSize = 48;
  size_t uiAlignment = 16;
  void* pvBlock = kTracker.Allocate(uiSize, uiAlignment, NI_MEM_OBJECT_NEW, false, "Scene.cpp", 77, "Build");
  ASSERT_NE(pvBlock, nullptr);
  const QdMemStatusMan::Entry* pkEntry = m_kCollector.Find("Scene.cpp", 77, "Build");
  ASSERT_NE(pkEntry, nullptr);
  EXPECT_EQ(pkEntry->uiCurrentBytes, 48u);
  int iStranger = 0;
  // A pointer the tracker has no record of must leave every site's counts alone.
  kTracker.Deallocate(&iStranger, NI_MEM_OBJECT_DELETE, NI_MEM_SIZE_UNKNOWN);  // never handed out
  EXPECT_EQ(pkEntry->uiReleases, 0u);
  // The caller gives no size, yet all 48 bytes come off the count: the tracker takes size and site
  // from what it kept at the allocation.
  kTracker.Deallocate(pvBlock, NI_MEM_OBJECT_DELETE, NI_MEM_SIZE_UNKNOWN);
  EXPECT_EQ(pkEntry->uiCurrentBytes, 0u);
  EXPECT_EQ(pkEntry->uiReleases, 1u);
  kTracker.Shutdown();
  NiMemTracker::SetLogDirectory(nullptr);
}

}  // namespace
