// The summoner's menu: the cycle over the summons (all, each in the order of
// their ability 2, all again), the marks on their actors, the
// targets it hands an action, its action and the refusals.
#include "client/features/summoner/QdCustomUISummoner.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/app/ISummonerPort.h"
#include "client/features/summoner/SummonerInstall.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr const char* kLayout = R"(<XUI>
  <FORM ID="FRM_CUSTOMUI_SUMMONER" W="100" H="60"/>
</XUI>)";

// These are the texts the test actor records for a mark and its removal. They repeat the slot,
// node and effect names of the menu's code and have to change with them.
const std::string kMark = "AttachParticle 200001 char_root eff_magic_select00";
const std::string kUnmark = "DetachFrom 200001";

// The menu, the actor services, the installed port and the window manager are all shared by the
// whole process. The fixture therefore saves the services and port, which InstallSummoner
// overwrites, and puts them back after each test.
class QdCustomUISummonerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedServices = ActorServices::Get();
    savedPort = InstalledSummonerPort();
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kLayout));
    owner.pilot.baseClass = QdCustomUISummoner::kSummonerClass;
    registry.Add(owner);
  }
  void TearDown() override {
    // The menu is a singleton holding raw pointers to the owner, so it has to let go before the
    // fixture's characters are destroyed.
    summoner().Reset();
    ActorServices::Get() = savedServices;
    InstalledSummonerPort() = savedPort;
    QdScriptState::Instance().Close();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
  }
  static QdCustomUISummoner& summoner() { return QdCustomUISummoner::Instance(); }

  // A summon of the owner with its sort key and hit points, in the
  // registry.
  ActionTestCharacter& AddSummon(int32_t iKey, int32_t iHP = 100) {
    // Each character is allocated on its own, so the references returned here stay valid when the
    // vector grows.
    summons.push_back(std::make_unique<ActionTestCharacter>(UT_SUMMONED));
    ActionTestCharacter& kSummon = *summons.back();
    // Abilities 2 and 101 are the two the menu reads, for the order and for whether the summon is
    // listed.
    kSummon.unit.SetAbil(2, iKey, false, false);
    kSummon.unit.SetAbil(101, iHP, false, false);
    registry.Add(kSummon);
    EXPECT_TRUE(owner.unit.AddSummonUnit(kSummon.Guid(), 0, 0, 8));
    return kSummon;
  }
  // Searches from the newest call backwards and passes over calls that are neither mark nor
  // unmark. An empty result means the menu never touched this actor's mark.
  static std::string LastMarkCall(const ActionTestCharacter& kCharacter) {
    for (auto it = kCharacter.actor.calls.rbegin(); it != kCharacter.actor.calls.rend(); ++it) {
      if (*it == kMark || *it == kUnmark) return *it;
    }
    return "";
  }
  // Starts from an empty list, so the result holds just what the menu added, in its order.
  std::vector<Kt::GUID> Targets() const {
    QdActionTargetList kTargets;
    summoner().GetTargetList(kTargets);
    std::vector<Kt::GUID> kGuids;
    for (const QdActionTargetInfo& kInfo : kTargets.GetTargets()) kGuids.push_back(kInfo.kTarget);
    return kGuids;
  }

  ActorServices savedServices;
  ISummonerPort* savedPort = nullptr;
  FakePilotRegistry registry;
  ActionTestCharacter owner;
  std::vector<std::unique_ptr<ActionTestCharacter>> summons;
};

TEST_F(QdCustomUISummonerTest, PressesSelectAllThenEachSummonByItsKeyThenAllAgain) {
  // The higher key is added first, so the order checked below can come only from sorting and not
  // from the owner's order.
  ActionTestCharacter& kLater = AddSummon(7);
  ActionTestCharacter& kFirst = AddSummon(3);
  summoner().SetOwner(&owner.actor);

  // All: the menu opens and both summons are marked.
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_NE(summoner().GetWindow(), nullptr);
  EXPECT_EQ(summoner().Selected().iKey, 0);
  EXPECT_EQ(LastMarkCall(kFirst), kMark);
  EXPECT_EQ(LastMarkCall(kLater), kMark);
  // The lower key first, alone.
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_EQ(summoner().Selected().kGuid, kFirst.Guid());
  EXPECT_EQ(LastMarkCall(kFirst), kMark);
  EXPECT_EQ(LastMarkCall(kLater), kUnmark);
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_EQ(summoner().Selected().kGuid, kLater.Guid());
  EXPECT_EQ(LastMarkCall(kFirst), kUnmark);
  // Past the last: all again, then the first.
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_EQ(summoner().Selected().iKey, 0);
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_EQ(summoner().Selected().kGuid, kFirst.Guid());
}

TEST_F(QdCustomUISummonerTest, ASummonWithoutHitPointsIsNeitherListedNorTargeted) {
  ActionTestCharacter& kAlive = AddSummon(5);
  // Key 1 would put this summon ahead of the living one, so its absence is due to the hit points
  // alone.
  ActionTestCharacter& kDead = AddSummon(1, 0);
  summoner().SetOwner(&owner.actor);
  // No press has come yet, so the selected key is 0 and the targets are read straight from the
  // owner unit, without a list.
  EXPECT_EQ(Targets(), (std::vector<Kt::GUID>{kAlive.Guid()}));
  ASSERT_TRUE(summoner().SelectNext());
  ASSERT_EQ(summoner().List().size(), 1u);
  ASSERT_TRUE(summoner().SelectNext());
  EXPECT_EQ(summoner().Selected().kGuid, kAlive.Guid());
  // The empty text shows that the actor was neither marked nor unmarked, not merely that it ended
  // unmarked.
  EXPECT_EQ(LastMarkCall(kDead), "");
  // With one selected, only it is the target.
  AddSummon(9);
  // The summon with key 9 is alive and belongs to the owner, so it would appear here if the
  // targets were still those of "all".
  EXPECT_EQ(Targets(), (std::vector<Kt::GUID>{kAlive.Guid()}));
}

TEST_F(QdCustomUISummonerTest, TheCycleIsRefusedToOtherClassesRidersAndOwnersWithoutSummons) {
  struct Case {
    const char* name;
    int32_t baseClass;
    bool riding;
    bool withSummon;
  };
  // Each case departs from an accepted press in a single condition, so a refusal can be put down
  // to that condition.
  for (const Case& c : {Case{"another class", 3, false, true}, Case{"riding", QdCustomUISummoner::kSummonerClass, true, true},
                        Case{"no summon", QdCustomUISummoner::kSummonerClass, false, false}}) {
    SCOPED_TRACE(c.name);
    ActionTestCharacter kOwner;
    kOwner.pilot.baseClass = c.baseClass;
    kOwner.actor.ridingPet = c.riding;
    registry.Add(kOwner);
    ActionTestCharacter kSummon(UT_SUMMONED);
    kSummon.unit.SetAbil(101, 10, false, false);
    registry.Add(kSummon);
    // In the last case the summon is registered and alive but does not belong to the owner, so the
    // press fails on the empty list and not on a lack of characters.
    if (c.withSummon) kOwner.unit.AddSummonUnit(kSummon.Guid(), 0, 0, 8);
    summoner().SetOwner(&kOwner.actor);
    EXPECT_FALSE(summoner().SelectNext());
    EXPECT_EQ(summoner().GetWindow(), nullptr);
    // An empty call record shows that the refusal came before any actor was touched.
    EXPECT_TRUE(kSummon.actor.calls.empty());
    // The owner lives only for this turn of the loop, so the menu must drop its pointers before
    // the next one.
    summoner().Reset();
  }
}

TEST_F(QdCustomUISummonerTest, AnActionClosesTheSelectionAndGoesToTheOwner) {
  ActionTestCharacter& kSummon = AddSummon(2);
  summoner().SetOwner(&owner.actor);
  ASSERT_TRUE(summoner().SelectNext());
  summoner().DoAction("a_summon_attack");
  EXPECT_EQ(summoner().GetWindow(), nullptr);
  EXPECT_TRUE(summoner().List().empty());
  // The unmark proves that the marks were taken off while the list still named the summon,
  // although the list is empty by now.
  EXPECT_EQ(LastMarkCall(kSummon), kUnmark);
  EXPECT_NE(std::find(owner.actor.calls.begin(), owner.actor.calls.end(), "ReserveTransitAction a_summon_attack 0"),
            owner.actor.calls.end());
  // Without an owner nothing acts.
  summoner().SetOwner(nullptr);
  EXPECT_EQ(summoner().DoAction("a_summon_attack"), nullptr);
}

TEST_F(QdCustomUISummonerTest, TheProgramsHooksReachTheMenu) {
  // This overwrites the global services and port, which TearDown restores from the saved copies.
  InstallSummoner();
  AddSummon(4);
  ASSERT_NE(InstalledSummonerPort(), nullptr);
  InstalledSummonerPort()->SetOwner(nullptr);
  // The null owner given through the port makes the cycle refuse, which shows that the port and
  // the hook reach the same menu.
  EXPECT_FALSE(ActorServices::Get().summonerSelectNext());
  summoner().SetOwner(&owner.actor);
  EXPECT_FALSE(ActorServices::Get().summonerOpen());
  EXPECT_TRUE(ActorServices::Get().summonerSelectNext());
  EXPECT_TRUE(ActorServices::Get().summonerOpen());
  // A command key reaches the menu's script with the command.
  ASSERT_EQ(QdScriptState::Instance().Open(), 0);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // The script function stores its second argument in a global, which makes the command number
    // readable after the call. The lock ends with the block, before the hook enters the script.
    lua_tinker::RunScriptString(kGuard.GetState(), "chosen = 0 function CustomUISelect(w, d) chosen = d end");
  }
  ActorServices::Get().summonerSelect(8);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), "chosen");
    EXPECT_EQ(lua_tointeger(kGuard.GetState(), -1), 8);
    // Takes the global's value off again, leaving the Lua stack as it was found.
    lua_pop(kGuard.GetState(), 1);
  }
  QdScriptState::Instance().Close();
  ActorServices::Get().summonerResetSelection();
  EXPECT_FALSE(ActorServices::Get().summonerOpen());
  // The summon list is built again through the port; without its window
  // nothing opens.
  ASSERT_TRUE(ActorServices::Get().showSummonList);
  ActorServices::Get().showSummonList();
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_SUMMON_LIST"), nullptr);
}

}  // namespace
