// The NPC-location button's choice of map among the start NPC's maps: only
// maps open to the player count, presses for one quest go round them.
#include "client/features/book/QdBookNpcLocation.h"

#include <gtest/gtest.h>

#include <set>

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/tests/FakeUnit.h"

namespace book {
namespace {

// Maps 10, 20 and 30 are open to the player, 15 and 25 are not.
class OpenMaps : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return &m_kPlayer; }
  bool IsOpenGround(int32_t iMapNo) override { return iMapNo % 10 == 0; }

 private:
  FakeUnit m_kPlayer{UT_PLAYER, L"Hero"};
};

TEST(BookNpcLocation, PressesForOneQuestGoRoundTheOpenMaps) {
  OpenMaps kServices;
  SetUIScriptServices(&kServices);
  struct Case {
    std::set<int32_t> kMaps;
    int32_t iLastQuest;
    int32_t iLastMap;
    int32_t iExpected;
  };
  const Case kCases[] = {
      {{10, 15, 20, 30}, 0, 0, 10},    // the first press
      {{10, 15, 20, 30}, 7, 10, 20},   // the next open map, past a closed one
      {{10, 15, 20, 30}, 7, 30, 10},   // round to the first after the last
      {{10, 15, 20, 30}, 8, 20, 10},   // another quest starts at the first
      {{15, 20, 30}, 8, 0, 20},        // the first open one
      {{10, 20, 30}, 7, 15, 0},        // the last map no longer among the open ones
      {{15, 25}, 0, 0, 0},             // none open
      {{20}, 7, 20, 20},               // a single open map, press after press
      {{25}, 0, 0, 0},                 // a single closed map
  };
  for (const Case& kCase : kCases) {
    EXPECT_EQ(QdBookNpcLocation::NextMap(kCase.kMaps, 7, kCase.iLastQuest, kCase.iLastMap), kCase.iExpected)
        << "last " << kCase.iLastQuest << "/" << kCase.iLastMap << ", first map " << *kCase.kMaps.begin();
  }
  SetUIScriptServices(nullptr);
}

}  // namespace
}  // namespace book
