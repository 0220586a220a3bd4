#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "engine/system/NiPoint3.h"

namespace {

constexpr const char* kFollowScripts = R"(
function Act_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Ok_OnEnter(actor, action) return true end
function Act_Ok_OnLeave(actor, action, cancel) return true end
function Act_Ok_OnCleanUp(actor, action) return true end
)";

class ActorFollowTest : public ActorTest {
 protected:
  ActorFollowTest() {
    ActionSkillTable::SSkill skill;
    skill.iSkillNo = 100;
    skill.kActionName = L"a_walk";
    skills.Add(skill);
    skills.Build();
    AddActionXml("a_walk", "<ACTION ID=\"a_walk\" TYPE=\"MOVE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
    ActorServices::Get().isFollowFriend = [this](const Kt::GUID& guid) { return friends.count(guid) != 0; };
    ActorServices::Get().requestFollowing = [this](const Kt::GUID& leader, int32_t type) {
      requests.emplace_back(leader, type);
    };
    MakeLocalPlayer(mine);
    Register(leader);
    mine.unit.Set(2, 1);  // a class the walk allows
    Place(mine, NiPoint3::ZERO);
    Walk(mine);
  }

  static void Place(ActorCharacter& character, const NiPoint3& at) {
    character.actor->NiAVObject::SetTranslate(at);
    character.actor->NiAVObject::Update(0.0f, true);
  }
  static void Walk(ActorCharacter& character) {
    QdAction* action = QdActionPool::Instance().CreateAction("a_walk");
    ASSERT_NE(action, nullptr);
    action->SetEnable(true);
    ASSERT_TRUE(character.actor->DoAction(action, true));
  }

  ActionScripts scripts{kFollowScripts};
  ActorCharacter mine;
  ActorCharacter leader;
  std::set<Kt::GUID> friends;
  std::vector<std::pair<Kt::GUID, int32_t>> requests;
};

}  // namespace

TEST_F(ActorFollowTest, FollowingNeedsARelatedActingLeaderWithinReach) {
  Place(leader, NiPoint3(100.0f, 0.0f, 0.0f));
  Walk(leader);
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));  // no relation
  friends.insert(leader.Guid());
  EXPECT_TRUE(mine.actor->CheckCanFollow(leader.Guid(), true));
  Place(leader, NiPoint3(100.01f, 0.0f, 0.0f));
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), false));  // silently
  Place(leader, NiPoint3(50.0f, 0.0f, 0.0f));
  leader.actor->GetAction()->SetCanChangeActorPos(true);
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));
  EXPECT_EQ(lines, (std::vector<std::string>{"warn t418", "warn t404", "warn t419"}));
  mine.unit.Set(50724, 1);  // barred: no word about it
  leader.actor->GetAction()->SetCanChangeActorPos(false);
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));
  EXPECT_EQ(lines.size(), 3u);

  // A request goes out only when the check passes, a stop only while
  // following; forced, always.
  mine.unit.Set(50724, 0);
  mine.actor->RequestFollowActor(leader.Guid(), 4, false);
  mine.actor->RequestFollowActor(leader.Guid(), 5, false);
  mine.actor->RequestFollowActor(leader.Guid(), 6, true);
  EXPECT_EQ(requests, (std::vector<std::pair<Kt::GUID, int32_t>>{{leader.Guid(), 5}, {leader.Guid(), 6}}));
}

TEST_F(ActorFollowTest, TheServersAnswerStartsAndEndsFollowing) {
  EXPECT_FALSE(mine.actor->FollowActor(mine.Guid()));
  // A leader without an action: refused, and the server is asked to stop.
  mine.actor->ResponseFollowActor(leader.Guid(), 1);
  EXPECT_FALSE(mine.actor->IsNowFollowing());
  EXPECT_EQ(requests, (std::vector<std::pair<Kt::GUID, int32_t>>{{leader.Guid(), 4}}));
  EXPECT_EQ(lines, std::vector<std::string>{"warn t419"});

  Walk(leader);
  lines.clear();
  mine.actor->ResponseFollowActor(leader.Guid(), 1);
  EXPECT_TRUE(mine.actor->IsNowFollowing());
  EXPECT_EQ(mine.actor->GetFollowInfo().kLeader, leader.Guid());
  EXPECT_EQ(QdActor::GetPlayerFollowing(), leader.Guid());
  EXPECT_TRUE(leader.actor->FindFollowingMeActor(mine.Guid()));
  EXPECT_EQ(lines, std::vector<std::string>{"warn t401"});

  mine.actor->ResponseFollowActor(leader.Guid(), 4);
  EXPECT_FALSE(mine.actor->IsNowFollowing());
  EXPECT_TRUE(QdActor::GetPlayerFollowing().IsNull());
  EXPECT_FALSE(leader.actor->FindFollowingMeActor(mine.Guid()));
  EXPECT_EQ(lines.back(), "warn t417");
  // Stopping again: nothing more.
  const size_t before = lines.size();
  mine.actor->StopFollowing();
  EXPECT_EQ(lines.size(), before);
}
