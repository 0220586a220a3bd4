#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/dispatch/DispatchActor.h"
#include "client/world/tests/WorldFixture.h"

namespace {

TEST(DispatchActorTest, ANamePlateCallReachesTheActor) {
  NiPointer<NameRecordingActor> actor = new NameRecordingActor;
  DispatchActor port;
  port.Bind(actor, nullptr);
  port.UpdateName(L"");
  port.UpdateName(L"Rex");
  EXPECT_EQ(actor->names, (std::vector<std::wstring>{L"", L"Rex"}));
}

}  // namespace
