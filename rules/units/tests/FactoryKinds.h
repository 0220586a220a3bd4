/*
 * Lets a test watch units being created and destroyed, by swapping a factory's monster and boss
 * kinds for counting ones and putting the former kinds back when the scope ends.
 */
#pragma once
// Unit kinds for the factory and unit-list tests: each counts its live
// objects.
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/UnitTestSupport.h"

class FactoryMonster : public BaseUnit {
 public:
  FactoryMonster() : BaseUnit(UT_MONSTER) { ++alive; }
  ~FactoryMonster() override { --alive; }
  // Shared by all objects of the class and not reset between tests, so a count carries over within
  // one process.
  static inline int alive = 0;
};

class FactoryBoss : public BaseUnit {
 public:
  FactoryBoss() : BaseUnit(UT_BOSSMONSTER) { ++alive; }
  ~FactoryBoss() override { --alive; }
  static inline int alive = 0;
};

// Installs the two kinds in a factory while in scope.
class FactoryKindsInstalled {
 public:
  explicit FactoryKindsInstalled(QdTotalObjectMgr& factory)
      : factory_(factory), monster_(factory.GetKind(UT_MONSTER)), boss_(factory.GetKind(UT_BOSSMONSTER)) {
    // The former kinds were already read in the initializer list; reading them after this call
    // would save the test kind instead.
    factory.SetKind(UT_MONSTER, TUnitPool<FactoryMonster>::Kind());
    factory.SetKind(UT_BOSSMONSTER, TUnitPool<FactoryBoss>::Kind());
  }
  ~FactoryKindsInstalled() {
    factory_.SetKind(UT_MONSTER, monster_);
    factory_.SetKind(UT_BOSSMONSTER, boss_);
  }
  // A copy would restore the kinds a second time, at the end of its own scope.
  FactoryKindsInstalled(const FactoryKindsInstalled&) = delete;
  FactoryKindsInstalled& operator=(const FactoryKindsInstalled&) = delete;

 private:
  QdTotalObjectMgr& factory_;
  QdTotalObjectMgr::SUnitKind monster_;
  QdTotalObjectMgr::SUnitKind boss_;
};
