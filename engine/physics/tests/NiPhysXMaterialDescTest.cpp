/*
 * Checks the material description's block byte for byte, and what counts as equal between two
 * materials. A block is a 16-bit index, a 32-bit state count and then the states, each ending in a
 * flag byte that tells whether a spring follows.
 */
#include "engine/physics/NiPhysXMaterialDesc.h"

#include <gtest/gtest.h>

#include "engine/physics/tests/BlockBytes.h"

namespace {

TEST(MaterialDesc, SpringIsWrittenDamperFirstAndReadsBack) {
  NiPointer<NiPhysXMaterialDesc> material = new NiPhysXMaterialDesc(3);
  NxSpringDesc spring{5, 2, 1};
  NxMaterialDesc desc;
  desc.restitution = 0.5f;
  desc.spring = &spring;
  ASSERT_TRUE(material->SetMaterialDesc(desc, 0));
  // Only state 0 exists, and index 2 is refused instead of growing the list.
  EXPECT_FALSE(material->SetMaterialDesc(desc, 2));
  vtest::Bytes expected;
  vtest::PutU16(expected, 3);
  vtest::PutU32(expected, 1);
  // Restitution is the third of the eight floats, hence the 0.5 there; the other values are the
  // SDK description's defaults.
  for (float f : {0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}) PutF32(expected, f);
  for (int i = 0; i < 3; ++i) vtest::PutU32(expected, 0);
  expected.push_back(1);
  // The spring was given as {5, 2, 1}, and its first two values change places in the block. A
  // reader that kept the struct's order would swap stiffness and damping.
  for (float f : {2.0f, 5.0f, 1.0f}) PutF32(expected, f);
  EXPECT_EQ(SaveBlock(*material), expected);

  NiPointer<NiPhysXMaterialDesc> loaded = new NiPhysXMaterialDesc;
  EXPECT_EQ(LoadBlock(*loaded, expected), expected.size());
  EXPECT_EQ(loaded->GetIndex(), 3);
  NxMaterialDesc back;
  ASSERT_TRUE(loaded->ToMaterialDesc(back, 0));
  ASSERT_NE(back.spring, nullptr);
  EXPECT_EQ(*back.spring, spring);
  EXPECT_TRUE(loaded->IsEqual(material));
}

TEST(MaterialDesc, NoStatesWriteOnlyIndexAndCount) {
  NiPointer<NiPhysXMaterialDesc> material = new NiPhysXMaterialDesc(7);
  vtest::Bytes expected;
  vtest::PutU16(expected, 7);
  vtest::PutU32(expected, 0);
  EXPECT_EQ(SaveBlock(*material), expected);
}

TEST(MaterialDesc, EqualStatesUnderOtherIndicesCompareEqual) {
  NiPointer<NiPhysXMaterialDesc> a = new NiPhysXMaterialDesc(1), b = new NiPhysXMaterialDesc(2);
  NxMaterialDesc desc;
  a->SetMaterialDesc(desc, 0);
  b->SetMaterialDesc(desc, 0);
  EXPECT_TRUE(a->IsEqual(b));
  NxSpringDesc spring;
  desc.spring = &spring;
  // A spring with default values still differs from no spring at all.
  b->SetMaterialDesc(desc, 0);
  EXPECT_FALSE(a->IsEqual(b));
}

TEST(MaterialDesc, HugeStateCountIsRefused) {
  vtest::Bytes block;
  vtest::PutU16(block, 1);
  // The block ends right after this count, so not one of the 2^30 states is there to read; the
  // material must stay empty.
  vtest::PutU32(block, 0x40000000);
  NiPointer<NiPhysXMaterialDesc> material = new NiPhysXMaterialDesc;
  LoadBlock(*material, block);
  EXPECT_EQ(material->GetStateCount(), 0u);
}

}  // namespace
