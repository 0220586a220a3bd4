// The result screens' black filter through the program's world: it fades in
// behind the world's objects and stays, and its fade away keeps that layer
// and takes the filter down at its end.
#include <gtest/gtest.h>

#include "client/features/missionresult/IResultWorld.h"
#include "client/join/ClientJoin.h"
#include "client/world/QdWorld.h"

namespace {

struct SResultFilterCase {
  const char* pcName;
  float fFrom;
  float fTo;
  float fSeconds;
  bool bResetAtEnd;
};

TEST(ResultFocusFilterJoinTest, TheFilterLiesBehindTheObjectsBothWays) {
  JoinClientParts();
  ASSERT_NE(ResultWorld(), nullptr);
  QdWorld kWorld;
  for (const SResultFilterCase& kCase : {SResultFilterCase{"shown", 0.0f, 0.5f, 2.5f, false},
                                         SResultFilterCase{"taken away", 0.5f, 0.0f, 0.8f, true}}) {
    ResultWorld()->FadeFocusFilter(kCase.fFrom, kCase.fTo, kCase.fSeconds);
    const QdWorld::SFocusFilterInfo& kInfo = kWorld.GetFocusFilterInfo();
    EXPECT_FLOAT_EQ(kInfo.fStartAlpha, kCase.fFrom) << kCase.pcName;
    EXPECT_FLOAT_EQ(kInfo.fEndAlpha, kCase.fTo) << kCase.pcName;
    EXPECT_FLOAT_EQ(kInfo.fDuration, kCase.fSeconds) << kCase.pcName;
    EXPECT_EQ(kInfo.bResetAtEnd, kCase.bResetAtEnd) << kCase.pcName;
    EXPECT_TRUE(kInfo.bBehindObjects) << kCase.pcName;
    EXPECT_FALSE(kInfo.bKeepWorld) << kCase.pcName;
  }
  kWorld.ResetWorldFocusFilter();
}

}  // namespace
