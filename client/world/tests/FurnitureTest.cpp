/*
 * Makes furniture pieces out of items that exist for one test at a time and checks what becomes of
 * each. An item is defined by attribute values and XML, and QdFurniture::GetFurnitureFromDef turns
 * its number into a piece or null, so the definition has to come first. Reading problems are then
 * looked up among the recorder's error lines, and model problems in the captured engine log. The
 * remaining tests work on pieces and nodes directly: turning, finding the piece above a picked
 * node, and tinting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/world/home/QdFurniture.h"
#include "client/world/tests/FurnitureFixture.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

constexpr int32_t kChair = 80001;

class Furniture : public ::testing::Test {
 protected:
  // The applier is static and outlives a test, while the lambda set below captures a local by
  // reference. It is dropped here before another test can make a piece.
  ~Furniture() override { QdFurniture::SetTextureApplier(nullptr); }
  bool HasError(const std::string& kLine) const { return ClientServicesRecorder::Has(items.recorder.errors, kLine); }
  static NiPointer<QdFurniture> Make(int32_t iItemNo) { return QdFurniture::GetFurnitureFromDef(iItemNo); }
  FurnitureItems items;
};

TEST_F(Furniture, AnItemBecomesAPieceThroughItsResourceRowAndItsFile) {
  // Each part aims at one reading rule. COLOR is reported without stopping the piece, the first of
  // the three TEXTURE elements alone has both a source and a file, and SIZE is reported as
  // unknown.
  const std::string kXml = "<FURNITURE NAME='chair' ATTACH_TO='x' TYPE='1' COLOR='red'>"
                           "<MESH SCALE='2'>" + items.MeshPath() + "</MESH>"
                           "<TEXTURE SRC='Wood.DDS'>Tex/Oak_A.dds</TEXTURE>"
                           "<TEXTURE SRC='bare.dds'></TEXTURE>"
                           "<TEXTURE SIZE='1'>tex/x.dds</TEXTURE>"
                           "</FURNITURE>";
  items.Define({{kChair, {{5040, 1}}}}, {{kChair, kXml}});
  std::vector<QdFurniture::TextureList> kApplied;
  QdFurniture::SetTextureApplier([&](NiAVObject&, const QdFurniture::TextureList& kList) {
    kApplied.push_back(kList);
    return true;
  });
  NiPointer<QdFurniture> spChair = Make(kChair);
  ASSERT_NE(spChair, nullptr);
  EXPECT_EQ(spChair->GetFurnitureType(), 1);
  EXPECT_EQ(spChair->GetItemNo(), kChair);
  EXPECT_EQ(spChair->GetID(), "chair");
  EXPECT_EQ(spChair->GetXmlPath(), "f80001.xml");
  ASSERT_NE(spChair->GetMeshRoot(), nullptr);
  EXPECT_EQ(spChair->GetMeshRoot()->GetParent(), spChair);
  EXPECT_STREQ(spChair->GetMeshRoot()->GetName(), "chair_mesh");
  ASSERT_EQ(spChair->GetTextureList().size(), 1u) << "a texture without file, or without source, adds nothing";
  // Names are kept in lower case: Wood.DDS becomes wood.dds and Tex/Oak_A.dds becomes
  // tex/oak_a.dds.
  EXPECT_EQ(spChair->GetTextureList()[0].kSource, "wood.dds");
  EXPECT_EQ(spChair->GetTextureList()[0].kFile, "tex/oak_a.dds");
  // The applier is called once, with the finished list, so the two dropped textures do not reach
  // it.
  ASSERT_EQ(kApplied.size(), 1u);
  EXPECT_EQ(kApplied[0].size(), 1u);
  EXPECT_TRUE(HasError("QdFurniture::ParseXml: QdFurniture : Unknown attribute - COLOR"));
  EXPECT_TRUE(HasError("QdFurniture::ParseXml: QdItemEx - Unknown tag : SIZE"));
}

TEST_F(Furniture, AnUnknownElementEndsTheReadingButTheMeshStillLoads) {
  // The order matters: MESH stands before LIGHT and is already read, while TEXTURE stands after it
  // and is lost. The piece therefore exists with an empty texture list.
  const std::string kXml = "<FURNITURE NAME='c'><MESH>" + items.MeshPath() +
                           "</MESH><LIGHT/><TEXTURE SRC='a.dds'>b.dds</TEXTURE></FURNITURE>";
  items.Define({{kChair, {{5040, 4}}}}, {{kChair, kXml}});
  NiPointer<QdFurniture> spPiece = Make(kChair);
  ASSERT_NE(spPiece, nullptr);
  EXPECT_TRUE(spPiece->GetTextureList().empty());
  EXPECT_TRUE(HasError("QdFurniture::ParseXml: QdFurniture - Unknown tag : LIGHT"));
}

TEST_F(Furniture, ItemsThatCannotBeAPieceGiveNone) {
  // Each number fails for its own reason: no 5040 value, a 5040 value of 11, no definition at all,
  // a root element other than FURNITURE, and no MESH. Item 0 joins them in the loop.
  constexpr int32_t kNotFurniture = 80002, kTypeEleven = 80003, kNoRes = 80004, kWrongRoot = 80005, kNoMesh = 80006;
  items.Define({{kNotFurniture, {{5019, 3}}},
                {kTypeEleven, {{5040, 11}}},
                {kWrongRoot, {{5040, 1}}},
                {kNoMesh, {{5040, 1}}}},
               {{kWrongRoot, "<ITEM NAME='x'><MESH>" + items.MeshPath() + "</MESH></ITEM>"},
                {kNoMesh, "<FURNITURE NAME='empty'/>"}});
  for (int32_t iItemNo : {kNotFurniture, kTypeEleven, kNoRes, kWrongRoot, kNoMesh, 0}) {
    EXPECT_EQ(Make(iItemNo), nullptr) << iItemNo;
  }
  bool bRootReported = false;
  for (const std::string& kLine : items.recorder.errors)
    bRootReported |= kLine.find("xml has no FURNITURE Attribute!") != std::string::npos;
  EXPECT_TRUE(bRootReported);
}

TEST_F(Furniture, OnlyFloorPiecesAndDecorationsTurn) {
  constexpr int32_t kDeco = 80002, kWallPiece = 80003;
  // No XML is given, yet both pieces are made, so the fixture supplies a default file with a mesh.
  items.Define({{kDeco, {{5040, 2}}}, {kWallPiece, {{5040, 4}}}});
  NiPointer<QdFurniture> spDeco = Make(kDeco);
  NiPointer<QdFurniture> spWall = Make(kWallPiece);
  ASSERT_NE(spDeco, nullptr);
  ASSERT_NE(spWall, nullptr);
  spDeco->SetTranslate(NiPoint3(5.0f, 6.0f, 7.0f));
  // World transforms are brought up to date by an update, so one runs after the move and another
  // after the turn, before they are read.
  spDeco->NiAVObject::Update(0.0f);
  spDeco->SetRotate(1);
  spDeco->NiAVObject::Update(0.0f);
  EXPECT_EQ(spDeco->GetRotate(), 1);
  EXPECT_NEAR(spDeco->GetRotateAngle(), 1.5707964f, 1e-6f);
  // One quarter turn carries (1, 0, 0) onto the y axis; the fabs below accepts either direction of
  // turning.
  const NiPoint3 kTurned = spDeco->GetWorldRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kTurned.x, 0.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(kTurned.y), 1.0f, 1e-5f) << "a quarter turn about the up axis";
  EXPECT_NEAR(kTurned.z, 0.0f, 1e-5f);
  EXPECT_EQ(spDeco->GetWorldTranslate(), NiPoint3(5.0f, 6.0f, 7.0f)) << "the turn keeps the place";

  // A type 4 piece ignores SetRotate, so both its count and its angle stay 0. IncRotate is not
  // held back by the type: 0 + 0.5 gives 0.5.
  spWall->SetRotate(1);
  EXPECT_EQ(spWall->GetRotate(), 0);
  EXPECT_EQ(spWall->GetRotateAngle(), 0.0f);
  spWall->IncRotate(0.5f);
  EXPECT_EQ(spWall->GetRotateAngle(), 0.5f) << "the angle grows; the scene turns later";
}

TEST_F(Furniture, APickedNodeBelongsToThePieceAboveItButNotToATileOrAHousePart) {
  constexpr int32_t kTile = 80002, kDoor = 80003;
  // The door has the same 5040 value as the chair. Its extra 5002 value is what keeps
  // FromSceneNode from returning it.
  items.Define({{kChair, {{5040, 1}}}, {kTile, {{5040, 5}}}, {kDoor, {{5040, 1}, {5002, 2}}}});
  NiPointer<QdFurniture> spTile = Make(kTile);
  NiPointer<QdFurniture> spChair = Make(kChair);
  NiPointer<QdFurniture> spDoor = Make(kDoor);
  ASSERT_TRUE(spTile && spChair && spDoor);
  NiAVObject* pkTileMesh = spTile->GetMeshRoot()->FindByName("Deco_Dummy1");
  ASSERT_NE(pkTileMesh, nullptr);
  EXPECT_EQ(QdFurniture::FromSceneNode(pkTileMesh), nullptr) << "a tile alone is no piece";
  spChair->AttachChild(spTile);
  EXPECT_EQ(QdFurniture::FromSceneNode(pkTileMesh), spChair) << "tiles are looked through";
  EXPECT_EQ(QdFurniture::FromSceneNode(spDoor->GetMeshRoot()), nullptr);
  // The chain upward is now mesh, tile, chair, door. The search ends at the chair and does not
  // reach the door.
  spDoor->AttachChild(spChair);
  EXPECT_EQ(QdFurniture::FromSceneNode(pkTileMesh), spChair) << "the first piece decides";
  EXPECT_EQ(QdFurniture::FromSceneNode(nullptr), nullptr);
}

TEST_F(Furniture, AColourTintKeepsTheAlpha) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetTintColor(NiColorA(0.1f, 0.2f, 0.3f, 0.5f));
  // The colour passed in has no alpha, so the node's 0.5 has to survive. Red 3.0 also shows that
  // values above 1 are not clamped.
  QdFurniture::SetObjectColor(spNode, NiColor(3.0f, 1.0f, 1.0f));
  EXPECT_EQ(spNode->GetLocalTint(), NiColorA(3.0f, 1.0f, 1.0f, 0.5f));
}

}  // namespace

namespace {

// A triangle of the two corners and a third point between them.
NiPointer<NiTriShape> Spanning(const NiPoint3& kMin, const NiPoint3& kMax) {
  // The third point takes x from one corner, y from the other and the middle z, so the box of the
  // three vertices is exactly kMin to kMax. In the flat case its z is (5 + 5) / 2 = 5 and the box
  // has no height.
  auto* pkVertices = new NiPoint3[3]{kMin, kMax, NiPoint3(kMin.x, kMax.y, (kMin.z + kMax.z) / 2.0f)};
  return new NiTriShape(3, pkVertices, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
}

// A piece's model is told on the engine's log when its vertices' box is
// flat, lies wholly off the origin or reaches below the floor.
TEST_F(Furniture, AModelOffItsOriginOrBelowTheFloorIsTold) {
  const struct {
    const char* name;
    NiPoint3 min;
    NiPoint3 max;
    const char* line;
  } kCases[] = {
      {"flat", NiPoint3(-2, -2, 5), NiPoint3(2, 2, 5), "[QdFurniture] flat furniture has some error(-2.000000,-2.000000,5.000000)"},
      {"aside", NiPoint3(1, 1, 1), NiPoint3(3, 3, 3), "[QdFurniture] aside furniture has odd align(1.000000,1.000000,1.000000)"},
      {"sunk", NiPoint3(-2, -2, -1), NiPoint3(2, 2, 3), "[QdFurniture] sunk furniture has odd z(-2.000000,-2.000000,-1.000000)"},
      {"fine", NiPoint3(-2, -2, 0), NiPoint3(2, 2, 3), nullptr},
  };
  // Each case gets its own item number, 80100 to 80103, so none reads another's definition.
  int32_t iItemNo = 80100;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    NiPointer<NiNode> spScene = new NiNode;
    spScene->AttachChild(Spanning(c.min, c.max));
    const std::string kMesh = items.WriteMesh(std::string(c.name) + ".nif", spScene);
    items.Define({{iItemNo, {{5040, 1}}}},
                 {{iItemNo, std::string("<FURNITURE NAME='") + c.name + "'><MESH>" + kMesh + "</MESH></FURNITURE>"}});
    // Capturing starts after the mesh is written and the item defined, so that the text holds what
    // making the piece logs.
    const EngineLogCapture kLog(9);
    // A bad model is reported, not refused: the piece is made in every case.
    ASSERT_NE(Make(iItemNo), nullptr);
    if (c.line != nullptr) {
      EXPECT_TRUE(kLog.Saw(c.line)) << kLog.Text();
    } else {
      EXPECT_EQ(kLog.Text().find("[QdFurniture]"), std::string::npos) << kLog.Text();
    }
    ++iItemNo;
  }
}

}  // namespace
