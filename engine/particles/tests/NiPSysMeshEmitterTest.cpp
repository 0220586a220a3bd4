// The mesh emitter: points on vertices, edges and faces of plain and
// skinned meshes, launch velocities, and meshes it cannot sample.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ParticleTestSupport.h"
#include "engine/particles/NiPSysMeshEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// Vertices A (0,0,0), B (1,0,0), C (0,1,0) and the index list given.
NiTriShape* TriangleMesh(std::initializer_list<uint16_t> kIndices, bool bNormals = false, uint16_t usVertices = 3) {
  // Vertex A is never assigned, so its (0,0,0) comes from the value-initialising () at the end of
  // the new expression. Slots 1 and 2 are written unconditionally, so usVertices must be at least
  // 3.
  auto* pkPositions = new NiPoint3[usVertices]();
  pkPositions[1] = NiPoint3(1, 0, 0);
  pkPositions[2] = NiPoint3(0, 1, 0);
  NiPoint3* pkNormals = nullptr;
  if (bNormals) {
    pkNormals = new NiPoint3[usVertices];
    for (uint16_t i = 0; i < usVertices; ++i) pkNormals[i] = NiPoint3(0, 0, 1);
  }
  // The indices are copied as given, with no range check, which lets a test ask for vertex 7 of a
  // three-vertex mesh. The list length should be a multiple of three: 21 indices make 21 / 3 = 7
  // triangles.
  auto* pusIndices = new uint16_t[kIndices.size()];
  std::copy(kIndices.begin(), kIndices.end(), pusIndices);
  auto* pkShape = new NiTriShape(new NiTriShapeData(usVertices, pkPositions, pkNormals, nullptr, nullptr, 0, 0,
                                                    static_cast<uint16_t>(kIndices.size() / 3), pusIndices));
  // Brings the world transform up to date before an emitter samples the shape. A test that moves
  // the mesh afterwards has to call Update again.
  pkShape->Update(0.0f);
  return pkShape;
}

NiPSysMeshEmitter* MeshEmitter(NiGeometry* pkMesh, NiPSysMeshEmitter::EmissionType eEmission,
                               NiPSysMeshEmitter::InitVelocityType eVelocity,
                               const NiPoint3& kAxis = NiPoint3(1, 0, 0)) {
  return new NiPSysMeshEmitter("mesh", pkMesh, eEmission, eVelocity, kAxis, 4.0f, 0.0f, 0, 0, 0, 0,
                               NiColorA(1, 1, 1, 1), 1.0f, 10.0f, 0.0f, 0.0f);
}

// The start state the emitter computes for a particle launched at
// (0, 0, 3): returns the position, velocity into kVelocity.
NiPoint3 StartState(NiPSysMeshEmitter& kEmitter, NiPoint3& kVelocity, const NiPoint3& kStart = NiPoint3(9, 9, 9)) {
  // The default start (9, 9, 9) lies on none of the meshes used here, so getting it back means
  // that the emitter found no point.
  NiPoint3 kPosition = kStart;
  NiParticleRecord kInfo;
  kInfo.m_kVelocity = NiPoint3(0, 0, 3);
  // Position and record are both changed in place. When no point can be sampled both stay as they
  // were, so the caller sees (9, 9, 9) and a velocity of (0, 0, 3).
  kEmitter.ComputeStartState(kPosition, kInfo);
  kVelocity = kInfo.m_kVelocity;
  return kPosition;
}

// The script fixes the exact corners of the mapping, then the loop samples with ordinary draws.
// The inner braces end one script before the next begins.
TEST(NiPSysMeshEmitter, FaceSurfacePointsSpreadOverTheTriangle) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2});
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_FACE_SURFACE, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  NiPoint3 kVelocity;
  {
    // Mesh, triangle, then s and v.
    psystest::ScriptedRand kRand({0, 0, 0, 12345});
    // B has the weight 1 - sqrt(s). With s = 0 that weight is 1 and v no longer matters, which is
    // why an arbitrary 12345 can stand there.
    EXPECT_EQ(StartState(*spEmitter, kVelocity), NiPoint3(1, 0, 0)) << "s = 0 puts it on B";
  }
  {
    // A draw of 32767 makes s = 1, and the approximate root gives 0.99831 for it, so B keeps a
    // weight of 1 - 0.99831 = 0.00169. With v = 0 nothing goes to C, so y is exactly 0 and the
    // rest of the weight is on A.
    psystest::ScriptedRand kRand({0, 0, 32767, 0});
    const NiPoint3 kPoint = StartState(*spEmitter, kVelocity);
    EXPECT_NEAR(kPoint.x, 0.00169f, 1e-5f);
    EXPECT_EQ(kPoint.y, 0.0f);
  }
  // A point is inside the triangle when x >= 0, y >= 0 and x + y <= 1. The small margins leave
  // room for float rounding.
  for (int i = 0; i < 100; ++i) {
    const NiPoint3 kPoint = StartState(*spEmitter, kVelocity);
    EXPECT_GE(kPoint.x, -1e-6f);
    EXPECT_GE(kPoint.y, -1e-6f);
    EXPECT_LE(kPoint.x + kPoint.y, 1.0f + 1e-5f);
  }
}

// The centre is the mean of the corners, (0 + 1 + 0) / 3 on x and on y. With a single triangle the
// draws cannot change the result, so no script is needed.
TEST(NiPSysMeshEmitter, FaceCentresFlyAlongTheMeanNormalAtTheDrawnSpeed) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2}, true);
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  NiPoint3 kVelocity;
  const NiPoint3 kPoint = StartState(*spEmitter, kVelocity);
  EXPECT_NEAR(kPoint.x, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(kPoint.y, 1.0f / 3.0f, 1e-6f);
  // The speed is the 3 that StartState put in the record. An error like that of FastSqrt(1), about
  // 0.17 percent, shifts it by some 0.005, which the margin of 1e-2 admits.
  EXPECT_NEAR(kVelocity.z, 3.0f, 1e-2f) << "the fast unit length is approximate";
  EXPECT_EQ(kVelocity.x, 0.0f);
}

TEST(NiPSysMeshEmitter, SixDegenerateTrianglesLeaveTheSixth) {
  // Triangles 0-5 collapse onto vertex 1, 2, 0, 1, 2 and 1; triangle 6 is good.
  NiPointer<NiTriShape> spMesh = TriangleMesh({1, 1, 1, 2, 2, 2, 0, 0, 0, 1, 1, 1, 2, 2, 2, 1, 1, 2, 0, 1, 2});
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  // Only the mesh and the first triangle are drawn. From triangle 0 the sampler steps on past the
  // collapsed ones without a further draw.
  psystest::ScriptedRand kRand({0, 0});
  NiPoint3 kVelocity;
  const NiPoint3 kPoint = StartState(*spEmitter, kVelocity);
  // This is the centre of triangle 5, (B + B + C) / 3 = (2/3, 1/3), the sixth one tried. The
  // search ends there and takes it although it has no area; triangle 6 would have given (1/3,
  // 1/3).
  EXPECT_NEAR(kPoint.x, 2.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(kPoint.y, 1.0f / 3.0f, 1e-6f);
}

TEST(NiPSysMeshEmitter, EdgesAndVerticesPickTheirPoints) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2});
  NiPoint3 kVelocity;
  NiPointer<NiPSysMeshEmitter> spEdges =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_EDGE_CENTER, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  {
    // Edge sampling takes three draws: mesh, triangle and the edge number k.
    psystest::ScriptedRand kRand({0, 0, 1});
    EXPECT_EQ(StartState(*spEdges, kVelocity), NiPoint3(0.5f, 0.5f, 0)) << "k = 1: edge (b, c)";
  }
  NiPointer<NiPSysMeshEmitter> spVertices =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  {
    // Vertex sampling takes two draws, mesh and vertex. The index is the draw / 32767 times (count
    // - 1), cut to an integer: 32766 gives 1.99994 and so vertex 1, and 32767 gives exactly 2.
    psystest::ScriptedRand kRand({0, 32766});
    EXPECT_EQ(StartState(*spVertices, kVelocity), NiPoint3(1, 0, 0)) << "only a draw of 32767 reaches C";
  }
  {
    psystest::ScriptedRand kRand({0, 32767});
    EXPECT_EQ(StartState(*spVertices, kVelocity), NiPoint3(0, 1, 0));
  }
}

// Index 7 is past the three vertices. The random velocity mode would replace the velocity, so
// finding it unchanged as well shows that the emitter gives up before it touches either value.
TEST(NiPSysMeshEmitter, AnIndexPastTheVerticesGivesNoPoint) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 7});
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_FACE_SURFACE, NiPSysMeshEmitter::NI_VELOCITY_USE_RANDOM);
  NiPoint3 kVelocity;
  EXPECT_EQ(StartState(*spEmitter, kVelocity), NiPoint3(9, 9, 9));
  EXPECT_EQ(kVelocity, NiPoint3(0, 0, 3));
}

// The mesh turned a quarter about x turns the axis (0, 0, 5) to -y; the
// speed is the drawn one, not the axis length.
TEST(NiPSysMeshEmitter, DirectionVelocityTurnsTheAxisWithTheMesh) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2});
  // The three points are the columns of the matrix, so the third one, (0, -1, 0), is where the z
  // axis goes.
  spMesh->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
  spMesh->Update(0.0f);
  NiPointer<NiPSysMeshEmitter> spEmitter = MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES,
                                                       NiPSysMeshEmitter::NI_VELOCITY_USE_DIRECTION, NiPoint3(0, 0, 5));
  NiPoint3 kVelocity;
  StartState(*spEmitter, kVelocity);
  // The axis (0, 0, 5) turns to (0, -5, 0), is brought to unit length and multiplied by the
  // emitter's speed of 4. The incoming velocity of length 3 is replaced, unlike in the normals
  // mode, which keeps its speed.
  EXPECT_NEAR(kVelocity.y, -4.0f, 1e-5f);
  EXPECT_NEAR(kVelocity.Length(), 4.0f, 1e-5f);
}

TEST(NiPSysMeshEmitter, UnknownEmissionTypesEmitFromVertices) {
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2});
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, static_cast<NiPSysMeshEmitter::EmissionType>(7), NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  // Two draws are enough because the unknown type 7 takes the vertex path: 16384 / 32767 * 2 is
  // just over 1, so vertex B is chosen.
  psystest::ScriptedRand kRand({0, 16384});
  NiPoint3 kVelocity;
  EXPECT_EQ(StartState(*spEmitter, kVelocity), NiPoint3(1, 0, 0));
  NiDebugStringArray kLines;
  spEmitter->AddDebugStrings(kLines);
  bool bFound = false;
  // Scans all the lines, so the test does not depend on where the emitter places this one. The
  // std::string makes it a comparison of text rather than of pointers.
  for (uint32_t i = 0; i < kLines.GetSize(); ++i)
    bFound |= std::string(kLines.GetAt(i)) == "m_eEmissionType = UNKNOWN!!!";
  EXPECT_TRUE(bFound);
}

// A file may link the emitter before the mesh has its data: the arrays it
// samples are kept once everything is linked.
TEST(NiPSysMeshEmitter, MeshArraysAreKeptForSampling) {
  NiPointer<NiTriShape> spMesh = new NiTriShape;
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  NiPointer<NiTriShape> spLoaded = TriangleMesh({0, 1, 2});
  spMesh->SetModelData(spLoaded->GetModelData());
  // The baseline: neither building the emitter nor attaching the data sets a flag, so the flags
  // found below come from PostLink.
  EXPECT_EQ(spMesh->GetModelData()->GetKeepFlags(), 0u);
  NiNIFStream kStream;
  spEmitter->PostLink(kStream);
  EXPECT_EQ(spMesh->GetModelData()->GetKeepFlags(), 0x33u);
}

TEST(NiPSysMeshEmitter, FastRootsAreCloseToTheExactOnes) {
  EXPECT_NEAR(NiPSysMeshEmitter::FastSqrt(1.0f), 0.99831f, 1e-5f);
  EXPECT_EQ(NiPSysMeshEmitter::FastSqrt(0.0f), 0.0f);
  // A zero vector has to come back as zero; dividing by its length would give NaN.
  EXPECT_EQ(NiPSysMeshEmitter::FastUnitize(NiPoint3::ZERO), NiPoint3::ZERO);
  // The lengths 5, 0.001 and about 22361 check that the relative error stays within one percent
  // over widely different magnitudes.
  for (const NiPoint3& kVector : {NiPoint3(3, 4, 0), NiPoint3(0.001f, 0, 0), NiPoint3(1e4f, -2e4f, 5)}) {
    EXPECT_NEAR(NiPSysMeshEmitter::FastUnitize(kVector).Length(), 1.0f, 0.01f);
  }
}

// One bone at (0, 10, 0), every vertex weighted fully to it.
struct SkinnedTriangle {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spBone = new NiNode;
  NiPointer<NiTriShape> spMesh = TriangleMesh({0, 1, 2}, true);

  SkinnedTriangle() {
    // The bone has to be placed before spRoot->Update, which works out the world position the
    // skinning reads.
    spBone->SetTranslate(NiPoint3(0, 10, 0));
    spRoot->AttachChild(spBone);
    spRoot->Update(0.0f);
    auto* pkRecords = new NiSkinData::BoneRecord[1];
    // With an identity skin-to-bone transform the pose only adds the bone's offset: A goes to (0,
    // 10, 0) and C to (0, 11, 0).
    pkRecords[0].m_kSkinToBone.MakeIdentity();
    pkRecords[0].m_usVerts = 3;
    pkRecords[0].m_pkBoneVertData = new NiSkinData::VertexWeight[3];
    for (uint16_t i = 0; i < 3; ++i) pkRecords[0].m_pkBoneVertData[i] = {i, 1.0f};
    NiTransform kIdentity;
    kIdentity.MakeIdentity();
    // One entry, matching the bone count of 1 given to NiSkinData.
    NiAVObject* apkBones[1] = {spBone};
    spMesh->SetSkinInstance(new NiSkinInstance(
        new NiSkinData(1, pkRecords, kIdentity, spMesh->GetModelData()->GetVertices()), spRoot, apkBones));
  }
};

TEST(NiPSysMeshEmitter, SkinnedMeshesAreSampledInTheirPose) {
  SkinnedTriangle kSkin;
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(kSkin.spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  EXPECT_EQ(spEmitter->GetPartitionRecord(0), nullptr);
  NiPoint3 kVelocity;
  const NiPoint3 kPoint = StartState(*spEmitter, kVelocity);
  ASSERT_NE(spEmitter->GetPartitionRecord(0), nullptr) << "built on the first sample";
  // The vertex is drawn freely, so the check allows any of the three: posed y is 10 for A and B
  // and 11 for C. An unposed mesh would give 0 or 1.
  EXPECT_GE(kPoint.y, 10.0f);
  EXPECT_LE(kPoint.y, 11.0f);
  EXPECT_NEAR(kVelocity.z, 3.0f, 1e-5f);

  NiPointer<NiPSysMeshEmitter> spFaces = MeshEmitter(kSkin.spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_FACE_CENTER,
                                                     NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  const NiPoint3 kCentre = StartState(*spFaces, kVelocity);
  EXPECT_NEAR(kCentre.x, 1.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(kCentre.y, 10.0f + 1.0f / 3.0f, 1e-5f);
}

TEST(NiPSysMeshEmitter, APartitionNamingAVertexPastTheMeshGivesNoPoint) {
  SkinnedTriangle kSkin;
  NiPointer<NiPSysMeshEmitter> spEmitter =
      MeshEmitter(kSkin.spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  NiPoint3 kVelocity;
  // The first sample builds the partition; before it GetPartitionRecord returns null and there
  // would be nothing to alter.
  StartState(*spEmitter, kVelocity);
  NiSkinPartition* pkPartition = spEmitter->GetPartitionRecord(0);
  ASSERT_NE(pkPartition, nullptr);
  NiSkinPartition::Partition& kPart = pkPartition->GetPartitions()[0];
  // Every map entry is spoiled because the vertex draw is not scripted and may land on any of
  // them.
  for (uint16_t i = 0; i < kPart.m_usVertices; ++i) kPart.m_pusVertexMap[i] = 40;
  EXPECT_EQ(StartState(*spEmitter, kVelocity), NiPoint3(9, 9, 9));
  // Valid entries go back first, so the next refusal can only be due to bone 7 in a skin that has
  // a single bone.
  for (uint16_t i = 0; i < kPart.m_usVertices; ++i) kPart.m_pusVertexMap[i] = i;
  kPart.m_pusBones[0] = 7;
  EXPECT_EQ(StartState(*spEmitter, kVelocity), NiPoint3(9, 9, 9)) << "a bone past the skin's";
}

TEST(NiPSysMeshEmitter, ACloneSamplesTheClonedMeshWithItsOwnPartition) {
  SkinnedTriangle kSkin;
  NiPointer<NiNode> spScene = new NiNode;
  // The order of attachment matters: the clone is searched by position below, with the bones at 0,
  // the mesh at 1 and the particle system at 2.
  spScene->AttachChild(kSkin.spRoot);
  spScene->AttachChild(kSkin.spMesh);
  NiPointer<NiParticleSystem> spSystem = new NiParticleSystem(4, false, false, false);
  spScene->AttachChild(spSystem);
  NiPSysMeshEmitter* pkEmitter =
      MeshEmitter(kSkin.spMesh, NiPSysMeshEmitter::NI_EMIT_FROM_VERTICES, NiPSysMeshEmitter::NI_VELOCITY_USE_NORMALS);
  spSystem->AddModifier(pkEmitter);
  NiPoint3 kVelocity;
  // Gives the original a partition before cloning, so the null found in the clone shows that the
  // partition is not carried over and that the clone builds its own on its first sample.
  StartState(*pkEmitter, kVelocity);
  NiPointer<NiNode> spCopy = static_cast<NiNode*>(spScene->Clone());
  auto* pkCopySystem = static_cast<NiParticleSystem*>(spCopy->GetAt(2));
  auto* pkCopyEmitter = static_cast<NiPSysMeshEmitter*>(pkCopySystem->GetModifierAt(0));
  ASSERT_EQ(pkCopyEmitter->GetGeometryEmitterCount(), 1u);
  EXPECT_EQ(pkCopyEmitter->GetGeometryEmitter(0), spCopy->GetAt(1));
  EXPECT_EQ(pkCopyEmitter->GetPartitionRecord(0), nullptr);
  StartState(*pkCopyEmitter, kVelocity);
  EXPECT_NE(pkCopyEmitter->GetPartitionRecord(0), nullptr);
}

}  // namespace
