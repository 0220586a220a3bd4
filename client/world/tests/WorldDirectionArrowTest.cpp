// The world keeps one direction arrow: made on the first request, found on
// the next ones, shown while it points somewhere.
#include <gtest/gtest.h>

#include <memory>

#include "client/world/QdWorld.h"
#include "client/world/display/QdDirectionArrow.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

QdDirectionArrow* OnlyArrow(const QdWorld& kWorld) {
  const QdWorld::ObjectMap& kObjects = kWorld.GetObjects(1);
  return kObjects.size() == 1 ? dynamic_cast<QdDirectionArrow*>(static_cast<QdIWorldObject*>(kObjects.begin()->second)) : nullptr;
}

TEST(WorldDirectionArrowTest, OneArrowIsMadeOnceAndShownOnlyWhilePointingSomewhere) {
  auto spWorld = std::make_unique<QdWorld>();
  NiPointer<WorldTestObject> spGate = new WorldTestObject;
  EngineLogCapture kAsserts(16);
  spWorld->SetDirectionArrow(nullptr);
  QdDirectionArrow* pkArrow = OnlyArrow(*spWorld);
  ASSERT_NE(pkArrow, nullptr) << "the first request makes the arrow";
  EXPECT_TRUE(pkArrow->GetAppCulled()) << "no destination: hidden";
  EXPECT_TRUE(kAsserts.Saw("m_pkDirArrow")) << "no player actor carries its effect";
  spWorld->SetDirectionArrow(spGate);
  EXPECT_EQ(OnlyArrow(*spWorld), pkArrow) << "found again under its GUID";
  EXPECT_FALSE(pkArrow->GetAppCulled());
  spWorld->SetDirectionArrow(nullptr);
  EXPECT_TRUE(pkArrow->GetAppCulled());
  spWorld.reset();
  // The effects' cache goes while the engine still runs.
  QdParticleMan::Instance().Release();
}

}  // namespace
