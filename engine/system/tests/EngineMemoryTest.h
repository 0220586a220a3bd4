#pragma once
// Engine memory for test cases that need it, started and stopped around each
// case.
#include <gtest/gtest.h>

#include "engine/system/NiMemory.h"
#include "engine/system/NiStandardAllocator.h"

class EngineMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { NiMemoryStartup(&m_allocator); }
  void TearDown() override { NiMemoryShutdown(); }

  NiStandardAllocator m_allocator;
};
