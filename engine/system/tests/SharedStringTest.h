#pragma once
// Engine memory and the shared-string table for test cases that need them,
// started and stopped around each case.
#include "engine/system/NiFixedStringTable.h"
#include "engine/system/tests/EngineMemoryTest.h"

class SharedStringTest : public EngineMemoryTest {
 protected:
  void SetUp() override {
    EngineMemoryTest::SetUp();
    NiFixedStringTable::Create();
  }
  void TearDown() override {
    NiFixedStringTable::Destroy();
    EngineMemoryTest::TearDown();
  }
};
