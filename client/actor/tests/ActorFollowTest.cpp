/*
 * Drives two actors through following: the check that permits it, the server answer that starts or
 * stops it, and the replay of the leader's queued actions by the follower. The callbacks put into
 * ActorServices take the place of the friend lookup and the server, so a request is only recorded
 * and a test plays the answer itself through ResponseFollowActor. The second fixture builds on the
 * first and begins with the following already under way.
 */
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

// The XML names its handlers by prefix: SCRIPT Act_Ok leads to Act_Ok_OnCheckCanEnter and the
// others. They all return true, so a refusal of such an action does not come from its script.
constexpr const char* kFollowScripts = R"(
function Act_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Ok_OnEnter(actor, action) return true end
function Act_Ok_OnLeave(actor, action, cancel) return true end
function Act_Ok_OnCleanUp(actor, action) return true end
)";

// Starts with mine as the local player, walking at the origin, and with the leader registered but
// without an action. A test that needs an acting leader must call Walk(leader) itself.
class ActorFollowTest : public ActorTest {
 protected:
  ActorFollowTest() {
    int32_t skillNo = 100;
    for (const char* name : {"a_walk", "a_run", "a_idle", "a_wave"}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = skillNo++;
      skill.kActionName = std::wstring(name, name + std::string(name).size());
      skills.Add(skill);
    }
    skills.Build();
    AddActionXml("a_walk", "<ACTION ID=\"a_walk\" TYPE=\"MOVE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
    AddActionXml("a_run", "<ACTION ID=\"a_run\" TYPE=\"MOVE\" CAN_FOLLOW=\"TRUE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
    AddActionXml("a_idle", "<ACTION ID=\"a_idle\" TYPE=\"IDLE\" CAN_FOLLOW=\"TRUE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
    AddActionXml("a_wave", "<ACTION ID=\"a_wave\" TYPE=\"MOVE\" CAN_FOLLOW=\"TRUE\"><FSM SCRIPT=\"Act_Ok\"/></ACTION>");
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

  // The qualified calls go straight to the NiAVObject versions, past any override. SetTranslate
  // changes only the local transform; the Update after it carries the new place into the world
  // transform.
  static void Place(ActorCharacter& character, const NiPoint3& at) {
    character.actor->NiAVObject::SetTranslate(at);
    character.actor->NiAVObject::Update(0.0f, true);
  }
  // A function of its own because the ASSERT macros return from the enclosing function, which a
  // constructor does not allow. A failed one leaves only this helper; the caller runs on.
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
  // The reach includes its limit: exactly 100 passed above, 100.01 is refused.
  Place(leader, NiPoint3(100.01f, 0.0f, 0.0f));
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), false));  // silently
  Place(leader, NiPoint3(50.0f, 0.0f, 0.0f));
  leader.actor->GetAction()->SetCanChangeActorPos(true);
  EXPECT_FALSE(mine.actor->CheckCanFollow(leader.Guid(), true));
  // Four refusals so far but three warnings, in call order: t418 for the missing relation, t404
  // for the distance, t419 for the leader's position-changing action. The call with false as its
  // second argument added none.
  EXPECT_EQ(lines, (std::vector<std::string>{"warn t418", "warn t404", "warn t419"}));
  EXPECT_EQ(warnKinds, (std::vector<int32_t>{2, 2, 2}));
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
  // The same answer succeeds now that the leader acts. friends is empty throughout this test, so a
  // start ordered by the server does not hang on the relation that CheckCanFollow asks for.
  mine.actor->ResponseFollowActor(leader.Guid(), 1);
  EXPECT_TRUE(mine.actor->IsNowFollowing());
  // The link is kept in three places: the follower's info, the static GUID of whom the player
  // follows, and the leader's record of its followers. A stop has to undo them together, as
  // checked below.
  EXPECT_EQ(mine.actor->GetFollowInfo().kLeader, leader.Guid());
  EXPECT_EQ(QdActor::GetPlayerFollowing(), leader.Guid());
  EXPECT_TRUE(leader.actor->FindFollowingMeActor(mine.Guid()));
  EXPECT_EQ(lines, std::vector<std::string>{"warn t401"});

  registry.heldDirection = 4;
  mine.actor->ResponseFollowActor(leader.Guid(), 4);
  EXPECT_FALSE(mine.actor->IsNowFollowing());
  EXPECT_EQ(mine.actor->GetDirection(), 4) << "the keys held steer again";
  EXPECT_TRUE(QdActor::GetPlayerFollowing().IsNull());
  EXPECT_FALSE(leader.actor->FindFollowingMeActor(mine.Guid()));
  EXPECT_EQ(lines.back(), "warn t417");
  // lines was cleared after the refusal but warnKinds was not, so it still counts all three
  // warnings.
  EXPECT_EQ(warnKinds, (std::vector<int32_t>{2, 2, 2})) << "the refusal, the start and the stop";
  // Stopping again: nothing more.
  const size_t before = lines.size();
  mine.actor->StopFollowing();
  EXPECT_EQ(lines.size(), before);
}

namespace {

// Mine follows the leader, which stands 20 away; both are on the floor.
class ActorFollowQueueTest : public ActorFollowTest {
 protected:
  // The order matters: the leader has to act before the answer 1 arrives, or the start is refused.
  // Clearing requests last leaves each test with only those it causes itself.
  ActorFollowQueueTest() {
    friends.insert(leader.Guid());
    Place(leader, NiPoint3(20.0f, 0.0f, 0.0f));
    Walk(leader);
    mine.actor->ResponseFollowActor(leader.Guid(), 1);
    mine.actor->SetMeetFloor(true);
    requests.clear();
  }

  QdAction* Queued(const char* id, const NiPoint3& start, uint32_t term) {
    QdAction* action = QdActionPool::Instance().CreateAction(id);
    EXPECT_NE(action, nullptr);
    action->SetEnable(true);
    action->SetActionStartPos(start);
    action->SetActionTerm(term);
    return action;
  }
  std::vector<std::string> QueueIDs(const QdActor& actor) const {
    std::vector<std::string> ids;
    for (const auto& entry : actor.GetActionQueue()) ids.push_back(entry.pkAction ? entry.pkAction->GetID() : "-");
    return ids;
  }
  // Makes a_run the current action at once instead of queueing it, since ProcessFollowQueue
  // replays only for a follower that is running.
  void Run(ActorCharacter& character) {
    QdAction* action = QdActionPool::Instance().CreateAction("a_run");
    ASSERT_NE(action, nullptr);
    action->SetEnable(true);
    ASSERT_TRUE(character.actor->DoAction(action, true));
  }
};

}  // namespace

TEST_F(ActorFollowQueueTest, TheLeadersQueueReachesItsFollowersFirstAsARun) {
  ASSERT_TRUE(mine.actor->IsNowFollowing());
  leader.actor->QueueAction(Queued("a_wave", NiPoint3(30.0f, 0.0f, 0.0f), 40), 0);
  leader.actor->QueueAction(Queued("a_walk", NiPoint3(35.0f, 0.0f, 0.0f), 60), 0);
  EXPECT_EQ(QueueIDs(*leader.actor), (std::vector<std::string>{"a_wave", "a_walk"}));
  // The follower runs to the first action's start, copies what may be
  // followed and stands idle where the rest would have started.
  EXPECT_EQ(QueueIDs(*mine.actor), (std::vector<std::string>{"a_run", "a_wave", "a_idle"}));
  const auto& queue = mine.actor->GetActionQueue();
  const QdAction* run = queue.front().pkAction;
  // Traced: mine stands at 0 and a_wave starts at 30, so the run goes from 0 to 30, with its goal
  // in parameter 0. a_wave is copied because it has CAN_FOLLOW; a_walk has not, so an idle takes
  // over its start 35 and its term 60.
  EXPECT_EQ(run->GetActionStartPos(), NiPoint3::ZERO);
  EXPECT_EQ(run->GetParamAsPoint(0), NiPoint3(30.0f, 0.0f, 0.0f));
  const QdAction* idle = queue.back().pkAction;
  EXPECT_EQ(idle->GetActionStartPos(), NiPoint3(35.0f, 0.0f, 0.0f));
  EXPECT_EQ(idle->GetActionTerm(), 60u);
  EXPECT_EQ(mine.actor->GetFollowInfo().iState, 1);
  // Only running drops the follower into the replay.
  EXPECT_TRUE(mine.actor->ProcessFollowQueue());
  EXPECT_EQ(mine.actor->GetActionQueue().size(), 3u);
}

TEST_F(ActorFollowQueueTest, NearTheLeaderTheFollowerWaitsAndRunsAgainWhenItGetsAway) {
  leader.actor->QueueAction(Queued("a_wave", NiPoint3(10.0f, 0.0f, 0.0f), 0), 0);
  mine.actor->ClearActionQueue();
  Run(mine);
  world.accumTime = 5.0f;
  // Running near the leader: an idle goes in front and is played at once.
  mine.actor->ProcessFollowQueue();
  EXPECT_EQ(mine.actor->GetFollowInfo().iState, 2);
  EXPECT_EQ(mine.actor->GetActionID(), "a_idle");
  EXPECT_TRUE(mine.actor->GetActionQueue().empty());
  EXPECT_TRUE(mine.actor->ProcessFollowQueue());
  EXPECT_EQ(mine.actor->GetActionID(), "a_idle");

  // The follower waited with the leader 20 away; 150 is far enough to run after it again. The two
  // distances only bracket the limit.
  Place(leader, NiPoint3(150.0f, 0.0f, 0.0f));
  mine.actor->ProcessFollowQueue();
  EXPECT_EQ(mine.actor->GetFollowInfo().iState, 3);
  EXPECT_EQ(mine.actor->GetActionID(), "a_run");
}

TEST_F(ActorFollowQueueTest, ALostLeaderEndsTheFollowingAfterThirtySeconds) {
  leader.actor->QueueAction(Queued("a_wave", NiPoint3(10.0f, 0.0f, 0.0f), 0), 0);
  Run(mine);
  mine.actor->ProcessFollowQueue();
  registry.pilots.erase(leader.Guid());
  // The time is counted from the first call that misses the leader, here at 100. At 129 only 29
  // seconds have passed and no stop is requested.
  world.accumTime = 100.0f;
  EXPECT_TRUE(mine.actor->ProcessFollowQueue());
  EXPECT_TRUE(mine.actor->GetFollowInfo().bLost);
  world.accumTime = 129.0f;
  mine.actor->ProcessFollowQueue();
  EXPECT_TRUE(requests.empty());
  // Back in time: following starts again on it.
  Register(leader);
  mine.actor->ProcessFollowQueue();
  EXPECT_FALSE(mine.actor->GetFollowInfo().bLost);
  EXPECT_EQ(requests, (std::vector<std::pair<Kt::GUID, int32_t>>{{leader.Guid(), 1}}));
  registry.pilots.erase(leader.Guid());
  mine.actor->ProcessFollowQueue();
  // The second loss was noticed at 129 and starts a fresh count: 160 is 31 seconds later, over the
  // limit of 30.
  world.accumTime = 160.0f;
  mine.actor->ProcessFollowQueue();
  EXPECT_EQ(requests.back(), (std::pair<Kt::GUID, int32_t>{leader.Guid(), 4}));
}

TEST_F(ActorFollowQueueTest, AFollowerDropsWhatCannotBeFollowedAndEndsTheFollowingForWhatMovesIt) {
  ASSERT_TRUE(mine.actor->IsNowFollowing());
  // Kept to compare by pointer: a dropped action must leave the very same object playing, which
  // the ID could not prove as both are a_walk.
  QdAction* current = mine.actor->GetAction();
  // Neither followable nor moving: dropped, the following goes on.
  EXPECT_FALSE(mine.actor->ProcessAction(Queued("a_walk", NiPoint3::ZERO, 0), true, false));
  EXPECT_EQ(mine.actor->GetAction(), current);
  EXPECT_TRUE(requests.empty());
  // Followable: acted out, still following.
  EXPECT_TRUE(mine.actor->ProcessAction(Queued("a_wave", NiPoint3::ZERO, 0), true, false));
  EXPECT_EQ(mine.actor->GetActionID(), "a_wave");
  EXPECT_TRUE(requests.empty());
  // Moving the actor: the server is asked to end the following first.
  QdAction* moving = Queued("a_walk", NiPoint3::ZERO, 0);
  // The same a_walk that was dropped above is accepted once it can change the position. This flag,
  // not the ID, decides between dropping the action and giving up the following.
  moving->SetCanChangeActorPos(true);
  EXPECT_TRUE(mine.actor->ProcessAction(moving, true, false));
  EXPECT_EQ(mine.actor->GetAction(), moving);
  EXPECT_EQ(requests, (std::vector<std::pair<Kt::GUID, int32_t>>{{leader.Guid(), QdActor::FOLLOW_STOP}}));
}

TEST_F(ActorFollowTest, ARefusedActionTheCurrentOneWaitedForLeavesItGoingToIdle) {
  AddActionXml("a_never", "<ACTION ID=\"a_never\" TYPE=\"MOVE\"><FSM SCRIPT=\"Act_No\"/></ACTION>");
  scripts.Run("function Act_No_OnCheckCanEnter(actor, action) return false end");
  Walk(leader);
  QdAction* current = leader.actor->GetAction();
  ASSERT_NE(current, nullptr);
  current->SetNextActionName("a_never");
  current->ChangeToNextActionOnNextUpdate(true);
  QdAction* refused = QdActionPool::Instance().CreateAction("a_never");
  ASSERT_NE(refused, nullptr);
  refused->SetEnable(true);
  EXPECT_FALSE(leader.actor->ProcessAction(refused, false, false));
  // Without a new next name the current action would go on pointing at an action that has just
  // been refused.
  EXPECT_EQ(current->GetNextActionName(), "a_idle");
}
