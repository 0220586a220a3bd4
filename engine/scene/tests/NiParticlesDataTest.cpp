// Particle data: its block in every layout, the live count and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/NiParticlesData.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::PutF32;

// A presence value: four bytes before 4.1.0.0, one byte after.
void PutPresence(vtest::Bytes& kOut, uint32_t uiVersion, bool bPresent) {
  if (uiVersion < 0x04010000) vtest::PutU32(kOut, bPresent ? 1 : 0);
  else kOut.push_back(bPresent ? 1 : 0);
}

void PutFloats(vtest::Bytes& kOut, std::initializer_list<float> kValues) {
  for (float f : kValues) PutF32(kOut, f);
}

// The geometry-data part of a block as the version lays it out: particle i
// at (i, 0, 0) when the positions are there, no normals, colours or texture
// sets, the bound (1, 0, 0) radius 1, and the static kind where the version
// stores one.
vtest::Bytes ParticlesGeometryPart(uint32_t uiVersion, uint16_t usCount, bool bPositions = true) {
  vtest::Bytes kBytes = scenetest::BaseFields(uiVersion);
  if (uiVersion >= 0x0A010072) vtest::PutU32(kBytes, 0);  // own group index
  vtest::PutU16(kBytes, usCount);
  if (uiVersion >= 0x0A000110) kBytes.insert(kBytes.end(), {0, 0});  // keep and compress flags
  PutPresence(kBytes, uiVersion, bPositions);
  for (uint16_t i = 0; bPositions && i < usCount; ++i) PutFloats(kBytes, {static_cast<float>(i), 0, 0});
  if (uiVersion >= 0x0A000002) vtest::PutU16(kBytes, 0);  // data flags
  PutPresence(kBytes, uiVersion, false);                  // normals
  PutFloats(kBytes, {1, 0, 0, 1});                        // bound
  PutPresence(kBytes, uiVersion, false);                  // colours
  if (uiVersion < 0x0A000002) vtest::PutU16(kBytes, 0);   // texture set count, then data flags
  if (uiVersion < 0x04010000) vtest::PutU32(kBytes, 0);   // no texture coordinates
  if (uiVersion >= 0x0500000A) vtest::PutU16(kBytes, 0x4000);
  if (uiVersion >= 0x0A030007) vtest::PutU32(kBytes, 0xFFFFFFFF);  // no additional data
  return kBytes;
}

vtest::Bytes JoinedParticles(vtest::Bytes kFirst, const vtest::Bytes& kSecond) {
  kFirst.insert(kFirst.end(), kSecond.begin(), kSecond.end());
  return kFirst;
}

// Loads the block into new data and checks that all of it was read.
NiPointer<NiParticlesData> LoadedParticles(uint32_t uiVersion, const vtest::Bytes& kBlock, bool bRotating = false) {
  NiPointer<NiParticlesData> spData =
      static_cast<NiParticlesData*>(bRotating ? NiParticlesData::CreateRotatingObject() : new NiParticlesData);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spData, uiVersion, kBlock, &bFailed), kBlock.size());
  EXPECT_FALSE(bFailed);
  return spData;
}

template <class T>
std::vector<T> Entries(const T* pArray, uint16_t usCount) {
  return pArray ? std::vector<T>(pArray, pArray + usCount) : std::vector<T>{};
}

std::vector<float> Xs(const NiParticlesData& kData) {
  std::vector<float> kXs;
  for (const NiPoint3& kP : Entries(kData.GetVertices(), kData.GetActiveVertexCount())) kXs.push_back(kP.x);
  return kXs;
}

// The particle part of the newest layout for three particles, two of them
// live, with radii, sizes and rotation angles.
vtest::Bytes CurrentParticlePart() {
  vtest::Bytes kBytes;
  kBytes.push_back(1);  // radii
  PutFloats(kBytes, {0.5f, 1.5f, 2.5f});
  vtest::PutU16(kBytes, 2);  // live particles
  kBytes.push_back(1);       // sizes
  PutFloats(kBytes, {4, 5, 6});
  kBytes.push_back(0);  // no rotations
  kBytes.push_back(1);  // rotation angles
  PutFloats(kBytes, {0.25f, 0.5f, 0.75f});
  kBytes.push_back(0);  // no rotation axes
  return kBytes;
}

TEST(NiParticlesDataStream, TheNewestLayoutLoadsAndSavesByteForByte) {
  const vtest::Bytes kBlock = JoinedParticles(ParticlesGeometryPart(scenetest::CURRENT, 3), CurrentParticlePart());
  NiPointer<NiParticlesData> spData = LoadedParticles(scenetest::CURRENT, kBlock);
  EXPECT_EQ(spData->GetVertexCount(), 3u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 2u);
  EXPECT_EQ(Entries(spData->GetRadii(), 3), (std::vector<float>{0.5f, 1.5f, 2.5f}));
  EXPECT_EQ(Entries(spData->GetSizes(), 3), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(spData->GetRotations(), nullptr);
  EXPECT_EQ(Entries(spData->GetRotationAngles(), 3), (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(spData->GetRotationAxes(), nullptr);
  // From 10.0.1.16 on the stored kind stands.
  EXPECT_EQ(spData->GetConsistency(), NiGeometryData::STATIC);
  EXPECT_EQ(scenetest::SaveStep(*spData), kBlock);

  NiPointer<NiObject> spBack = scenetest::RoundTrip(spData);
  ASSERT_NE(NiDynamicCast<NiParticlesData>(&*spBack), nullptr);
  EXPECT_TRUE(spBack->IsEqual(spData));
}

TEST(NiParticlesDataStream, RotationsLoseComponentsNearZeroBeforeTheyAreWritten) {
  const vtest::Bytes kGeometry = ParticlesGeometryPart(scenetest::CURRENT, 3);
  NiPointer<NiParticlesData> spData = LoadedParticles(scenetest::CURRENT, JoinedParticles(kGeometry, CurrentParticlePart()));
  auto* pkRotations = new NiQuaternion[3];
  pkRotations[0] = NiQuaternion(1.0f, 1e-8f, -5e-9f, 2e-8f);
  pkRotations[1] = NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
  pkRotations[2] = NiQuaternion(0.5f, -1e-8f, 0.5f, 0.5f);
  spData->SetRotations(pkRotations);
  const vtest::Bytes kSaved = scenetest::SaveStep(*spData);
  // Radii (presence and three floats), the live count, sizes, then the
  // rotations' presence byte: the first rotation follows.
  const size_t stFirst = kGeometry.size() + 13 + 2 + 13 + 1;
  vtest::Bytes kExpected;
  PutFloats(kExpected, {1.0f, 0.0f, 0.0f, 2e-8f});
  ASSERT_GE(kSaved.size(), stFirst + 16);
  EXPECT_EQ(vtest::Bytes(kSaved.begin() + stFirst, kSaved.begin() + stFirst + 16), kExpected);
  // The data itself holds the snapped values.
  EXPECT_EQ(spData->GetRotations()[0].x, 0.0f);
  EXPECT_EQ(spData->GetRotations()[2].x, 0.0f);
  EXPECT_EQ(spData->GetRotations()[0].z, 2e-8f);
}

TEST(NiParticlesDataStream, OldFilesHoldOneRadiusForAll) {
  vtest::Bytes kOld;  // 10.0.1.12: one radius, then the live count
  PutF32(kOld, 2.5f);
  vtest::PutU16(kOld, 3);
  kOld.push_back(0);  // no sizes
  kOld.push_back(0);  // no rotations
  NiPointer<NiParticlesData> spOld = LoadedParticles(V10_0_1_12, JoinedParticles(ParticlesGeometryPart(V10_0_1_12, 3), kOld));
  EXPECT_EQ(Entries(spOld->GetRadii(), 3), (std::vector<float>{2.5f, 2.5f, 2.5f}));
  EXPECT_EQ(Entries(spOld->GetSizes(), 3), (std::vector<float>{1, 1, 1}));
  // Files before 10.0.1.16 always count as changing every frame.
  EXPECT_EQ(spOld->GetConsistency(), NiGeometryData::VOLATILE);

  vtest::Bytes kNew;  // 10.0.1.13: a presence flag and a radius each
  kNew.push_back(1);
  PutFloats(kNew, {1, 2, 3});
  vtest::PutU16(kNew, 3);
  kNew.push_back(0);
  kNew.push_back(0);
  NiPointer<NiParticlesData> spNew = LoadedParticles(V10_0_1_13, JoinedParticles(ParticlesGeometryPart(V10_0_1_13, 3), kNew));
  EXPECT_EQ(Entries(spNew->GetRadii(), 3), (std::vector<float>{1, 2, 3}));

  vtest::Bytes kAbsent = kNew;  // without radii every radius is 1
  kAbsent.erase(kAbsent.begin() + 1, kAbsent.begin() + 13);
  kAbsent[0] = 0;
  NiPointer<NiParticlesData> spAbsent = LoadedParticles(V10_0_1_13, JoinedParticles(ParticlesGeometryPart(V10_0_1_13, 3), kAbsent));
  EXPECT_EQ(Entries(spAbsent->GetRadii(), 3), (std::vector<float>{1, 1, 1}));
}

TEST(NiParticlesDataStream, RotationsOfPlainDataAreKeptFrom10_1_0_0) {
  struct Case {
    uint32_t uiVersion;
    bool bKept;
  };
  for (Case k : {Case{V10_0_1_0, false}, Case{V10_1_0_0, true}}) {
    vtest::Bytes kPart;
    if (k.uiVersion < V10_0_1_13) {
      PutF32(kPart, 1);
    } else {
      kPart.push_back(1);
      PutFloats(kPart, {1, 1});
    }
    vtest::PutU16(kPart, 2);
    kPart.push_back(0);  // no sizes
    kPart.push_back(1);  // rotations, w x y z
    PutFloats(kPart, {0, 1, 0, 0, 0, 0, 1, 0});
    NiPointer<NiParticlesData> spData = LoadedParticles(k.uiVersion, JoinedParticles(ParticlesGeometryPart(k.uiVersion, 2), kPart));
    if (k.bKept) {
      EXPECT_EQ(Entries(spData->GetRotations(), 2),
                (std::vector<NiQuaternion>{NiQuaternion(0, 1, 0, 0), NiQuaternion(0, 0, 1, 0)}));
    } else {
      EXPECT_EQ(spData->GetRotations(), nullptr);
    }
  }
}

TEST(NiParticlesDataStream, RotatingDataOfTheOldestLayout) {
  // 4.0.0.2: a dropped word, one radius, the live count, 32-bit presence
  // words for sizes and rotations.
  vtest::Bytes kPart;
  vtest::PutU16(kPart, 0xBEEF);
  PutF32(kPart, 3.0f);
  vtest::PutU16(kPart, 2);
  vtest::PutU32(kPart, 0);  // no sizes
  vtest::PutU32(kPart, 0);  // no rotations
  NiPointer<NiParticlesData> spIdentity = LoadedParticles(V4_0_0_2, JoinedParticles(ParticlesGeometryPart(V4_0_0_2, 2), kPart), true);
  EXPECT_TRUE(spIdentity->IsRotatingData());
  EXPECT_EQ(Entries(spIdentity->GetRotations(), 2), (std::vector<NiQuaternion>(2, NiQuaternion(1, 0, 0, 0))));
  EXPECT_EQ(Entries(spIdentity->GetRadii(), 2), (std::vector<float>{3, 3}));
  EXPECT_EQ(spIdentity->GetActiveVertexCount(), 2u);

  kPart.resize(kPart.size() - 4);
  vtest::PutU32(kPart, 7);  // any non-zero word means present
  PutFloats(kPart, {0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 1});
  NiPointer<NiParticlesData> spStored = LoadedParticles(V4_0_0_2, JoinedParticles(ParticlesGeometryPart(V4_0_0_2, 2), kPart), true);
  EXPECT_EQ(Entries(spStored->GetRotations(), 2),
            (std::vector<NiQuaternion>{NiQuaternion(0.5f, 0.5f, 0.5f, 0.5f), NiQuaternion(0, 0, 0, 1)}));

  // Saved, it takes the newest layout, which plain data reads back whole.
  vtest::Bytes kSaved = scenetest::SaveStep(*spStored);
  NiPointer<NiParticlesData> spBack = LoadedParticles(scenetest::CURRENT, kSaved);
  EXPECT_FALSE(spBack->IsRotatingData());
  EXPECT_TRUE(spBack->IsEqual(spStored));
  EXPECT_EQ(Entries(spBack->GetRotations(), 2), Entries(spStored->GetRotations(), 2));
}

TEST(NiParticlesDataStream, MalformedBlocksAreRefused) {
  struct Case {
    const char* pcWhat;
    vtest::Bytes kBlock;
  };
  vtest::Bytes kTooManyLive = ParticlesGeometryPart(scenetest::CURRENT, 2);
  kTooManyLive.push_back(0);
  vtest::PutU16(kTooManyLive, 3);
  kTooManyLive.insert(kTooManyLive.end(), {0, 0, 0, 0});

  // 60000 particles without positions: the radii cannot be in the file.
  vtest::Bytes kHugeRadii = ParticlesGeometryPart(scenetest::CURRENT, 60000, false);
  kHugeRadii.push_back(1);
  PutFloats(kHugeRadii, {1, 2});

  vtest::Bytes kShortSizes = ParticlesGeometryPart(scenetest::CURRENT, 2);
  kShortSizes.push_back(0);
  vtest::PutU16(kShortSizes, 2);
  kShortSizes.push_back(1);
  PutF32(kShortSizes, 1);

  vtest::Bytes kShortAxes = JoinedParticles(ParticlesGeometryPart(scenetest::CURRENT, 3), CurrentParticlePart());
  kShortAxes.back() = 1;
  PutFloats(kShortAxes, {0, 0, 1});

  for (const Case& k : {Case{"live count above the particle count", kTooManyLive}, Case{"radii", kHugeRadii},
                        Case{"sizes", kShortSizes}, Case{"rotation axes", kShortAxes}}) {
    NiPointer<NiParticlesData> spData = new NiParticlesData;
    bool bFailed = false;
    scenetest::LoadSteps(*spData, scenetest::CURRENT, k.kBlock, &bFailed);
    EXPECT_TRUE(bFailed) << k.pcWhat;
    EXPECT_LE(spData->GetActiveVertexCount(), spData->GetVertexCount()) << k.pcWhat;
  }
}

TEST(NiParticlesDataStream, EveryNameCreatesParticleData) {
  for (const char* pcName : {"NiParticlesData", "NiAutoNormalParticlesData", "NiRotatingParticlesData"}) {
    NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName(pcName);
    auto* pkData = NiDynamicCast<NiParticlesData>(&*spObject);
    ASSERT_NE(pkData, nullptr) << pcName;
    EXPECT_EQ(pkData->IsRotatingData(), std::string(pcName) == "NiRotatingParticlesData");
    EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::VOLATILE);
  }
}

// Three particles at x = 0, 1, 2 with every per-particle array; entry i of
// each holds values made from i.
NiPointer<NiParticlesData> Full() {
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0)};
  auto* pkColors = new NiColorA[3]{NiColorA(0, 0, 0, 1), NiColorA(1, 0, 0, 1), NiColorA(2, 0, 0, 1)};
  auto* pkRotations = new NiQuaternion[3]{NiQuaternion(1, 0, 0, 0), NiQuaternion(0, 1, 0, 0), NiQuaternion(0, 0, 1, 0)};
  auto* pfAngles = new float[3]{10, 11, 12};
  auto* pkAxes = new NiPoint3[3]{NiPoint3(0, 0, 10), NiPoint3(0, 0, 11), NiPoint3(0, 0, 12)};
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(2, 0, 0)};
  NiPointer<NiParticlesData> spData =
      new NiParticlesData(3, pkPositions, pkNormals, pkColors, pkRotations, pfAngles, pkAxes);
  spData->SetRadii(new float[3]{20, 21, 22});
  spData->SetSizes(new float[3]{30, 31, 32});
  return spData;
}

TEST(NiParticlesData, NewDataHasUnitRadiiAndSizesAndTheBoundOfItsParticles) {
  NiPointer<NiParticlesData> spData =
      new NiParticlesData(2, new NiPoint3[2]{NiPoint3(0, 0, 0), NiPoint3(4, 0, 0)}, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
  EXPECT_EQ(Entries(spData->GetRadii(), 2), (std::vector<float>{1, 1}));
  EXPECT_EQ(Entries(spData->GetSizes(), 2), (std::vector<float>{1, 1}));
  EXPECT_EQ(spData->GetActiveVertexCount(), 2u);
  EXPECT_EQ(spData->GetConsistency(), NiGeometryData::VOLATILE);
  EXPECT_EQ(spData->GetTextureSets(), 0u);
  EXPECT_EQ(spData->GetBound().m_kCenter, NiPoint3(2, 0, 0));
  EXPECT_EQ(spData->GetBound().m_fRadius, 2.0f);
  // Clones share their data.
  EXPECT_EQ(spData->Clone(), spData);
}

TEST(NiParticlesData, TheLiveCountStaysWithinTheParticles) {
  NiPointer<NiParticlesData> spData = Full();
  spData->SetActiveVertexCount(2);
  EXPECT_EQ(spData->GetActiveVertexCount(), 2u);
  static_cast<NiGeometryData*>(spData)->SetActiveVertexCount(9);
  EXPECT_EQ(spData->GetActiveVertexCount(), 3u);
}

TEST(NiParticlesData, RemovingAParticleMovesTheLastLiveOneIntoItsSlot) {
  NiPointer<NiParticlesData> spData = Full();
  spData->RemoveParticle(0);
  EXPECT_EQ(spData->GetActiveVertexCount(), 2u);
  EXPECT_EQ(Xs(*spData), (std::vector<float>{2, 1}));
  EXPECT_EQ(spData->GetNormals()[0], NiPoint3(1, 0, 0));
  EXPECT_EQ(spData->GetColors()[0], NiColorA(2, 0, 0, 1));
  EXPECT_EQ(spData->GetRadii()[0], 22.0f);
  EXPECT_EQ(spData->GetSizes()[0], 32.0f);
  EXPECT_EQ(spData->GetRotations()[0], NiQuaternion(0, 0, 1, 0));
  EXPECT_EQ(spData->GetRotationAngles()[0], 12.0f);
  EXPECT_EQ(spData->GetRotationAxes()[0], NiPoint3(0, 0, 12));

  // The last live slot only lowers the count.
  spData->RemoveParticle(1);
  EXPECT_EQ(spData->GetActiveVertexCount(), 1u);
  EXPECT_EQ(spData->GetRadii()[1], 21.0f);
  // Slots that are not live are left alone, as is an empty set.
  spData->RemoveParticle(1);
  spData->RemoveParticle(2);
  EXPECT_EQ(spData->GetActiveVertexCount(), 1u);
  EXPECT_EQ(Xs(*spData), (std::vector<float>{2}));
  spData->RemoveParticle(0);
  spData->RemoveParticle(0);
  EXPECT_EQ(spData->GetActiveVertexCount(), 0u);

  // Data with positions alone.
  NiPointer<NiParticlesData> spBare = new NiParticlesData(
      2, new NiPoint3[2]{NiPoint3(5, 0, 0), NiPoint3(6, 0, 0)}, nullptr, nullptr, nullptr, nullptr, nullptr);
  spBare->RemoveParticle(0);
  EXPECT_EQ(Xs(*spBare), (std::vector<float>{6}));
}

TEST(NiParticlesData, EqualityLooksAtTheLiveParticlesAndEveryRadius) {
  NiPointer<NiParticlesData> spA = Full(), spB = Full();
  EXPECT_TRUE(spA->IsEqual(spB));
  spA->SetActiveVertexCount(2);
  spB->SetActiveVertexCount(2);
  // Entries past the live ones count for the radii only.
  spB->GetSizes()[2] = -1;
  spB->GetRotations()[2] = NiQuaternion(0, 0, 0, 1);
  spB->GetRotationAngles()[2] = -1;
  spB->GetRotationAxes()[2] = NiPoint3(1, 1, 1);
  EXPECT_TRUE(spA->IsEqual(spB));
  spB->GetRadii()[2] = -1;
  EXPECT_FALSE(spA->IsEqual(spB));

  NiPointer<NiParticlesData> spC = Full();
  spC->SetRotationAngles(nullptr);
  EXPECT_FALSE(Full()->IsEqual(spC));
  EXPECT_FALSE(spC->IsEqual(Full()));

  NiPointer<NiParticlesData> spNaN = Full();
  spNaN->GetSizes()[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(spNaN->IsEqual(spNaN));
}

TEST(NiParticlesData, DebugLinesNameEveryArray) {
  NiPointer<NiParticlesData> spData = Full();
  spData->SetRotationAxes(nullptr);
  std::vector<std::string> kLines = scenetest::DebugLines(*spData);
  ASSERT_GE(kLines.size(), 6u);
  std::vector<std::string> kTail(kLines.end() - 6, kLines.end());
  EXPECT_EQ(kTail[0], "--- NiParticlesData ---");
  const char* apcNames[] = {"m_pfRadii = ", "m_pfSizes = ", "m_pkRotations = ", "m_pfRotationAngles = ",
                            "m_pkRotationAxes = "};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kTail[i + 1].rfind(apcNames[i], 0), 0u) << kTail[i + 1];
  EXPECT_NE(kTail[4], kTail[5]);
}

}  // namespace
