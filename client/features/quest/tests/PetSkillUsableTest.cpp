// A pet skill is usable while the summoned pet has learned it and holds its
// mana cost.
#include "client/features/quest/PetSkillUsable.h"

#include <gtest/gtest.h>

#include <map>

#include "base/memory/TSingleton.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/tests/FakeJobSkillRecord.h"

namespace {

// Stands in for the program's script services, so the usability check finds skill definitions in a
// map and the pet in a plain pointer. The fixture defines three skills there, lets the pet learn
// two of them through the definition hub, and installs the services for the length of a test. The
// cases then vary only the skill asked for and the pet's mana.
class PetSkillServices : public QdUIScriptServices {
 public:
  const CAbilObject* SkillDef(int32_t skillNo) override {
    const auto found = skills.find(skillNo);
    return found != skills.end() ? found->second : nullptr;
  }
  CUnit* PetUnit() override { return pet; }

  std::map<int32_t, const CSkillDef*> skills;
  CUnit* pet = nullptr;
};

constexpr int32_t kBite = 80000010;   // learned, costs 30 mana
constexpr int32_t kHowl = 80000020;   // not learned
constexpr int32_t kFree = 80000030;   // learned, costs nothing

class PetSkillUsableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUIScriptServices(&services_);
    bite_.SkillNo = kBite;
    // The cost the mana cases are measured against; free_ leaves this field alone and has to pass
    // with 0 mana.
    bite_.Abil7261 = 30;
    howl_.SkillNo = kHowl;
    free_.SkillNo = kFree;
    services_.skills = {{kBite, &bite_}, {kHowl, &howl_}, {kFree, &free_}};
    // The pet learns into the skill groups of the definition hub's rows.
    CSkillDefMgr::CONT_ROW rows;
    // kHowl is left out, so it has a definition but is not learned, which keeps that refusal apart
    // from the one for a missing definition.
    for (const int32_t number : {kBite, kFree}) {
      rows[tagTBL_KEY<int>(number)].m0 = number;
      rows[tagTBL_KEY<int>(number)].m77 = 1;
    }
    CSkillDefMgr& hubSkills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
    hubSkills.Build(rows, CSkillDefMgr::CONT_ABIL_ROW());
    pet_.GetMySkill().AddSkill(kBite, 0);
    pet_.GetMySkill().AddSkill(kFree, 0);
    // The hub is a singleton that outlives the test, so it is built again from empty rows, but
    // only after AddSkill has used them.
    hubSkills.Build(CSkillDefMgr::CONT_ROW(), CSkillDefMgr::CONT_ABIL_ROW());
    services_.pet = &pet_;
  }
  void TearDown() override { SetUIScriptServices(nullptr); }

  PetSkillServices services_;
  CSkillDef bite_, howl_, free_;
  JobSkillPlayer pet_;
};

TEST_F(PetSkillUsableTest, ThePetNeedsTheSkillLearnedAndItsManaCost) {
  struct Case {
    const char* what;
    int32_t skillNo;
    int32_t mana;
    bool usable;
  };
  const Case cases[] = {
      {"mana above the cost", kBite, 31, true}, {"mana at the cost", kBite, 30, true},
      {"mana below the cost", kBite, 29, false}, {"not learned", kHowl, 100, false},
      {"no cost, no mana", kFree, 0, true},     {"no definition", 80000040, 100, false},
      {"a negative number", -1, 100, false},
  };
  for (const Case& c : cases) {
    // Ability 105 is the mana the check reads; setting it for each case keeps the cases
    // independent of their order.
    pet_.SetAbil(105, c.mana, false, false);
    EXPECT_EQ(PetSkillUsable::IsPetSkillUsable(c.skillNo), c.usable) << c.what;
  }
  // The last case left 100 mana and kFree is learned, so only the missing pet can turn the answer
  // to false.
  services_.pet = nullptr;
  EXPECT_FALSE(PetSkillUsable::IsPetSkillUsable(kFree)) << "no pet";
}

}  // namespace
