/*
 * Builds the shared pet class definitions from one class row and one level row, reports whether
 * that worked, and clears them again on destruction.
 */
#pragma once
// One pet class defined at one level for a test, taken away at its end.
#include <cstdint>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"

class ScopedPetClass {
 public:
  ScopedPetClass(const tagTblDefClassPet& kClassRow, int32_t iLevelIndex, int16_t sLevel) {
    CONT_DEFCLASS_PET kClasses;
    kClasses[tagTBL_KEY<int>(kClassRow.m0[0])] = kClassRow;
    CONT_DEFCLASS_PET_LEVEL kLevels;
    kLevels[PetLevelKeyOf(iLevelIndex, sLevel)] = PetLevelRowOf(sLevel, 0);
    // Skills and abilities are passed as empty tables. The outcome is kept for IsBuilt because a
    // constructor cannot return it.
    m_bBuilt = Defs().Build(kClasses, kLevels, CONT_DEFCLASS_PET_SKILL(), CONT_DEFCLASS_PET_ABIL());
  }
  ~ScopedPetClass() { Defs().Clear(); }
  ScopedPetClass(const ScopedPetClass&) = delete;
  ScopedPetClass& operator=(const ScopedPetClass&) = delete;

  bool IsBuilt() const { return m_bBuilt; }

 private:
  static QdClassPetDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr(); }

  bool m_bBuilt = false;
};
