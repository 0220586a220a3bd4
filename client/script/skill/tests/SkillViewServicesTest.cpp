/*
 * Checks the skill services that InstallSkillViewServices fills in, by calling them through the
 * services object and reading the effect back from the world, its camera or the client's message
 * box. A test that needs a world makes a local QdWorld, which the services find without being
 * handed it. That world ends with its test, so the test without a world relies on none being left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/skill/SkillViewServices.h"
#include "client/world/QdWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/objects/ClientServices.h"

namespace {

// The services as start-up installs them, over a loaded world.
class SkillViewServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallSkillViewServices(services); }

  SkillServices services;
};

TEST_F(SkillViewServicesTest, WithoutAWorldNothingHappens) {
  ASSERT_EQ(QdWorld::GetWorld(), nullptr);
  EXPECT_EQ(services.cameraMode(), QdCameraMan::CAMERA_NONE);
  // With no world these calls have nothing to act on and must simply return; reaching the end of
  // the test is the check.
  services.setCameraMode(QdCameraMan::CAMERA_FREE, nullptr);
  services.saveCameraPos();
  services.restoreCameraPos();
  services.showWorldFocusFilter(0xFF0000, 0.0f, 0.5f, 1.0f, true, true, false);
  services.clearWorldFocusFilter();
  services.addDrawnActor(Kt::GUID::Create());
  services.clearDrawnActors();
}

TEST_F(SkillViewServicesTest, TheLoadedWorldsCameraTakesTheMode) {
  QdWorld world;
  services.setCameraMode(QdCameraMan::CAMERA_FREE, nullptr);
  EXPECT_EQ(world.GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_FREE);
  EXPECT_EQ(services.cameraMode(), QdCameraMan::CAMERA_FREE);
}

TEST_F(SkillViewServicesTest, TheFocusFilterFadesAndClearsOnTheWorld) {
  QdWorld world;
  // Without the white picture the fade keeps its timing and flags.
  services.showWorldFocusFilter(0x000000, 0.1f, 0.4f, 0.6f, false, true, false);
  const QdWorld::SFocusFilterInfo& info = world.GetFocusFilterInfo();
  EXPECT_FLOAT_EQ(info.fStartAlpha, 0.1f);
  EXPECT_FLOAT_EQ(info.fEndAlpha, 0.4f);
  EXPECT_FLOAT_EQ(info.fDuration, 0.6f);
  EXPECT_FALSE(info.bResetAtEnd);
  EXPECT_TRUE(info.bBehindObjects);
  EXPECT_FALSE(info.bKeepWorld);
  services.clearWorldFocusFilter();
  // Clearing sets the duration back to 0 and bResetAtEnd to true, the opposite of the false passed
  // in above.
  EXPECT_FLOAT_EQ(world.GetFocusFilterInfo().fDuration, 0.0f);
  EXPECT_TRUE(world.GetFocusFilterInfo().bResetAtEnd);
}

TEST_F(SkillViewServicesTest, DrawnActorsGoIntoTheWorldsFilter) {
  QdWorld world;
  const Kt::GUID first = Kt::GUID::Create();
  const Kt::GUID second = Kt::GUID::Create();
  services.addDrawnActor(first);
  services.addDrawnActor(second);
  EXPECT_EQ(world.GetDrawActorFilter(), (std::set<Kt::GUID>{first, second}));
  services.clearDrawnActors();
  EXPECT_TRUE(world.GetDrawActorFilter().empty());
}

TEST_F(SkillViewServicesTest, MessageBoxesGoToTheClientsBoxes) {
  ClientServices& client = Kt::TSingleton<ClientServices>::Instance();
  // The client services are one instance shared by the process. Without this copy being put back,
  // later callers would reach a lambda that refers to a vector already gone.
  const ClientServices saved = client;
  std::vector<std::string> boxes;
  client.messageBox = [&boxes](const std::string& caption, const std::string& text) {
    boxes.push_back(caption + ": " + text);
  };
  // The percent sign must arrive unchanged, which it would not if the text were used as a printf
  // format.
  services.messageBox("Skill Error", "100% missed");
  client = saved;
  EXPECT_EQ(boxes, (std::vector<std::string>{"Skill Error: 100% missed"}));
}

}  // namespace
