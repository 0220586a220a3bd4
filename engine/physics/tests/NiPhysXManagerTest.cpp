/*
 * Exercises the manager that owns the physics SDK, along with the error reporter, mesh paths,
 * buffer stream and shared meshes around it. A mesh is added to the manager under its name and
 * found again by name or by SDK mesh; such entries last only until Shutdown. Messages are checked
 * through g_debugLines, a global list that tests clear before counting its lines. The manager, the
 * SDK and the mesh subdirectory are shared by the whole process, so tests must put them back.
 */
#include "engine/physics/NiPhysXManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/physics/NiPhysXErrorReporter.h"
#include "engine/physics/NiPhysXMeshDesc.h"
#include "engine/physics/tests/BlockBytes.h"
#include "engine/physics/tests/DebugLines.h"
#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "testing/TempDir.h"

namespace {

class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_debugLines.clear();
    PhysicsStandIn::Reset();
    manager = NiPhysXManager::GetPhysXManager();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    manager->Shutdown();
    if (NxGetPhysicsSDK()) NxGetPhysicsSDK()->release();
    PhysicsStandIn::Reset();
  }
  NiPhysXManager* manager = nullptr;
};

TEST_F(ManagerTest, CreatesTheSdkOnceAndLeavesAFoundOneAlone) {
  ASSERT_TRUE(manager->InitializeSDK());
  NxPhysicsSDK* sdk = manager->GetPhysXSDK();
  ASSERT_NE(sdk, nullptr);
  // A second manager finds the SDK in place and uses it without owning it. Its Shutdown therefore
  // leaves the SDK alive, and only the creator's Shutdown ends it.
  NiPhysXManager other;
  ASSERT_TRUE(other.InitializeSDK());
  EXPECT_EQ(other.GetPhysXSDK(), sdk);
  EXPECT_EQ(g_debugLines.back(), "NiPhysXManager: Found an existing PhysX SDK\n");
  other.Shutdown();
  EXPECT_EQ(NxGetPhysicsSDK(), sdk);
  manager->Shutdown();
  EXPECT_EQ(NxGetPhysicsSDK(), nullptr);
}

TEST_F(ManagerTest, FailedCreationIsReported) {
  PhysicsStandIn::Switches().failSdkCreation = true;
  EXPECT_FALSE(manager->InitializeSDK());
  EXPECT_EQ(g_debugLines.back(), "NiPhysXManager: Failed to create PhysX SDK\n");
  PhysicsStandIn::Switches().failSdkCreation = false;
  // A failed attempt leaves nothing behind that would block a later one.
  EXPECT_TRUE(manager->InitializeSDK());
}

TEST(ErrorReporter, NamesTheCodeOrNothing) {
  NiPhysXErrorReporter reporter;
  g_debugLines.clear();
  reporter.reportError(NXE_ASSERTION, "bad", "a.cpp", 3);
  // Code 5 has no name in the reporter, so the name is left empty and the message shows two colons
  // in a row.
  reporter.reportError(static_cast<NxErrorCode>(5), "odd", "b.cpp", 4);
  EXPECT_EQ(reporter.reportAssertViolation("x", "c.cpp", 5), NX_AR_CONTINUE);
  reporter.print("plain");
  ASSERT_EQ(g_debugLines.size(), 4u);
  EXPECT_EQ(g_debugLines[0], "PhysX Error: Assertion: bad in a.cpp line 3\n");
  EXPECT_EQ(g_debugLines[1], "PhysX Error: : odd in b.cpp line 4\n");
  EXPECT_EQ(g_debugLines[2], "PhysX Assert Violation: x in c.cpp line 5\n");
  EXPECT_EQ(g_debugLines[3], "plain");
}

TEST(MeshPath, SubdirectoryGoesBeforeTheFileName) {
  EXPECT_EQ(NiPhysXManager::MakeMeshPath("Data/Meshes/box.nxs"), "Data/Meshes/box.nxs");
  // The subdirectory goes in after the last slash and is joined to the file name with a backslash,
  // while the slashes already in the path stay.
  NiPhysXManager::SetMeshSubdirectory("PC");
  EXPECT_EQ(NiPhysXManager::MakeMeshPath("Data/Meshes/box.nxs"), "Data/Meshes/PC\\box.nxs");
  // The setting is static and would change the mesh paths of later tests; null turns it off.
  NiPhysXManager::SetMeshSubdirectory(nullptr);
  EXPECT_EQ(NiPhysXManager::GetMeshSubdirectory(), nullptr);
}

TEST(BufferStream, MovesRawBytes) {
  NiPhysXBufferStream stream;
  stream.storeFloat(1.5f).storeDouble(-2.0).storeWord(0xBEEF);
  // 4 + 8 + 2 bytes, with no padding between the values.
  ASSERT_EQ(stream.GetSize(), 14u);
  // 1.5f is 0x3FC00000, stored with its low byte first.
  const uint8_t expected[4] = {0x00, 0x00, 0xC0, 0x3F};
  EXPECT_EQ(std::memcmp(stream.GetBuffer(), expected, 4), 0);
  NiPhysXBufferStream reader(stream.GetBuffer(), stream.GetSize());
  EXPECT_EQ(reader.readFloat(), 1.5f);
  EXPECT_EQ(reader.readDouble(), -2.0);
  EXPECT_EQ(reader.readWord(), 0xBEEF);
  // All 14 bytes have been read by now; a read past the end yields 0.
  EXPECT_EQ(reader.readDword(), 0u);  // past the end
}

TEST_F(ManagerTest, MeshesAreSharedByNameAndReplacingReleasesTheOld) {
  ASSERT_TRUE(manager->InitializeSDK());
  vtest::Bytes cooked = CookedTriangle();
  NiPhysXBufferStream reader(cooked.data(), static_cast<unsigned>(cooked.size()));
  NiPointer<NiPhysXTriangleMesh> first = NiPhysXTriangleMesh::CreateFromStream(nullptr, reader, "rock");
  ASSERT_NE(first, nullptr);
  manager->AddTriangleMesh(first);
  // One reference is held by the test and one by the manager.
  EXPECT_EQ(first->GetRefCount(), 2u);
  NiPointer<NiPhysXTriangleMesh> found = manager->FindTriangleMesh("rock");
  EXPECT_EQ(found, first);
  EXPECT_EQ(manager->FindTriangleMeshBySDKMesh(first->GetMesh()), first);
  // Dropped so that the count checked after the replacement is not raised by this pointer.
  found = nullptr;
  // The first mesh was read from the same stream, so it has to go back to the start.
  reader.Rewind();
  NiPointer<NiPhysXTriangleMesh> second = NiPhysXTriangleMesh::CreateFromStream(nullptr, reader, "rock");
  manager->AddTriangleMesh(second);
  // Adding another mesh named "rock" makes the manager let go of the first, and only the test's
  // own reference remains.
  EXPECT_EQ(first->GetRefCount(), 1u);
  EXPECT_EQ(manager->FindTriangleMesh("rock"), second);
  // Convex meshes are looked up separately, so the same name finds nothing there.
  EXPECT_EQ(manager->FindConvexMesh("rock"), nullptr);
}

// Releasing the SDK frees its meshes: a name asked for after a restart is
// made anew in the new SDK, never handed back from the old one.
TEST_F(ManagerTest, SharedMeshesGoWithTheSdk) {
  NiPointer<NiPhysXMeshDesc> desc = new NiPhysXMeshDesc;
  desc->SetIsConvex(false);
  desc->SetName("rock");
  vtest::Bytes cooked = CookedTriangle();
  desc->SetData(std::vector<uint8_t>(cooked.begin(), cooked.end()));
  // The same description is used in both rounds, so a mesh pointer kept from round 0 would show up
  // in round 1. The new SDK must count exactly one mesh of its own.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(manager->InitializeSDK());
    NxTriangleMeshShapeDesc shape;
    desc->ToTriangleMeshDesc(shape, true);
    ASSERT_NE(shape.meshData, nullptr) << round;
    EXPECT_EQ(manager->GetPhysXSDK()->getNbTriangleMeshes(), 1u) << round;
    EXPECT_EQ(manager->FindTriangleMeshBySDKMesh(shape.meshData), manager->FindTriangleMesh("rock")) << round;
    manager->Shutdown();
    EXPECT_EQ(manager->FindTriangleMesh("rock"), nullptr) << round;
  }
}

TEST_F(ManagerTest, MeshFilesAreOpenedByUnifiedNameAndBadDataIsSilent) {
  ASSERT_TRUE(manager->InitializeSDK());
  vtest::TempDir dir;
  vtest::Bytes cooked = CookedTriangle();
  // Built from iterators, so zero bytes in the cooked data do not cut the file short.
  vtest::WriteFile(dir / "box.nxs", std::string(cooked.begin(), cooked.end()));
  vtest::WriteFile(dir / "bad.nxs", "not cooked");
  NiPointer<NiPhysXTriangleMesh> mesh = NiPhysXTriangleMesh::CreateFromFile(nullptr, (dir / "box.nxs").c_str());
  ASSERT_NE(mesh, nullptr);
  // The name is the unified form of the path, which has no forward slashes; a lookup by name has
  // to use that form.
  EXPECT_EQ(std::strchr(mesh->GetName(), '/'), nullptr);
  g_debugLines.clear();
  EXPECT_EQ(NiPhysXTriangleMesh::CreateFromFile(nullptr, (dir / "bad.nxs").c_str()), nullptr);
  // Both failures return null, but only a file that cannot be opened leaves a message; data that
  // cannot be read as a mesh leaves none.
  EXPECT_TRUE(g_debugLines.empty());
  EXPECT_EQ(NiPhysXConvexMesh::CreateFromFile(nullptr, (dir / "none.nxs").c_str()), nullptr);
  ASSERT_EQ(g_debugLines.size(), 1u);
  EXPECT_EQ(g_debugLines[0].rfind("NiPhysXConvexMesh::CreateMesh cannot open file ", 0), 0u);
}

}  // namespace
