/*
 * Checks what scripts and actors put above characters: damage numbers, texts, counts and buff
 * icons. SetUp installs hooks that lead to the current world's number manager and make Guid(2) the
 * local player. The number tests create a QdWorld, have it make its manager, trigger a display and
 * then read the newest entry for kind, value, position and glyph texture. The icon test replaces
 * the row service with a recorder and compares its log.
 */
#include <gtest/gtest.h>

#include "client/actor/tests/RecordingHeadBuffIconList.h"
#include "client/script/actor/tests/ActorScriptFixture.h"
#include "client/script/values/lwActor.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldActorNumbers.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/display/tests/DamageNumFiles.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

// The number templates and glyphs on disk; character 2 is the local
// player's.
class ActorScriptOverheadTest : public ActorScriptFixture {
 protected:
  void SetUp() override {
    ActorScriptFixture::SetUp();
    // The copies are taken after the base class has set up and are put back before it tears down,
    // so it finds its own hooks unchanged.
    saved = worldobject::Seams();
    savedServices = ActorServices::Get();
    ActorServices::Get().numbers = &QdWorldActorNumbers::Current;
    worldobject::Seams().pilotGuid = [](const QdPilot* pilot) { return pilot->GetGuid(); };
    worldobject::Seams().isMyPlayer = [](const Kt::GUID& guid) { return guid == Guid(2); };
    Put("none", lwActor());
  }
  void TearDown() override {
    worldobject::Seams() = saved;
    ActorServices::Get() = savedServices;
    // Empties the cache while the renderer still exists, since members are destroyed only after
    // TearDown, and keeps templates loaded in one test from reaching the next.
    QdNifMan::Instance().DeleteAll();
    ActorScriptFixture::TearDown();
  }

  // Needs at least one number, as back() on an empty list is undefined; callers assert that first.
  static const QdDamageNumMan::DamageNumNode& Last(const QdDamageNumMan& numbers) { return *numbers.Numbers().back(); }

  WorldObjectSeams saved;
  ActorServices savedServices;
  DamageNumFiles files;
  vtest::ClientRenderer renderer{64, 48, false};
};

TEST_F(ActorScriptOverheadTest, NumbersNeedAWorldKeepingThem) {
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_MONSTER))));
  // The same three calls run without a world, with a world that has no manager, and with one.
  // Three numbers at the end mean that nothing from the earlier runs was kept for later.
  const char* show = "a:ShowDamageNum(Point3(0, 0, 0), Point3(1, 2, 3), 5) a:ShowSkillText(Point3(0, 0, 0), 1, true)"
                     " a:ShowSimpleText(Point3(0, 0, 0), 1)";
  Run(show);
  QdWorld world;
  Run(show);
  EXPECT_EQ(world.GetDamageNumMan(), nullptr) << "asking makes none";
  const QdDamageNumMan& numbers = world.MakeDamageNumMan();
  Run("none:ShowDamageNum(Point3(0, 0, 0), Point3(1, 2, 3), 5) none:ShowSkillText(Point3(0, 0, 0), 1, true)"
      " none:ShowSimpleText(Point3(0, 0, 0), 1)");
  EXPECT_TRUE(numbers.Numbers().empty());
  Run(show);
  EXPECT_EQ(numbers.Numbers().size(), 3u);
}

// Other actors' damage is small and white; the own actor's large, in the
// non-player glyphs unless negative or the actor is a player's. The first
// point plays no part.
TEST_F(ActorScriptOverheadTest, DamageIsShownBySizeOverWhomItHits) {
  Put("other", lwActor(ActorOf(AddCharacter(1, UT_PLAYER))));
  // Character 2 counts as the own actor by its id alone. Giving it a monster's unit leaves the
  // sign of the damage to decide between the glyphs.
  Put("mine", lwActor(ActorOf(AddCharacter(2, UT_MONSTER))));
  QdWorld world;
  const QdDamageNumMan& numbers = world.MakeDamageNumMan();
  // The value is stored without its sign, so -40 shows as 40. The lowest 32-bit number,
  // -2147483648, has no positive counterpart in that type and is shown as 2147483647.
  const struct {
    const char* call;
    int32_t kind;
    int32_t value;
    QdDamageNumMan::Texture glyphs;
  } cases[] = {
      {"other:ShowDamageNum(Point3(9, 9, 9), Point3(1, 2, 3), 40)", DNK_SMALL_DAMAGE, 40, QdDamageNumMan::TEX_SMALL_WHITE},
      {"other:ShowDamageNum(Point3(0, 0, 0), Point3(1, 2, 3), -40)", DNK_SMALL_DAMAGE, 40, QdDamageNumMan::TEX_SMALL_WHITE},
      {"mine:ShowDamageNum(Point3(5, 0, 0), Point3(1, 2, 3), 7)", DNK_DAMAGE, 7, QdDamageNumMan::TEX_DAMAGE},
      {"mine:ShowDamageNum(Point3(0, 0, 0), Point3(1, 2, 3), -7)", DNK_DAMAGE, 7, QdDamageNumMan::TEX_DAMAGE_PLAYER},
      {"mine:ShowDamageNum(Point3(0, 0, 0), Point3(1, 2, 3), -2147483648)", DNK_DAMAGE, 2147483647,
       QdDamageNumMan::TEX_DAMAGE_PLAYER},
  };
  for (const auto& c : cases) {
    Run(c.call);
    ASSERT_FALSE(numbers.Numbers().empty()) << c.call;
    EXPECT_EQ(Last(numbers).kind, c.kind) << c.call;
    EXPECT_EQ(Last(numbers).value, c.value) << c.call;
    EXPECT_EQ(Last(numbers).position, NiPoint3(1, 2, 3)) << c.call;
    EXPECT_EQ(DamageNumFiles::TextureOf(Last(numbers), "Plane04"), numbers.GetTexture(c.glyphs)) << c.call;
  }
  EXPECT_EQ(numbers.Numbers().size(), std::size(cases));
}

TEST_F(ActorScriptOverheadTest, TextsTakeTheirCellsAtThePosition) {
  Put("a", lwActor(ActorOf(AddCharacter(1, UT_MONSTER))));
  QdWorld world;
  const QdDamageNumMan& numbers = world.MakeDamageNumMan();
  Run("a:ShowSkillText(Point3(4, 5, 6), 10, false)");
  ASSERT_EQ(numbers.Numbers().size(), 1u);
  EXPECT_EQ(Last(numbers).kind, DNK_SKILL_TEXT);
  EXPECT_EQ(Last(numbers).position, NiPoint3(4, 5, 6));
  Run("a:ShowSimpleText(Point3(7, 8, 9), 2)");
  EXPECT_EQ(Last(numbers).kind, DNK_SIMPLE_TEXT);
  EXPECT_EQ(Last(numbers).position, NiPoint3(7, 8, 9));
  // Cells 10 and 2 were accepted above, while 11 and 3, one further, add nothing.
  Run("a:ShowSkillText(Point3(0, 0, 0), 11, true) a:ShowSimpleText(Point3(0, 0, 0), 3)");
  EXPECT_EQ(numbers.Numbers().size(), 2u) << "cells outside the glyph tables";
}

// A count shows as an experience number, at the actor when it has no name
// node to rise above, and only for a value of 0 or more.
TEST_F(ActorScriptOverheadTest, ACountRisesAsAnExperienceNumber) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_MONSTER));
  actor->SetPosition(NiPoint3(10, 20, 30));
  QdWorld world;
  const QdDamageNumMan& numbers = world.MakeDamageNumMan();
  // Called on the actor directly and not through a script. A negative count is dropped, not shown
  // without its sign as damage is.
  actor->ShowCountNum(-1);
  EXPECT_TRUE(numbers.Numbers().empty());
  actor->ShowCountNum(120);
  ASSERT_EQ(numbers.Numbers().size(), 1u);
  EXPECT_EQ(Last(numbers).kind, DNK_EXP);
  EXPECT_EQ(Last(numbers).value, 120);
  EXPECT_EQ(Last(numbers).position, actor->GetPos());
  EXPECT_EQ(DamageNumFiles::TextureOf(Last(numbers), "Plane04"), numbers.GetTexture(QdDamageNumMan::TEX_EXP));
}

// The script's icon calls reach the actor's row, under the actor's own
// conditions (a row, icons allowed).
TEST_F(ActorScriptOverheadTest, HeadIconsGoToTheActorsRow) {
  RecordingHeadBuffRows record;
  // The recorder is a local, and the services it changes are put back by TearDown from the saved
  // copy.
  record.Install(ActorServices::Get());
  QdActor* actor = ActorOf(AddCharacter(1, UT_MONSTER));
  Put("a", lwActor(actor));
  Run("a:AddHeadBuffIcon(7)");
  ASSERT_TRUE(actor->BeforeUse());
  Run("a:AddHeadBuffIcon(7) a:RemoveHeadBuffIcon(8) none:AddHeadBuffIcon(9) none:RemoveHeadBuffIcon(9)");
  record.enabled = false;
  Run("a:AddHeadBuffIcon(10) a:RemoveHeadBuffIcon(10)");
  // Icon 7 was added twice but is logged once, because the first call came before BeforeUse had
  // made the row. Icon 9 had no actor, and icon 10 came while icons were switched off.
  EXPECT_EQ(record.log, (std::vector<std::string>{"row1 made", "row1 add 7", "row1 remove 8"}));
  // Undoes BeforeUse while the local recorder is still alive.
  actor->BeforeCleanUp();
}

}  // namespace
