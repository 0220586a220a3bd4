/*
 * Checks the script value lwPilot: its neutral answers over no pilot, and its effect on a real
 * QdPilot and the unit below it. Tests add characters through the fixture, put them into Lua as
 * lwPilot values, drive them by script and then read the C++ objects directly. Several tests also
 * count lines on log channel 16, since a failed call is expected to be reported there under a
 * fixed name. The last test covers lifetime: a value kept by a script does not keep its pilot or
 * actor alive.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/files/XmlText.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/lwGUID.h"
#include "client/script/values/lwPilot.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/tests/FakeUnitDefinitions.h"

namespace {

using PilotScriptTest = ActorScriptFixture;

TEST_F(PilotScriptTest, NullPilotAnswersNeutrallyAndLogsItsOwnName) {
  // Has to exist before the script runs, as it gathers the lines logged on channel 16 from here
  // on.
  ChannelLines asserts(16);
  Put("p", lwPilot());
  ExpectValues({
      {"p:IsNil()", "true"},
      {"p:GetAbil(2)", "-1"},
      {"p:GetMonsterNo()", "0"},
      {"p:IsAlive()", "false"},
      {"p:GetPos():GetX() + p:GetPos():GetY() + p:GetPos():GetZ()", "0"},
      {"p:GetGuid():IsNil()", "true"},
      {"p:GetActor():IsNil()", "true"},
      {"p:GetObject() ~= nil", "true"},
      {"p:GetTarget():IsNil()", "true"},
      {"p:IsHaveComboAction(5)", "false"},
      {"p:GetUpgradeClass(3)", "0"},
  });
  // One call, one line. GetObject reports itself as GetObjectW, so the log name differs from the
  // script name, while GetTarget and IsNil stay silent on a null pilot.
  EXPECT_EQ(asserts.Count("[ASSERT](lwPilot::GetAbil-"), 1);
  EXPECT_EQ(asserts.Count("[ASSERT](lwPilot::GetObjectW-"), 1);
  EXPECT_EQ(asserts.Count("[ASSERT](lwPilot::GetActor-"), 1);
  EXPECT_EQ(asserts.Count("lwPilot::GetTarget"), 0);
  EXPECT_EQ(asserts.Count("lwPilot::IsNil"), 0);
}

TEST_F(PilotScriptTest, HitPointStampsOrderUpdates) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("p", lwPilot(pilot));
  // The second call carries stamp 7, older than the 9 already seen, so its 500 is dropped and the
  // hit points stay at 400.
  Run("p:SetHP(400, 9) p:SetHP(500, 7)");
  EXPECT_EQ(pilot->GetAbil(101), 400);
  // Stamp 0 skips the order check: the value is taken, yet the last stamp remains 9, so later
  // stamped updates are still measured against it.
  Run("p:SetHP(500, 0)");
  EXPECT_EQ(pilot->GetAbil(101), 500);
  EXPECT_EQ(pilot->GetLastHPStamp(), 9u);
}

TEST_F(PilotScriptTest, InfoIsForPlayersAndKeepsTheLowByte) {
  QdPilot* player = AddCharacter(1, UT_PLAYER);
  QdPilot* monster = AddCharacter(2, UT_MONSTER);
  Put("player", lwPilot(player));
  Put("monster", lwPilot(monster));
  Run("player:SetInfo(GUID(), WideString('Ann'), 300, 258)");
  Run("monster:SetInfo(GUID(), WideString('Bob'), 300, 258)");
  // Only the low byte of 300 is kept: 300 - 256 = 44. The monster got the same call and must show
  // neither the name nor the 44.
  EXPECT_EQ(player->GetAbil(3), 44);
  EXPECT_EQ(player->GetName(), L"Ann");
  EXPECT_EQ(monster->GetName(), L"");
  EXPECT_NE(monster->GetAbil(3), 44);
}

TEST_F(PilotScriptTest, UnitKindsAndClasses) {
  Put("player", lwPilot(AddCharacter(1, UT_PLAYER)));
  Put("monster", lwPilot(AddCharacter(2, UT_MONSTER)));
  // A monster number sticks to monsters only; the 77 given to the player reads back as 0 below.
  Run("monster:SetMonsterNo(6001000) player:SetMonsterNo(77)");
  ExpectValues({
      {"player:IsUnitType(0)", "true"},
      {"player:IsPlayerPilot()", "true"},
      {"monster:IsPlayerPilot()", "false"},
      {"monster:IsUnitType(2)", "true"},
      {"monster:UnitType()", "2"},
      {"monster:GetMonsterNo()", "6001000"},
      {"player:GetMonsterNo()", "0"},
      {"player:GetMyPet():IsNil()", "true"},
      {"player:GetUpgradeClass(-1)", "0"},
      {"player:GetUpgradeClass(10)", "0"},
      {"player:GetActor():IsNil()", "false"},
      {"player:GetActor():GetPilot():GetGuid():IsEqual(player:GetGuid())", "true"},
      {"Actor(player:GetObject()):IsNil()", "true"},
  });
}

TEST_F(PilotScriptTest, ComboActionsAreFoundThroughTheParentSkill) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  TiXmlDocument document;
  // The list holds one action, 105, which leads on to 120. Both numbers must count as combo
  // actions, although 120 has no entry of its own.
  ASSERT_TRUE(Kt::ParseXmlText(R"(<COMBO_LIST>
    <ACTION SKILL_NO="105" TRANSIT_ACTION="120"><KEY U_KEY="1044" U_KEY_STATE="1"/></ACTION>
  </COMBO_LIST>)",
                               document));
  pilot->ParseXml(document.FirstChild());
  // 106 is not in the list; it is found because its parent skill is 105. 130 is a level 1 skill
  // with no link to the list, so it gives the negative case.
  skills.Add({.iSkillNo = 106, .byLevel = 2});  // level 2 of skill 105
  skills.Add({.iSkillNo = 130, .byLevel = 1});
  skills.Build();
  Put("p", lwPilot(pilot));
  ExpectValues({
      {"p:IsHaveComboAction(105)", "true"},
      {"p:IsHaveComboAction(106)", "true"},
      {"p:IsHaveComboAction(120)", "true"},
      {"p:IsHaveComboAction(130)", "false"},
  });
}

TEST_F(PilotScriptTest, SetUnitMakesTheUnitOfItsKindWithItsRecord) {
  FakeUnitDefinitions defs;
  CAbilObject classAbil;
  classAbil.SetAbil(7001, 400);
  SClassDefView view;
  // The view holds a bare pointer, so classAbil must stay alive for as long as the definitions may
  // be read.
  view.pkAbil = &classAbil;
  // The key matches the third and fourth arguments of the first SetUnit call, 33 and 3; with
  // another key the record would not be found.
  defs.classes[{33, 3}] = view;
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  Put("p", lwPilot(pilot));
  Put("g", lwGUID(Guid(7)));
  ChannelLines asserts(16);

  // The 400 stored as ability 7001 of the class record comes back as ability 7003 of the unit.
  Run("p:SetUnit(g, 0x100, 33, 3, 1)");  // an entity: its class record
  ASSERT_NE(pilot->GetUnit(), nullptr);
  EXPECT_EQ(pilot->GetUnit()->UnitType(), UT_ENTITY);
  EXPECT_EQ(pilot->GetUnit()->GetID(), Guid(7));
  EXPECT_EQ(pilot->GetUnit()->GetAbil(7003), 400);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(2), 33);

  // Same pilot, other kind: the entity is replaced by a QdPlayer. The last three arguments land in
  // abilities 2, 1 and 3, here 5, 20 and 2.
  Run("p:SetUnit(g, 1, 5, 20, 2)");
  ASSERT_NE(dynamic_cast<QdPlayer*>(pilot->GetUnit()), nullptr);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(2), 5);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(1), 20);
  EXPECT_EQ(pilot->GetUnit()->GetAbil(3), 2);
  EXPECT_EQ(asserts.Count("pkUnit"), 0);

  // An unknown kind must leave the present unit in place, the same pointer and not just an equal
  // unit, and log one assert. The zero count above shows that this line comes from the failing
  // call.
  CUnit* kept = pilot->GetUnit();
  Run("p:SetUnit(g, 0x40000000, 5, 20, 2)");  // no such kind
  EXPECT_EQ(pilot->GetUnit(), kept);
  EXPECT_EQ(asserts.Count("[ASSERT](QdPilot::SetUnit-"), 1);
  EXPECT_EQ(asserts.Count(") pkUnit\n"), 1);
}

TEST_F(PilotScriptTest, AKeptPilotReadsAsNilOnceRemoved) {
  AddCharacter(1, UT_PLAYER);
  Put("p", lwPilot(Kt::TSingleton<QdPilotMan>::Instance().FindPilot(Guid(1))));
  Run("kept = p:GetActor()");
  EXPECT_TRUE(Is("not p:IsNil() and not kept:IsNil()"));
  // Each actor lets go of the pilot before the manager removes it, so that nothing in C++ holds it
  // when the script value is asked again.
  for (QdActor* actor : actors) actor->SetPilot(nullptr);
  Kt::TSingleton<QdPilotMan>::Instance().RemovePilot(Guid(1));
  EXPECT_TRUE(Is("p:IsNil()"));
  EXPECT_EQ(Eval("p:GetAbil(2)"), "-1");
  // The actor value outlives its pilot and turns nil only when the fixture drops the actors.
  actors.clear();
  EXPECT_TRUE(Is("kept:IsNil()"));
}

}  // namespace
