// Models converted from the package's free art: the humanoid the build put
// in the run folder, read back with the engine's readers (its nodes, its
// skin, its sequences by id and their lengths), standing upright and facing
// the camera in the south when skinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/animation/NiPosKey.h"
#include "engine/animation/NiRotKey.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/animation/NiTransformData.h"
#include "testing/TempDir.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoModel.h"
#include "tools/demodata/DemoScene.h"

namespace demodata {
namespace {

// A hand-made model in the package's format (B3D: chunks of a four-letter
// tag and a 32-bit length, little-endian): the node "root" holding a strip
// of two triangles over four vertices, x 0 to 1 and y 0 to 2, facing -z,
// and two bones: "low" at the origin weighing the vertices 0 and 1, and
// below it "high" at (0, 1, 0) weighing 2 and 3, with two position keys at
// the frames 1 and 2: (0, 1, 0), then (0, 2, 0).
std::string TwoBoneModel() {
  const auto word = [](uint32_t value) {
    return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
  };
  const auto floats = [&word](std::initializer_list<float> values) {
    std::string bytes;
    for (float value : values) {
      uint32_t bits = 0;
      std::memcpy(&bits, &value, 4);
      bytes += word(bits);
    }
    return bytes;
  };
  const auto chunk = [&word](const char* tag, const std::string& body) {
    return std::string(tag, 4) + word(static_cast<uint32_t>(body.size())) + body;
  };
  // A node: its name, place, scale and turn (w x y z), then its chunks.
  const auto node = [&](const char* name, float y, const std::string& body) {
    return chunk("NODE", std::string(name) + '\0' + floats({0, y, 0, 1, 1, 1, 1, 0, 0, 0}) + body);
  };
  // Flags 1 (normals), one set of two texture coordinates: x y z, normal, u v.
  const std::string vertices = word(1) + word(1) + word(2) + floats({0, 0, 0, 0, 0, -1, 0, 1}) +
                               floats({1, 0, 0, 0, 0, -1, 1, 1}) + floats({0, 2, 0, 0, 0, -1, 0, 0}) +
                               floats({1, 2, 0, 0, 0, -1, 1, 0});
  const std::string mesh = chunk("MESH", word(0xFFFFFFFF) + chunk("VRTS", vertices) +
                                             chunk("TRIS", word(0xFFFFFFFF) + word(0) + word(2) + word(1) +
                                                               word(1) + word(2) + word(3)));
  // Keys of the place alone (flags 1): frame, x y z.
  const std::string keys = chunk("KEYS", word(1) + word(1) + floats({0, 1, 0}) + word(2) + floats({0, 2, 0}));
  const std::string high = node("high", 1, chunk("BONE", word(2) + floats({1}) + word(3) + floats({1})) + keys);
  const std::string low = node("low", 0, chunk("BONE", word(0) + floats({1}) + word(1) + floats({1})) + high);
  const std::string animation = chunk("ANIM", word(0) + word(2) + floats({30}));
  return chunk("BB3D", word(1) + node("root", 0, mesh + animation + low));
}

// The model's source: stood up (a quarter turn about x) and doubled, its
// frames at 30 a second from the tick 1, a sequence of its keys, a recoil
// and a fall of the bone "high".
constexpr const char* kTwoBoneSource =
    "from m/two.b3d\n"
    "root two\n"
    "skin strip\n"
    "turn 1 0 0 90\n"
    "scale 2\n"
    "node feet\n"
    "animation two.kfm\n"
    "frames 30 1\n"
    "sequence 1000001 idle two_idle.kf frames 0 1\n"
    "sequence 1000004 hit two_hit.kf recoil high 30 0.5 once\n"
    "sequence 1000005 die two_die.kf fall high 90 0.8 0.25\n";

class DemoModelConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_kPackage / "m");
    vtest::WriteFile(m_kPackage / "m/two.b3d", TwoBoneModel());
    built = BuildDemoModel("data/two.nif.model", kTwoBoneSource, m_kPackage.Path(), files, faults);
  }
  std::string Written(const std::string& name, const Bytes& bytes) const {
    vtest::WriteFile(m_kPackage / name, std::string(bytes.begin(), bytes.end()));
    return m_kPackage / name;
  }
  NiPointer<NiControllerSequence> Sequence(const std::string& name) const {
    for (const auto& [file, bytes] : files.animation.sequences) {
      if (file == name) return NiControllerSequence::LoadFromKF(Written(file, bytes).c_str(), 0);
    }
    return nullptr;
  }

  DemoModelFiles files;
  DemoFaults faults;
  bool built = false;

 private:
  vtest::TempDir m_kPackage;
};

// The reader turns the file's left-handed frame right-handed (z and the
// normals' z negated, each triangle's corners reversed) and keeps each
// triangle's corners apart: the two triangles (0 2 1) and (1 2 3) become
// six vertices, the first three (0, 0, 0), (0, 2, 0), (1, 0, 0); the
// texture coordinates stay as the file has them, v down the image. The
// scene's root "two" holds the file's node "root", turned and doubled, and
// the node "feet"; the strip hangs on "root", skinned over "low" (the
// vertices 0, 2 and 3: the file's 0 and 1) and "high" (1, 4, 5) at (0, 1,
// 0), whose skin-to-bone moves by (0, -1, 0).
TEST_F(DemoModelConversion, TheSceneHoldsTheNodesTheStripAndItsSkin) {
  ASSERT_TRUE(built) << (faults.Empty() ? "" : faults.All().front());
  NiNIFStream stream;
  ASSERT_TRUE(stream.Load(files.scene.data(), static_cast<uint32_t>(files.scene.size())));
  ASSERT_EQ(stream.GetObjectCount(), 1u);
  NiPointer<NiNode> two = NiDynamicCast<NiNode>(stream.GetObjectAt(0));
  ASSERT_NE(two, nullptr);
  EXPECT_STREQ(static_cast<const char*>(two->GetName()), "two");
  ASSERT_EQ(two->GetChildCount(), 2u);
  auto* root = NiDynamicCast<NiNode>(two->GetAt(0));
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(static_cast<const char*>(root->GetName()), "root");
  EXPECT_STREQ(static_cast<const char*>(two->GetAt(1)->GetName()), "feet");
  EXPECT_EQ(root->GetScale(), 2.0f);
  const float standUp[4] = {1.0f, 0.0f, 0.0f, 90.0f};
  const NiMatrix3 turned = DemoTurn(standUp);
  for (uint32_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(root->GetRotate().GetEntry(i / 3, i % 3), turned.GetEntry(i / 3, i % 3), 1e-6f);
  }

  auto* strip = NiDynamicCast<NiTriShape>(root->FindByName("strip"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetParent(), root);
  auto* data = static_cast<NiTriShapeData*>(strip->GetModelData());
  ASSERT_EQ(data->GetVertexCount(), 6u);
  ASSERT_EQ(data->GetTriangleCount(), 2u);
  const NiPoint3 places[] = {{0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}};
  const NiPoint2 uvs[] = {{0, 1}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {1, 0}};
  for (uint32_t v = 0; v < 6; ++v) {
    EXPECT_EQ(data->GetVertices()[v], places[v]) << v;
    EXPECT_EQ(data->GetNormals()[v], NiPoint3(0, 0, 1)) << v;
    EXPECT_EQ(data->GetTextures()[v].x, uvs[v].x) << v;
    EXPECT_EQ(data->GetTextures()[v].y, uvs[v].y) << v;
  }
  const uint16_t corners[] = {2, 1, 0, 5, 4, 3};
  for (uint32_t c = 0; c < 6; ++c) EXPECT_EQ(data->GetTriList()[c], corners[c]) << c;

  NiSkinInstance* skin = strip->GetSkinInstance();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->GetRootParent(), root);
  ASSERT_EQ(skin->GetBoneCount(), 2u);
  EXPECT_EQ(skin->GetBones()[0], root->FindByName("low"));
  EXPECT_EQ(skin->GetBones()[1], root->FindByName("high"));
  EXPECT_EQ(skin->GetBones()[1]->GetTranslate(), NiPoint3(0, 1, 0));
  const uint16_t weighed[2][3] = {{0, 2, 3}, {1, 4, 5}};
  for (uint32_t b = 0; b < 2; ++b) {
    const NiSkinData::BoneRecord& record = skin->GetSkinData()->GetBoneData()[b];
    ASSERT_EQ(record.m_usVerts, 3u);
    for (uint32_t w = 0; w < 3; ++w) {
      EXPECT_EQ(record.m_pkBoneVertData[w].m_usVert, weighed[b][w]);
      EXPECT_EQ(record.m_pkBoneVertData[w].m_fWeight, 1.0f);
    }
    EXPECT_EQ(record.m_kSkinToBone.m_Translate, NiPoint3(0, b == 0 ? 0.0f : -1.0f, 0)) << b;
    EXPECT_EQ(record.m_kSkinToBone.m_fScale, 1.0f);
  }
}

// The scene file's bytes, as the scene format lays them out: its header
// line, version 20.2.0.8, little-endian, user version 0 and its 11
// objects, numbered as the writer registers them, each one first and then
// what it holds, depth first: "two", "root", root's bone "low" and its
// "high", then the strip with its material, its data, its skin, the
// skin's data and its partition, and "feet" last. The class table names each class where it
// first appears; then the block sizes: a node's name, extra data count,
// controller link (12), flags (2), place, turn and scale (52), property
// count with its links and collision link (8 + 4 a property), child and
// effect counts with the child links (8 + 4 a child): 82 + 4 a child; the
// strip 78 with its material, then its data and skin links, material count,
// active material and default flag (17): 95; the material's name, extra
// data and controller, four colours, gloss and alpha: 68; the data's
// group, vertex count, keep, compress and vertex flags (9), 6 places (72),
// data flags and normal flag (3), 6 normals (72), bound (16), colour flag
// (1), 6 texture places (48), consistency and additional data (6), the
// triangle count (2), point count, triangle flag, 2 triangles and the
// match groups (19): 248; the skin's data, partition and root links, bone
// count and 2 bone links: 24; the skin data's transform (52), bone count
// and weight flag (5) and per bone a transform, a bound, a vertex count and
// 3 weighted vertices (88): 233; the partition's count (4), its five
// counts (10), 4 bones (8), the flagged vertex map (13), weights (97) and
// indices (13) and the palette flag (1): 146. The string table holds the 6 names in the
// order they were registered; no groups. "feet" is a node at rest with
// none of those; the footer names "two", object 0, alone.
TEST_F(DemoModelConversion, TheSceneFileIsLaidOutAsItsFormatSays) {
  ASSERT_TRUE(built) << (faults.Empty() ? "" : faults.All().front());
  Bytes expected;
  const auto bytes = [&expected](std::initializer_list<uint8_t> values) {
    expected.insert(expected.end(), values.begin(), values.end());
  };
  const auto word = [&bytes](uint32_t value) {
    bytes({uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)});
  };
  const auto half = [&bytes](uint16_t value) { bytes({uint8_t(value), uint8_t(value >> 8)}); };
  const auto text = [&](const std::string& value, bool sized) {
    if (sized) word(static_cast<uint32_t>(value.size()));
    expected.insert(expected.end(), value.begin(), value.end());
  };
  text("Deduduru File Format, Version 20.2.0.8\n", false);
  bytes({0x08, 0x00, 0x02, 0x14, 0x01});
  word(0);
  word(11);
  half(7);
  for (const char* name : {"NiNode", "NiTriShape", "NiMaterialProperty", "NiTriShapeData", "NiSkinInstance",
                           "NiSkinData", "NiSkinPartition"}) {
    text(name, true);
  }
  for (uint16_t index : {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0}) half(index);
  for (uint32_t size : {90, 90, 86, 82, 95, 68, 248, 24, 233, 146, 82}) word(size);
  word(6);
  word(5);
  for (const char* name : {"two", "root", "low", "high", "strip", "feet"}) text(name, true);
  word(0);
  ASSERT_GE(files.scene.size(), expected.size() + 90 + 90 + 86 + 82 + 95 + 68 + 248 + 24 + 233 + 146 + 82 + 8);
  EXPECT_EQ(Bytes(files.scene.begin(), files.scene.begin() + expected.size()), expected);

  // The skin's partition link (object 9), after its data's (8).
  const size_t skinAt = expected.size() + 90 + 90 + 86 + 82 + 95 + 68 + 248;
  expected.clear();
  word(8);
  word(9);
  EXPECT_EQ(Bytes(files.scene.begin() + skinAt, files.scene.begin() + skinAt + 8), expected);

  // The partition: both triangles (2 1 0) and (5 4 3) touch "low" and
  // "high" alone, so one partition holds them, its bones the skin's 0 and 1
  // and bone 0 twice more to fill the device's 4; 6 vertices, 2 triangles,
  // no strips, 4 weights a vertex. Its vertices in the order the triangles
  // first name them (2 1 0 5 4 3), each weighing its one bone whole; no
  // palette, each weight belonging to the bone of its place.
  const size_t partitionAt = skinAt + 24 + 233;
  expected.clear();
  word(1);
  for (uint16_t count : {6, 2, 4, 0, 4}) half(count);
  for (uint16_t bone : {0, 1, 0, 0}) half(bone);
  bytes({1});
  for (uint16_t vertex : {2, 1, 0, 5, 4, 3}) half(vertex);
  bytes({1});
  for (int bone : {0, 1, 0, 1, 1, 0}) {
    for (int slot = 0; slot < 4; ++slot) word(slot == bone ? 0x3F800000u : 0u);
  }
  bytes({1});
  for (uint16_t corner : {0, 1, 2, 3, 4, 5}) half(corner);
  bytes({0});
  ASSERT_EQ(expected.size(), 146u);
  EXPECT_EQ(Bytes(files.scene.begin() + partitionAt, files.scene.begin() + partitionAt + 146), expected);

  // "feet": its name (string 5), no extra data, no controller, the flags
  // a new object has (0x0010), at the origin unturned at scale 1, no
  // property, no collision, no child, no effect; then the footer.
  const size_t feetAt = partitionAt + 146;
  expected.clear();
  word(5);
  word(0);
  word(0xFFFFFFFF);
  half(0x0010);
  for (uint32_t bits : {0u, 0u, 0u}) word(bits);
  for (uint32_t bits : {0x3F800000u, 0u, 0u, 0u, 0x3F800000u, 0u, 0u, 0u, 0x3F800000u}) word(bits);
  word(0x3F800000);
  word(0);
  word(0xFFFFFFFF);
  word(0);
  word(0);
  word(1);
  word(0);
  EXPECT_EQ(Bytes(files.scene.begin() + feetAt, files.scene.end()), expected);
}

struct TwoBoneKeys {
  const char* file;
  uint32_t id;
  float length;
  NiControllerSequence::CycleType cycle;
  std::vector<std::pair<float, NiPoint3>> places;
  std::vector<std::pair<float, float>> turns;  // time, degrees about x
};

// The sequences of "high": its keys from frame 0 to 1 (ticks 1 and 2) at 0
// and 1/30 s; the recoil from its pose at frame 0 ((0, 1, 0), unturned)
// turned 30 degrees half-way through its 0.5 s and back, once; the fall turned a
// quarter and down to 0.25 in 0.8 s, where it stays.
TEST_F(DemoModelConversion, TheSequencesKeyTheBoneAsTheFileAndTheSourceSay) {
  ASSERT_TRUE(built) << (faults.Empty() ? "" : faults.All().front());
  const NiPoint3 up(0, 1, 0);
  const TwoBoneKeys cases[] = {
      {"two_idle.kf", 1000001, 1.0f / 30.0f, NiControllerSequence::LOOP, {{0.0f, up}, {1.0f / 30.0f, {0, 2, 0}}}, {}},
      {"two_hit.kf", 1000004, 0.5f, NiControllerSequence::CLAMP, {{0.0f, up}, {0.5f, up}},
       {{0.0f, 0.0f}, {0.25f, 30.0f}, {0.5f, 0.0f}}},
      {"two_die.kf", 1000005, 0.8f, NiControllerSequence::CLAMP, {{0.0f, up}, {0.8f, {0, 0.25f, 0}}},
       {{0.0f, 0.0f}, {0.8f, 90.0f}}}};
  EXPECT_EQ(files.animationName, "two.kfm");
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  ASSERT_EQ(tool->LoadFile(Written("two.kfm", files.animation.animation).c_str()), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelPath()), "two.nif");
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelRoot()), "two");
  ASSERT_EQ(files.animation.sequences.size(), 3u);
  for (const TwoBoneKeys& entry : cases) {
    ASSERT_NE(tool->GetSequence(entry.id), nullptr) << entry.id;
    EXPECT_STREQ(static_cast<const char*>(tool->GetSequence(entry.id)->m_kFilename), entry.file);
    SCOPED_TRACE(entry.file);
    NiPointer<NiControllerSequence> sequence = Sequence(entry.file);
    ASSERT_NE(sequence, nullptr);
    EXPECT_NEAR(sequence->GetEndKeyTime(), entry.length, 1e-6f);
    EXPECT_EQ(sequence->GetCycleType(), entry.cycle);
    ASSERT_EQ(sequence->GetInterpolatorCount(), 1u);
    EXPECT_STREQ(static_cast<const char*>(sequence->GetTag(0).m_kObjectName), "high");
    NiInterpolator* first = sequence->GetItem(0).m_spInterpolator;
    auto* interpolator = NiDynamicCast<NiTransformInterpolator>(first);
    ASSERT_NE(interpolator, nullptr);
    const NiTransformData& data = *interpolator->GetTransformData();
    ASSERT_EQ(data.GetPosKeys().GetNumKeys(), entry.places.size());
    for (uint32_t k = 0; k < entry.places.size(); ++k) {
      EXPECT_NEAR(data.GetPosKeys().GetKeyAt(k)->m_fTime, entry.places[k].first, 1e-6f) << k;
      EXPECT_EQ(NiPosKey::ValueOf(data.GetPosKeys().GetKeyAt(k)), entry.places[k].second) << k;
    }
    ASSERT_EQ(data.GetRotKeys().GetNumKeys(), entry.turns.size());
    for (uint32_t k = 0; k < entry.turns.size(); ++k) {
      EXPECT_NEAR(data.GetRotKeys().GetKeyAt(k)->m_fTime, entry.turns[k].first, 1e-6f) << k;
      const float turn[4] = {1.0f, 0.0f, 0.0f, entry.turns[k].second};
      NiMatrix3 expected = DemoTurn(turn), keyed;
      NiRotKey::ValueOf(data.GetRotKeys().GetKeyAt(k)).ToRotation(keyed);
      for (uint32_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(keyed.GetEntry(i / 3, i % 3), expected.GetEntry(i / 3, i % 3), 1e-5f);
      }
    }
  }
}

// A file of the package that is not installed stops the build with its
// name and the package's.
TEST(DemoModelTest, AMissingPackageFileNamesThePackage) {
  vtest::TempDir empty;
  DemoModelFiles files;
  DemoFaults faults;
  EXPECT_FALSE(BuildDemoModel("data/two.nif.model", kTwoBoneSource, empty.Path(), files, faults));
  ASSERT_EQ(faults.All().size(), 1u);
  EXPECT_NE(faults.All()[0].find("data/two.nif.model"), std::string::npos) << faults.All()[0];
  EXPECT_NE(faults.All()[0].find("m/two.b3d is not in " + empty.Path()), std::string::npos) << faults.All()[0];
  EXPECT_NE(faults.All()[0].find("minetest-data"), std::string::npos) << faults.All()[0];
}

const std::string kFighterFolder = VAELORN_RUN_DIR "/Data/1_Cha/Fighter/";

NiPointer<NiNode> LoadedFighter(NiNIFStream& stream, const char* file = "fighter.nif") {
  if (!stream.Load((kFighterFolder + file).c_str()) || stream.GetObjectCount() != 1) return nullptr;
  return NiDynamicCast<NiNode>(stream.GetObjectAt(0));
}

// The skin's texels, kept in the scene file; null when there are none.
const NiPixelData* FighterSkin(NiNode& fighter) {
  auto* shape = NiDynamicCast<NiTriShape>(fighter.FindByName("fighter_skin"));
  if (shape == nullptr) return nullptr;
  for (NiTListIterator at = shape->GetPropertyList().GetHeadPos(); at; at = shape->GetPropertyList().GetNextPos(at)) {
    auto* texturing = NiDynamicCast<NiTexturingProperty>(static_cast<NiProperty*>(shape->GetPropertyList().Get(at)));
    auto* texture = texturing != nullptr ? NiDynamicCast<NiSourceTexture>(texturing->GetBaseTexture()) : nullptr;
    if (texture != nullptr) return texture->GetSourcePixelData();
  }
  return nullptr;
}

struct SkinTexelCase {
  const char* file;
  uint32_t x, y;
  uint8_t blue, green, red, alpha;
};

// character.png's texels (24, 25), the shirt's (83, 182, 43), and (10, 12),
// the left eye's (54, 54, 235); the other player's skin takes them times
// its tint (1, 0.5, 0.4): (83, 91, 17) and (54, 27, 94). The texels are
// blue, green, red, alpha in memory.
TEST(DemoModelTest, BothLooksKeepTheirSkinsTexels) {
  const SkinTexelCase cases[] = {{"fighter.nif", 24, 25, 43, 182, 83, 255},
                                 {"fighter.nif", 10, 12, 235, 54, 54, 255},
                                 {"fighter_red.nif", 24, 25, 17, 91, 83, 255},
                                 {"fighter_red.nif", 10, 12, 94, 27, 54, 255}};
  for (const SkinTexelCase& entry : cases) {
    SCOPED_TRACE(::testing::Message() << entry.file << " " << entry.x << "," << entry.y);
    NiNIFStream stream;
    NiPointer<NiNode> fighter = LoadedFighter(stream, entry.file);
    ASSERT_NE(fighter, nullptr);
    const NiPixelData* skin = FighterSkin(*fighter);
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->GetWidth(), 64u);
    ASSERT_EQ(skin->GetHeight(), 32u);
    const uint8_t* texel = skin->GetPixels() + 4 * (entry.y * 64 + entry.x);
    EXPECT_EQ(texel[0], entry.blue);
    EXPECT_EQ(texel[1], entry.green);
    EXPECT_EQ(texel[2], entry.red);
    EXPECT_EQ(texel[3], entry.alpha);
  }
}

// The humanoid of player_api: its top node and six bones, 252 vertices in
// 84 triangles of their own, each vertex weighted to one bone, its 64 x 32
// skin kept in the file, and the node its overhead displays hang on.
TEST(DemoModelTest, TheHumanoidKeepsItsBonesAndItsSkin) {
  NiNIFStream stream;
  NiPointer<NiNode> fighter = LoadedFighter(stream);
  ASSERT_NE(fighter, nullptr);
  EXPECT_STREQ(static_cast<const char*>(fighter->GetName()), "fighter");
  auto* body = NiDynamicCast<NiTriShape>(fighter->FindByName("fighter_skin"));
  ASSERT_NE(body, nullptr);
  ASSERT_NE(fighter->FindByName("char_root"), nullptr);
  // The overhead displays hang 10 above its head, 90 up.
  NiAVObject* star = fighter->FindByName("p_ef_star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->GetParent(), static_cast<NiNode*>(fighter));
  EXPECT_EQ(star->GetTranslate(), NiPoint3(0.0f, 0.0f, 100.0f));
  EXPECT_EQ(body->GetModelData()->GetVertexCount(), 252u);
  EXPECT_EQ(static_cast<NiTriShapeData*>(body->GetModelData())->GetTriangleCount(), 84u);
  NiSkinInstance* skin = body->GetSkinInstance();
  ASSERT_NE(skin, nullptr);
  const char* const bones[] = {"Body", "Head", "Arm_Left", "Arm_Right", "Leg_Right", "Leg_Left"};
  ASSERT_EQ(skin->GetBoneCount(), 6u);
  std::vector<int> weights(252, 0);
  for (uint32_t b = 0; b < 6; ++b) {
    EXPECT_EQ(skin->GetBones()[b], fighter->FindByName(bones[b])) << bones[b];
    const NiSkinData::BoneRecord& record = skin->GetSkinData()->GetBoneData()[b];
    for (uint16_t w = 0; w < record.m_usVerts; ++w) {
      ++weights[record.m_pkBoneVertData[w].m_usVert];
      EXPECT_EQ(record.m_pkBoneVertData[w].m_fWeight, 1.0f);
    }
  }
  EXPECT_EQ(std::count(weights.begin(), weights.end(), 1), 252);
  EXPECT_EQ(skin->GetRootParent(), fighter->FindByName("Player"));
}

// Skinned in the pose the file binds it in, the humanoid stands on its
// origin 90 tall (17 units at 5.3), about 44.5 wide (8.4 units) and 24.4
// deep (4.6), its face (the bone Head's vertices nearest the front) toward
// -y.
TEST(DemoModelTest, TheSkinnedHumanoidStandsUprightFacingSouth) {
  NiNIFStream stream;
  NiPointer<NiNode> fighter = LoadedFighter(stream);
  ASSERT_NE(fighter, nullptr);
  fighter->Update(0.0f);
  auto* body = NiDynamicCast<NiTriShape>(fighter->FindByName("fighter_skin"));
  ASSERT_NE(body, nullptr);
  NiGeometryData* data = body->GetModelData();
  std::vector<NiPoint3> skinned(data->GetVertexCount()), normals(data->GetVertexCount());
  body->GetSkinInstance()->Deform(data->GetVertices(), data->GetNormals(), data->GetVertexCount(), skinned.data(),
                                  normals.data(), nullptr, nullptr, sizeof(NiPoint3));
  NiPoint3 low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
  for (const NiPoint3& vertex : skinned) {
    const NiPoint3 world = body->GetWorldTransform() * vertex;
    low = NiPoint3(std::min(low.x, world.x), std::min(low.y, world.y), std::min(low.z, world.z));
    high = NiPoint3(std::max(high.x, world.x), std::max(high.y, world.y), std::max(high.z, world.z));
  }
  EXPECT_NEAR(low.z, 0.0f, 0.01f);
  EXPECT_NEAR(high.z, 90.1f, 0.01f);
  EXPECT_NEAR(high.x - low.x, 44.52f, 0.01f);
  EXPECT_NEAR(high.y - low.y, 24.38f, 0.01f);
  EXPECT_NEAR(high.x + low.x, 0.0f, 0.01f);
  // The face: the skin's texels 8 to 16 across and down, its two triangles
  // facing -y on the inner head 4.2 units deep (y = -2.1 x 5.3).
  const NiSkinData::BoneRecord& head = body->GetSkinInstance()->GetSkinData()->GetBoneData()[1];
  int faceCorners = 0;
  for (uint16_t w = 0; w < head.m_usVerts; ++w) {
    const uint16_t vertex = head.m_pkBoneVertData[w].m_usVert;
    const NiPoint2& uv = data->GetTextures()[vertex];
    const NiPoint3 facing = body->GetWorldTransform().m_Rotate * normals[vertex];
    if (uv.x < 0.125f || uv.x > 0.25f || uv.y < 0.25f || uv.y > 0.5f || facing.y > -0.999f) continue;
    ++faceCorners;
    EXPECT_NEAR((body->GetWorldTransform() * skinned[vertex]).y, -11.13f, 0.01f);
  }
  EXPECT_EQ(faceCorners, 6) << "two triangles";
}

struct FighterSequenceCase {
  uint32_t id;
  const char* file;
  const char* name;
  float length;
  NiControllerSequence::CycleType cycle;
};

// The ids the actions name; the frame ranges of the package's player
// script at 30 frames a second (stand 0-79: 79 / 30 s, walk 168-187: 19 /
// 30 s, mine 189-198: 9 / 30 s, the landing's stand 0-5: 5 / 30 s), the
// recoils and the fall of the demo's own.
TEST(DemoModelTest, TheHumanoidsSequencesLoadByIdWithTheirLengths) {
  const FighterSequenceCase cases[] = {
      {1000001, "fighter_idle.kf", "idle", 79.0f / 30.0f, NiControllerSequence::LOOP},
      {1000002, "fighter_run.kf", "run", 19.0f / 30.0f, NiControllerSequence::LOOP},
      {1000003, "fighter_attack.kf", "attack", 9.0f / 30.0f, NiControllerSequence::CLAMP},
      {1000004, "fighter_hit.kf", "hit", 0.4f, NiControllerSequence::CLAMP},
      {1000005, "fighter_die.kf", "die", 0.8f, NiControllerSequence::CLAMP},
      {1000006, "fighter_nod.kf", "nod", 1.2f, NiControllerSequence::CLAMP},
      {1000007, "fighter_wave.kf", "wave", 4.0f, NiControllerSequence::CLAMP},
      {1000008, "fighter_land.kf", "land", 5.0f / 30.0f, NiControllerSequence::CLAMP}};
  NiPointer<NiKFMTool> tool = new NiKFMTool;
  ASSERT_EQ(tool->LoadFile((kFighterFolder + "fighter.kfm").c_str()), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelPath()), "fighter.nif");
  EXPECT_STREQ(static_cast<const char*>(tool->GetModelRoot()), "fighter");
  std::vector<uint32_t> ids = tool->GetSequenceIDs();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<uint32_t>{1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008}));
  for (const FighterSequenceCase& entry : cases) {
    SCOPED_TRACE(entry.name);
    ASSERT_NE(tool->GetSequence(entry.id), nullptr);
    EXPECT_STREQ(static_cast<const char*>(tool->GetSequence(entry.id)->m_kFilename), entry.file);
    NiPointer<NiControllerSequence> sequence =
        NiControllerSequence::LoadFromKF((kFighterFolder + entry.file).c_str(), 0);
    ASSERT_NE(sequence, nullptr);
    EXPECT_STREQ(static_cast<const char*>(sequence->GetName()), entry.name);
    EXPECT_NEAR(sequence->GetEndKeyTime(), entry.length, 1e-5f);
    EXPECT_EQ(sequence->GetCycleType(), entry.cycle);
  }
}

// Both looks' bodies come cut into partitions the device blends: each of
// at most its 4 blend matrices, bones of the skin's 6, 4 weights a vertex
// with no palette, together every one of the 84 triangles and 252
// vertices; each vertex weighs its one bone whole, in that bone's place.
TEST(DemoModelTest, TheHumanoidsSkinComesInPartitionsOfFourBones) {
  for (const char* file : {"fighter.nif", "fighter_red.nif"}) {
    SCOPED_TRACE(file);
    NiNIFStream stream;
    NiPointer<NiNode> fighter = LoadedFighter(stream, file);
    ASSERT_NE(fighter, nullptr);
    auto* body = NiDynamicCast<NiTriShape>(fighter->FindByName("fighter_skin"));
    ASSERT_NE(body, nullptr);
    NiSkinInstance* skin = body->GetSkinInstance();
    ASSERT_NE(skin, nullptr);
    std::vector<int> boneOf(252, -1);
    for (uint32_t b = 0; b < skin->GetBoneCount(); ++b) {
      const NiSkinData::BoneRecord& record = skin->GetSkinData()->GetBoneData()[b];
      for (uint16_t w = 0; w < record.m_usVerts; ++w) boneOf.at(record.m_pkBoneVertData[w].m_usVert) = int(b);
    }
    const NiSkinPartition* partitions = skin->GetSkinPartition();
    ASSERT_NE(partitions, nullptr);
    ASSERT_GT(partitions->GetPartitionCount(), 0u);
    uint32_t triangles = 0;
    std::vector<int> mapped(252, 0);
    for (uint32_t p = 0; p < partitions->GetPartitionCount(); ++p) {
      SCOPED_TRACE(p);
      const NiSkinPartition::Partition& part = partitions->GetPartitions()[p];
      ASSERT_EQ(part.m_usBones, 4u);
      ASSERT_EQ(part.m_usBonesPerVertex, 4u);
      EXPECT_EQ(part.m_usStrips, 0u);
      EXPECT_EQ(part.m_pucBonePalette, nullptr);
      for (uint16_t k = 0; k < 4; ++k) EXPECT_LT(part.m_pusBones[k], 6u);
      triangles += part.m_usTriangles;
      for (uint16_t v = 0; v < part.m_usVertices; ++v) {
        const uint16_t vertex = part.m_pusVertexMap[v];
        ASSERT_LT(vertex, 252u);
        ++mapped[vertex];
        const float* row = part.m_pfWeights + 4 * v;
        const auto whole = std::find(row, row + 4, 1.0f);
        ASSERT_NE(whole, row + 4) << vertex;
        EXPECT_EQ(part.m_pusBones[whole - row], boneOf[vertex]) << vertex;
        EXPECT_EQ(std::count(row, row + 4, 0.0f), 3) << vertex;
      }
    }
    EXPECT_EQ(triangles, 84u);
    EXPECT_EQ(std::count(mapped.begin(), mapped.end(), 1), 252);
  }
}

}  // namespace
}  // namespace demodata
