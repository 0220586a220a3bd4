/*
 * Checks the Lua values for units, their effects and unit lists against units made by the real
 * factory. Native code creates a unit and publishes it to Lua; scripts then read or change it and
 * the test compares both sides. The values do not own units: they read as nil once the unit or
 * list behind them is gone. The factory and the effect definitions are singletons shared between
 * tests, so the fixture has to empty them after each one.
 */
#include "base/memory/TSingleton.h"
#include "client/script/values/lwUNIT_PTR_ARRAY.h"
#include "client/script/values/lwUnit.h"
#include "client/script/world/tests/WorldScriptFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/EffectDefRows.h"

namespace {

class UnitScriptTest : public WorldScriptFixture {
 protected:
  void TearDown() override {
    ScriptFixture::TearDown();
    Defs().GetEffectDefMgr().Clear();
    Factory().ReleaseFlush();
  }
  static QdTotalObjectMgr& Factory() { return Kt::TSingleton<QdTotalObjectMgr>::Instance(); }
  static QdControlDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  CUnit* Make(EUnitType type, uint8_t id) {
    Kt::GUID guid;
    // The id becomes the last byte of the guid, so the unit made with 2 has the guid text that
    // ends in 0002. Ids must differ between the units of a test.
    guid.Data4[7] = id;
    CUnit* unit = Factory().CreateUnit(type, guid);
    // Units listed here are released by the destructor. A test that releases a unit itself must
    // create it from the factory directly, or it would be released twice.
    made_.push_back(unit);
    return unit;
  }
  void AddEffect(CUnit* unit, int32_t effectNo, int32_t type) {
    SEffectCreateInfo info;
    info.iType = type;
    info.iEffectNo = effectNo;
    uint8_t added = 0;
    ASSERT_NE(unit->GetEffectMgr().AddEffect(info, added), nullptr) << effectNo;
  }
  ~UnitScriptTest() override {
    for (CUnit* unit : made_) Factory().ReleaseUnit(unit);
    Factory().ReleaseFlush();
  }

  std::vector<CUnit*> made_;
};

TEST_F(UnitScriptTest, AValueOverNoUnitAnswersNeutrally) {
  // A null guid finds no unit, but the value can still be called. Its answers are 0, false or a
  // null guid, except that IsNil and IsDead are true. A plain number or nil as the argument raises
  // an error instead.
  Run("u = Unit(GUID())");
  for (const char* expression :
       {"u:IsNil()", "u:IsDead()", "u:GetState() == 0", "u:GetUnitType() == 0", "u:GetAbil(1) == 0",
        "u:GetAbil(101) == 0", "u:GetObject() == nil", "u:GetGuid():IsEqual(GUID())", "u:GetPartyGuid():IsEqual(GUID())",
        "u:GetGuildGuid():IsEqual(GUID())", "u:GetSelectedPet():IsEqual(GUID())", "u:GetCaller():IsEqual(GUID())",
        "u:GetFrontDirection() == 0", "u:FindEffect(1):IsNil()", "u:GetEffect(1, true):IsNil()",
        "u:IsEffect(1, false) == false", "u:DeleteEffect(1) == false",
        "select(2, pcall(Unit, 5)):find('no class at first argument') ~= nil", "not pcall(Unit, nil)"}) {
    EXPECT_TRUE(Is(expression)) << expression;
  }
  // Setters on such a value are dropped: the state still reads 0 and the caller is still null.
  Run("u:SetState(3) u:SetCaller(GUID('00000000-0000-0000-0000-000000000001'))");
  EXPECT_TRUE(Is("u:GetState() == 0 and u:GetCaller():IsEqual(GUID())"));
  // Calls the method with a number in place of the value, which must end in a Lua error and not in
  // a read through a bad pointer.
  EXPECT_TRUE(Is("select(2, pcall(u.IsNil, 5)):find('no class at first argument') ~= nil"));
}

TEST_F(UnitScriptTest, KindsGuidsAndCallers) {
  // The boss's type 0x22 contains the monster's 0x2 and adds 0x20, so the script must be given the
  // whole number.
  CUnit* boss = Make(UT_BOSSMONSTER, 1);
  CUnit* monster = Make(UT_MONSTER, 2);
  Put("boss", lwUnit(boss));
  Put("monster", lwUnit(monster));
  const struct {
    const char* expression;
  } cases[] = {
      {"boss:GetUnitType() == 0x22"},
      {"monster:GetUnitType() == 0x2"},
      {"monster:IsNil() == false"},
      {"monster:GetPartyGuid():IsEqual(GUID()) and monster:GetGuildGuid():IsEqual(GUID())"},
      {"monster:GetSelectedPet():IsEqual(GUID())"},
      {"Unit(monster:GetObject()):GetGuid():IsEqual(monster:GetGuid())"},
      {"monster:GetGuid():IsEqual(GUID('00000000-0000-0000-0000-000000000002'))"},
      {"monster:GetCaller():IsEqual(monster:GetGuid())"},
      {"monster:DeleteEffect(9) == true"},
  };
  // Two defaults are easy to miss here: a unit whose caller was never set names itself, and
  // DeleteEffect answers true on a live unit even though no effect 9 was added.
  for (const auto& c : cases) EXPECT_TRUE(Is(c.expression)) << c.expression;
  Run("caller = GUID() caller:Generate() monster:SetCaller(caller)");
  EXPECT_TRUE(Is("monster:GetCaller():IsEqual(caller)"));
  EXPECT_FALSE(monster->GetCaller().IsNull());
  monster->SetFrontDirection(5);
  EXPECT_TRUE(Is("monster:GetFrontDirection() == 5"));
}

TEST_F(UnitScriptTest, StatesPassThroughAndAPlayerMayRefuse) {
  CUnit* player = Make(UT_PLAYER, 3);
  CUnit* npc = Make(UT_NPC, 4);
  Put("player", lwUnit(player));
  Put("npc", lwUnit(npc));
  // A large value with high and low bits set shows that the state reaches the unit and comes back
  // without being cut.
  Run("npc:SetState(0x7FFF0001)");
  EXPECT_EQ(npc->GetState(), 0x7FFF0001u);
  EXPECT_TRUE(Is("npc:GetState() == 0x7FFF0001"));
  // Set natively to reach the state in which a player refuses a change. The script's SetState(0)
  // then has no effect, while the NPC above took its new state.
  player->SetState(0x70010);
  Run("player:SetState(0)");
  EXPECT_TRUE(Is("player:GetState() == 0x70010")) << "a player in that state keeps it";
  EXPECT_TRUE(Is("player:GetPartyGuid():IsEqual(GUID())")) << "no party";
}

TEST_F(UnitScriptTest, EffectsByNumberFamilyAndItem) {
  UnitEffectDefRows effects;
  effects.Add(10102, 1, {});
  effects.Add(10103, 1, {});
  effects.Add(5001, 1, {});
  effects.Add(7001, 1, {});
  // The definitions are built before the effects are added, since the effects are created by
  // number.
  ASSERT_TRUE(Defs().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
  CUnit* unit = Make(UT_MONSTER, 5);
  AddEffect(unit, 10103, 1);
  AddEffect(unit, 5001, 1);
  // The only effect added under the item type. IsEffect answers true for this one and false for
  // 5001, although FindEffect finds both.
  AddEffect(unit, 7001, CItemEffect::kItemEffectType);
  Put("u", lwUnit(unit));
  // The unit has 10103 but not 10102. An exact search for 10102 fails, and a search with the
  // family flag finds 10103. The number 1 works as true for that flag.
  for (const char* expression : {
           "u:GetEffect(10102, false):IsNil()",
           "u:GetEffect(10102, true):GetEffectNo() == 10103",
           "u:GetEffect(10102, 1):GetEffectNo() == 10103",
           "u:FindEffect(5001):GetEffectNo() == 5001",
           "u:IsEffect(5001, false) == false and u:IsEffect(5001, true) == false",
           "u:IsEffect(7001, false) and u:IsEffect(7001, true)",
           "u:FindEffect(7001):GetEffectNo() == 7001",
           "u:FindEffect(4):IsNil()",
       }) {
    EXPECT_TRUE(Is(expression)) << expression;
  }
}

TEST_F(UnitScriptTest, ScriptListsKeepOrderAndOwnNoUnit) {
  CUnit* a = Make(UT_MONSTER, 6);
  CUnit* b = Make(UT_NPC, 7);
  Put("a", lwUnit(a));
  Put("b", lwUnit(b));
  // The first lookup is made while the list is still empty, and the last AddUnit passes a value
  // without a unit. Index 2 must read as nil afterwards.
  Run("list = NewUNIT_PTR_ARRAY() empty = list:GetUnit(0):IsNil() list:AddUnit(a) list:AddUnit(b) "
      "list:AddUnit(Unit(GUID()))");
  for (const char* expression :
       {"empty", "list:IsNil() == false", "list:GetUnit(0):GetGuid():IsEqual(a:GetGuid())",
        "list:GetUnit(1):GetGuid():IsEqual(b:GetGuid())", "list:GetUnit(2):IsNil()", "list:GetUnit(-1):IsNil()",
        "UNIT_PTR_ARRAY(list:GetObject()):GetUnit(1):GetGuid():IsEqual(b:GetGuid())",
        "UNIT_PTR_ARRAY(a:GetObject()):IsNil()"}) {
    EXPECT_TRUE(Is(expression)) << expression << Alerts();
  }
  // The handle is saved before the delete, so the test can show that building a value from it
  // later also gives nil.
  Run("handle = list:GetObject() DeleteUNIT_PTR_ARRAY(list)");
  EXPECT_EQ(Factory().GetReleaseCount(), 0u) << "the units stay alive";
  EXPECT_TRUE(Is("a:GetUnitType() == 2 and b:GetUnitType() == 0x10"));
  EXPECT_TRUE(Is("list:IsNil() and UNIT_PTR_ARRAY(handle):IsNil()")) << "a deleted list reads as nil";
}

TEST_F(UnitScriptTest, AUnitTheFactoryDestroysLeavesScriptValuesAndLists) {
  Kt::GUID guid;
  guid.Data4[7] = 9;
  // Created without Make, because this test releases the unit itself.
  CUnit* gone = Factory().CreateUnit(UT_MONSTER, guid);
  CUnit* stays = Make(UT_NPC, 10);
  Put("gone", lwUnit(gone));
  Put("stays", lwUnit(stays));
  // The unit that goes is added on both sides of the one that stays. Its removal must take out
  // both entries and close the gap, which moves the other unit from index 1 to 0.
  Run("list = NewUNIT_PTR_ARRAY() list:AddUnit(gone) list:AddUnit(stays) list:AddUnit(gone)");
  Factory().ReleaseUnit(gone);
  Factory().ReleaseFlush();
  for (const char* expression : {"gone:IsNil()", "gone:GetUnitType() == 0", "list:GetUnit(0):GetGuid():IsEqual(stays:GetGuid())",
                                 "list:GetUnit(1):IsNil()", "stays:GetUnitType() == 0x10"}) {
    EXPECT_TRUE(Is(expression)) << expression << Alerts();
  }
  Run("DeleteUNIT_PTR_ARRAY(list)");
}

TEST_F(UnitScriptTest, OnlyLiveScriptListsAreDeleted) {
  // This list lives on the stack, so deleting it as a script list would free memory that was never
  // allocated. The delete must refuse, log a warning and leave its one unit in place.
  UNIT_PTR_ARRAY lent;
  CUnit* a = Make(UT_MONSTER, 8);
  lent.Add(a, false, false, false);
  Put("lent", lwUNIT_PTR_ARRAY(&lent));
  {
    EngineLogCapture warnings(9);
    Run("DeleteUNIT_PTR_ARRAY(lent)");
    EXPECT_TRUE(warnings.Saw("list not made by NewUNIT_PTR_ARRAY"));
  }
  EXPECT_EQ(lent.size(), 1u) << "a list native code lent stays";
  {
    EngineLogCapture asserts(16);
    Run("DeleteUNIT_PTR_ARRAY(UNIT_PTR_ARRAY(GUID()))");
    EXPECT_TRUE(asserts.Saw("[ASSERT](lwDeleteUNIT_PTR_ARRAY-")) << asserts.Text();
    EXPECT_TRUE(asserts.Saw(") kObject()\n"));
  }
  // Two values refer to one list. After the first delete the second value must see that the list
  // is gone, or the same memory would be freed twice.
  Run("list = NewUNIT_PTR_ARRAY() copy = UNIT_PTR_ARRAY(list:GetObject()) DeleteUNIT_PTR_ARRAY(list) "
      "DeleteUNIT_PTR_ARRAY(copy)");
  EXPECT_TRUE(Is("copy:IsNil()")) << "the second delete finds nothing to free";
  Run("kept = NewUNIT_PTR_ARRAY() kept:AddUnit(Unit(GUID()))");  // left for the state's close
}

}  // namespace
