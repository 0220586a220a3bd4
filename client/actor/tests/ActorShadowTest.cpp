// The actor's circle shadows: made through the shadow manager and switched
// with the actor's hidden-shadow flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"

namespace {

// Replaces the shadow services with recorders, so a test compares the order of the calls and needs
// no shadow manager. The character member is built before the constructor body runs, so calls made
// during its construction are not recorded.
class ActorShadowTest : public ActorTest {
 protected:
  ActorShadowTest() {
    ActorServices& services = ActorServices::Get();
    services.attachCircleShadows = [this](QdActor*) { calls.push_back("attach"); };
    services.showCircleShadows = [this](QdActor*, bool show) { calls.push_back(show ? "show" : "hide"); };
  }
  ActorCharacter character;
  std::vector<std::string> calls;
};

}  // namespace

// InitShadow attaches first and then hides again if the flag is set, as new shadows would
// otherwise show. The second list reads: flag on gives hide, InitShadow gives attach and hide,
// flag off gives show.
TEST_F(ActorShadowTest, ShadowsAreMadeAndHiddenAgainWhileTheFlagHidesThem) {
  character.actor->InitShadow();
  EXPECT_EQ(calls, std::vector<std::string>{"attach"});
  calls.clear();
  character.actor->SetHideShadow(true);
  character.actor->InitShadow();
  character.actor->SetHideShadow(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "attach", "hide", "show"}));
}

TEST_F(ActorShadowTest, ALeavingActorTakesItsShadowsAlongAndTheCameraLetsGoOfIt) {
  std::vector<QdActor*> dropped;
  ActorServices::Get().removeCircleShadows = [this](QdActor*) { calls.push_back("remove"); };
  ActorServices::Get().cameraDropActor = [&dropped](QdActor* actor) { dropped.push_back(actor); };
  character.actor->BeforeCleanUp();
  EXPECT_EQ(calls, std::vector<std::string>{"remove"});
  EXPECT_EQ(dropped, std::vector<QdActor*>{character.actor});
}
