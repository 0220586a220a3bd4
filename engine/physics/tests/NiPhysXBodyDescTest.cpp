/*
 * Builds a 128-byte body block by hand and pushes it through loading, saving, conversion to and
 * from the SDK's description, cloning and the debug dump. OneStateBlock feeds every test but the
 * last, and its field order is the layout that the load and save test holds the class to.
 * Velocities live in numbered states beside the shared body settings, so most checks ask which
 * state a call reads or writes.
 */
#include "engine/physics/NiPhysXBodyDesc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/physics/tests/BlockBytes.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"

namespace {

// A body block with one state, written from its layout.
vtest::Bytes OneStateBlock() {
  vtest::Bytes b;
  const float pose[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6};
  for (float f : pose) PutF32(b, f);
  for (float f : {0.5f, 0.25f, 0.125f}) PutF32(b, f);  // inertia
  PutF32(b, 2.0f);                                     // mass
  vtest::PutU32(b, 1);                                 // one state
  // Linear velocity (1, 0, 0), then angular velocity (0, 0, 3): these 24 bytes are all that one
  // state takes, and the settings after them are written once however many states there are.
  for (float f : {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f}) PutF32(b, f);
  for (float f : {0.4f, 0.1f, 0.05f, -1.0f, 0.0f}) PutF32(b, f);
  vtest::PutU32(b, 0x900);
  PutF32(b, -1.0f);
  PutF32(b, -1.0f);
  vtest::PutU32(b, 4);
  return b;
}

NxMat33 QuarterTurnAboutZ() {
  NxMat33 r;
  // Column 0 becomes (0, 1, 0), so the x axis turns onto the y axis; the entries not set here keep
  // what the default constructor gives them.
  r.m[0][0] = 0, r.m[0][1] = -1, r.m[1][0] = 1, r.m[1][1] = 0;
  return r;
}

TEST(BodyDesc, BlockLoadsAndSavesBitForBit) {
  vtest::Bytes block = OneStateBlock();
  // The fixed part is 104 bytes: 48 pose, 12 inertia, 4 mass, 4 state count and 36 of settings
  // behind the states. One state adds 24.
  ASSERT_EQ(block.size(), 104u + 24u);
  NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
  EXPECT_EQ(LoadBlock(*body, block), block.size());
  ASSERT_EQ(body->GetStateCount(), 1u);
  EXPECT_EQ(body->GetBody().mass, 2.0f);
  EXPECT_EQ(body->GetBody().massLocalPose.t, NxVec3(4, 5, 6));
  EXPECT_EQ(body->GetAngularVelocity(0), NxVec3(0, 0, 3));
  // Loading leaves the velocity in the body description itself at zero; the loaded value (1, 0, 0)
  // is reached through its state.
  EXPECT_EQ(body->GetBody().linearVelocity, NxVec3());
  EXPECT_EQ(SaveBlock(*body), block);
}

TEST(BodyDesc, HugeStateCountIsRefused) {
  vtest::Bytes block = OneStateBlock();
  // The first 64 bytes are pose, inertia and mass, so the count appended next lands where the
  // loader expects it. At 24 bytes a state it would ask for about 6 GiB that the block does not
  // hold.
  vtest::Bytes huge(block.begin(), block.begin() + 64);
  vtest::PutU32(huge, 0x10000000);
  NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
  LoadBlock(*body, huge);
  EXPECT_EQ(body->GetStateCount(), 0u);
}

TEST(BodyDesc, StatesAreTurnedOnTheWayOut) {
  NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
  LoadBlock(*body, OneStateBlock());
  NxBodyDesc out;
  ASSERT_TRUE(body->ToBodyDesc(out, 0, QuarterTurnAboutZ()));
  EXPECT_EQ(out.linearVelocity, NxVec3(0, 1, 0));
  // The turn is applied to the copy going out; the stored state keeps its own frame, so repeated
  // conversions do not add up.
  EXPECT_EQ(body->GetLinearVelocity(0), NxVec3(1, 0, 0));
  EXPECT_FALSE(body->ToBodyDesc(out, 1, NxMat33()));
  // Writing index 2 when only state 0 exists grows the list to three states.
  body->SetStateVelocities(NxVec3(1, 1, 1), NxVec3(), 2, NxMat33());
  EXPECT_EQ(body->GetStateCount(), 3u);
  NxBodyDesc fresh;
  fresh.linearVelocity = NxVec3(7, 0, 0);
  // FromBodyDesc replaces the velocities of state 0 and leaves the later states as they were.
  body->FromBodyDesc(fresh, NxMat33());
  EXPECT_EQ(body->GetLinearVelocity(0), NxVec3(7, 0, 0));
  EXPECT_EQ(body->GetLinearVelocity(2), NxVec3(1, 1, 1));
}

TEST(BodyDesc, ClonesCompareEqualUntilAStateChanges) {
  NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
  LoadBlock(*body, OneStateBlock());
  NiCloneContext context;
  NiPointer<NiObject> cloneObject = body->Clone(context);
  auto* clone = static_cast<NiPhysXBodyDesc*>(static_cast<NiObject*>(cloneObject));
  EXPECT_TRUE(body->IsEqual(clone));
  clone->SetStateVelocities(NxVec3(0, 0, 9), NxVec3(), 0, NxMat33());
  EXPECT_FALSE(body->IsEqual(clone));
}

// The dump names the inertia by where it is kept, then the settings by
// value, after the class's header.
TEST(BodyDesc, DebugLinesFollowTheHeader) {
  NiPointer<NiPhysXBodyDesc> body = new NiPhysXBodyDesc;
  NiDebugStringArray lines;
  body->AddDebugStrings(lines);
  uint32_t header = 0;
  while (header < lines.GetSize() && std::string(lines.GetAt(header)) != "--- NiPhysXBodyDesc ---") ++header;
  // Eleven lines must follow the header. If the header is not found, the loop stops at GetSize()
  // and this check fails before any line is read.
  ASSERT_EQ(lines.GetSize(), header + 12);
  char inertia[64];
  std::snprintf(inertia, sizeof inertia, "massSpaceInertia = %p",
                static_cast<const void*>(&body->GetBody().massSpaceInertia));
  EXPECT_EQ(std::string(lines.GetAt(header + 1)), inertia);
  EXPECT_EQ(std::string(lines.GetAt(header + 2)).rfind("mass = ", 0), 0u);
  EXPECT_EQ(std::string(lines.GetAt(header + 11)).rfind("solverIterationCount = 4", 0), 0u);
}

}  // namespace
