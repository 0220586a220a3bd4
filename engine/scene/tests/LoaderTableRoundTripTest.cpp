// Every class the core library registers with the scene-file loader: made
// through its create function, given some content, saved as a whole file,
// loaded back as the same class and equal, and saved again to the same
// bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiAlphaAccumulator.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiBSPNode.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiBinaryExtraData.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiIntegersExtraData.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPalette.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiParticlesData.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiScreenGeometry.h"
#include "engine/scene/NiScreenGeometryData.h"
#include "engine/scene/NiScreenLODData.h"
#include "engine/scene/NiScreenSpaceCamera.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSortAdjustNode.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiStringsExtraData.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiSwitchStringExtraData.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"
#include "engine/scene/NiVectorExtraData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/scene/tests/PixelTestSupport.h"
#include "testing/Fixture.h"

namespace {

// What a case saves: the object under test first, then the objects it links
// to without owning them (they must be top-level objects of the file too).
struct Scene {
  // A filler may put another object of the same class here, as Skin does; the round-trip test
  // checks that the class has not changed.
  NiPointer<NiObject> m_spObject;
  // Holding the linked objects here keeps them alive through the saves and comparisons, after the
  // filler's own pointers are gone.
  std::vector<NiPointer<NiObject>> m_kCompanions;
};

// T may be a base of the created class, so one helper can fill a family: Spray handles
// NiParticles, NiAutoNormalParticles and NiRotatingParticles alike.
template <class T>
T& As(Scene& kScene) {
  T* pkObject = NiDynamicCast<T>(static_cast<NiObject*>(kScene.m_spObject));
  EXPECT_NE(pkObject, nullptr);
  return *pkObject;
}

// --- Content shared by the kinds ------------------------------------------

void Name(NiObjectNET& kObject) {
  kObject.SetName("sample");
  // The extra data goes into the file with the object that carries it, so it is no companion and
  // does not raise the top-level count.
  auto* pkCount = new NiIntegerExtraData;
  pkCount->SetValue(-7);
  kObject.AddExtraData("count", pkCount);
}

// Runs Name first and then adds the spatial state. The helpers for lights, nodes and particles
// start from here, so a change reaches their cases as well.
void Place(NiAVObject& kObject) {
  Name(kObject);
  NiMatrix3 kTurn;
  // A turn about Z has off-diagonal terms of opposite sign, so a matrix with rows and columns
  // exchanged would differ from this one.
  kTurn.SetRotationAboutZ(0.5f);
  kObject.SetRotate(kTurn);
  kObject.SetTranslate(NiPoint3(1, -2, 3));
  kObject.SetScale(2.0f);
  kObject.SetAppCulled(true);
}

// All nine colour components differ, so a swapped colour or component gives a light that does not
// match.
void Lit(NiLight& kLight) {
  Place(kLight);
  kLight.SetSwitch(false);
  kLight.SetDimmer(0.5f);
  kLight.SetAmbientColor(NiColor(0.1f, 0.2f, 0.3f));
  kLight.SetDiffuseColor(NiColor(0.4f, 0.5f, 0.6f));
  kLight.SetSpecularColor(NiColor(0.7f, 0.8f, 0.9f));
}

// Lit brings the name, transform and colours; three different factors keep the attenuation terms
// from being mistaken for one another.
void Fade(NiPointLight& kLight) {
  Lit(kLight);
  kLight.SetConstantAttenuation(0.25f);
  kLight.SetLinearAttenuation(0.5f);
  kLight.SetQuadraticAttenuation(0.125f);
}

void Group(NiNode& kNode) {
  Place(kNode);
  // The named child takes the first slot and the unnamed node slot 2, so slot 1 stays empty and
  // the file has to keep the position of what follows it.
  auto* pkChild = new NiNode;
  pkChild->SetName("child");
  kNode.AttachChild(pkChild);
  kNode.SetAt(2, new NiNode);  // a hole in the child slots
  // Wireframe is off by default, so a loaded property that is on must have got its state from the
  // file.
  auto* pkWire = new NiWireframeProperty;
  pkWire->SetWireframe(true);
  kNode.AttachProperty(pkWire);
}

// Callers spell out the element type: {4} alone would deduce int, and a nested list such as {{0,
// 0, 0}} gives nothing to deduce from.
template <class T>
T* Array(std::initializer_list<T> kValues) {
  // The storage behind an initializer list ends with the call, so the values need an array of
  // their own before a data object can be given the pointer.
  T* pArray = new T[kValues.size()];
  std::copy(kValues.begin(), kValues.end(), pArray);
  return pArray;
}

// Four vertices with normals, colours and one texture set.
void Quad(NiGeometryData& kData) {
  // Every array has four entries to match the count given first, since a bare pointer carries no
  // length. The vertices run round the unit square, and the index lists of TriangleList and Strip
  // depend on that order.
  kData.SetData(4, Array<NiPoint3>({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                Array<NiPoint3>({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}),
                Array<NiColorA>({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}}),
                Array<NiPoint2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1, 0);
  kData.SetKeepFlags(1);
  kData.SetConsistency(NiGeometryData::STATIC);
}

void TriangleList(NiTriShapeData& kData) {
  Quad(kData);
  // Two triangles take six indices: 0-1-2 and 0-2-3 split the square along the diagonal from
  // vertex 0 to vertex 2.
  kData.SetTriangleData(2, Array<uint16_t>({0, 1, 2, 0, 2, 3}));
}

NiTriShapeData* Triangles() {
  auto* pkData = new NiTriShapeData;
  TriangleList(*pkData);
  return pkData;
}

void Strip(NiTriStripsData& kData) {
  Quad(kData);
  // One strip of 4 indices makes 4 - 2 = 2 triangles, so this count must agree with the strip
  // below. The order 0, 1, 3, 2 gives 0-1-3 and 1-3-2, which cover the square; 0, 1, 2, 3 would
  // give two overlapping triangles.
  kData.SetTriangleCount(2);
  kData.ReplaceStrips(1, Array<uint16_t>({4}), Array<uint16_t>({0, 1, 3, 2}));
}

void FillLines(NiLinesData& kData) {
  Quad(kData);
  // One flag for each of Quad's four vertices; a change to the vertex count there needs a matching
  // change here.
  kData.SetFlags(Array<uint8_t>({1, 1, 1, 0}));
}

// Every per-particle array present, so that nothing is filled in on load.
void Sparks(NiParticlesData& kData) {
  // Three particles with positions only; the null arrays stand where Quad passes normals, colours
  // and texture coordinates. The radii, sizes and rotations below must also have three entries
  // each.
  kData.SetData(3, Array<NiPoint3>({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), nullptr, nullptr, nullptr, 0, 0);
  kData.SetRadii(Array<float>({0.5f, 1.0f, 1.5f}));
  kData.SetSizes(Array<float>({2.0f, 2.5f, 3.0f}));
  kData.SetRotations(Array<NiQuaternion>({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}));
  // The active count is lower than the vertex count of 3, so a file that mixed up the two would
  // not load back the same.
  kData.SetActiveVertexCount(2);
}

void Spray(Scene& kScene) {
  auto& kParticles = As<NiParticles>(kScene);
  Place(kParticles);
  // All three particle classes get the same plain data class here; the derived data classes have
  // cases of their own that call Sparks directly.
  auto* pkData = new NiParticlesData;
  Sparks(*pkData);
  kParticles.SetModelData(pkData);
}

NiScreenElementsData* Overlay() {
  auto* pkData = new NiScreenElementsData(false, true, 1, 2, 1, 8, 4, 4, 2);
  // Insert returns the index by which the following calls address the new element, so it has to
  // come first.
  int32_t iQuad = pkData->Insert(4);
  pkData->SetRectangle(iQuad, 0.25f, 0.25f, 0.5f, 0.125f);
  pkData->SetColors(iQuad, NiColorA(1, 1, 0, 1));
  pkData->SetTextures(iQuad, 0, 0.0f, 0.0f, 1.0f, 1.0f);
  return pkData;
}

// The caller has to attach the node or otherwise hold it. Different names and offsets keep the two
// bones of Skin apart.
NiNode* Bone(const char* pcName, float fX) {
  auto* pkBone = new NiNode;
  pkBone->SetName(pcName);
  pkBone->SetTranslate(NiPoint3(fX, 0, 0));
  return pkBone;
}

// A skin of two bones under a root; the root and bones are the skin's
// companions.
void Skin(Scene& kScene) {
  auto* pkBones = new NiSkinData::BoneRecord[2];
  // Only the first bone gets a weight; the second record stays as constructed, so the skin also
  // has a bone to which no vertex is assigned here.
  pkBones[0].m_usVerts = 1;
  pkBones[0].m_pkBoneVertData = new NiSkinData::VertexWeight[1];
  pkBones[0].m_pkBoneVertData[0].m_usVert = 0;
  pkBones[0].m_pkBoneVertData[0].m_fWeight = 1.0f;
  // One vertex is enough, because the single weight above refers to vertex 0.
  std::vector<NiPoint3> kVertices(1);
  auto* pkData = new NiSkinData(2, pkBones, NiTransform(), kVertices.data());
  // The smart pointer holds the root while the skin is put together; the bones are attached to it
  // and so live as long as it does.
  NiPointer<NiNode> spRoot = new NiNode;
  // The order matters: node i belongs to bone record i, and both arrays have the two entries that
  // the skin data is told of.
  NiAVObject* apkBones[2] = {Bone("upper", 1.0f), Bone("lower", 2.0f)};
  spRoot->AttachChild(apkBones[0]);
  spRoot->AttachChild(apkBones[1]);
  // The created instance is dropped for one built by the full constructor, of the same class.
  kScene.m_spObject = new NiSkinInstance(pkData, spRoot, apkBones);
  // Only the root is listed. The bones reach the file as its children, so this scene has two
  // top-level objects and not four.
  kScene.m_kCompanions.push_back(static_cast<NiObject*>(spRoot));
}

// --- One filler per registered name ----------------------------------------

using Fill = void (*)(Scene&);

// Names left at the state their create function gives (null filler) take
// content only through their full constructors, or none at all; their own
// tests build them that way.
const std::map<std::string, Fill>& Fillers() {
  // The table is built on the first call and then shared by the tests. The lambdas capture
  // nothing, which is what lets them convert to plain function pointers.
  static const std::map<std::string, Fill> s_kFillers = {
      {"NiAdditionalGeometryData",
       [](Scene& k) {
         auto& kData = As<NiAdditionalGeometryData>(k);
         // Its vertex count (0 here) is fixed at construction, and only the
         // bytes of the streams' vertices are saved: the block is blank.
         uint8_t aucBlock[24] = {};
         // Each count is set before the entry it makes room for: block 0 needs the block count,
         // stream 0 the stream count. A failed assertion leaves only this filler; the test that
         // called it goes on with the failure recorded.
         ASSERT_TRUE(kData.SetDataBlockCount(1));
         ASSERT_TRUE(kData.SetDataBlock(0, aucBlock, sizeof(aucBlock), true));
         kData.SetDataStreamCount(1);
         // An entry of three 4-byte floats takes 12 bytes, so the 24-byte block has room for two
         // of them.
         ASSERT_TRUE(kData.SetDataStream(0, 0, 0, NiAdditionalGeometryData::AGD_NITYPE_FLOAT3, 0, 12, 12));
         ASSERT_TRUE(kData.SetKeep(0, true));
       }},
      {"NiAlphaAccumulator",
       [](Scene& k) {
         As<NiAlphaAccumulator>(k).SetObserveNoSortHint(false);
         As<NiAlphaAccumulator>(k).SetSortByClosestPoint(true);
       }},
      {"NiAlphaProperty",
       [](Scene& k) {
         auto& kAlpha = As<NiAlphaProperty>(k);
         Name(kAlpha);
         kAlpha.SetAlphaBlending(true);
         kAlpha.SetSrcBlendMode(NiAlphaProperty::ALPHA_ONE);
         kAlpha.SetAlphaTesting(true);
         kAlpha.SetTestRef(128);
       }},
      {"NiAmbientLight", [](Scene& k) { Lit(As<NiAmbientLight>(k)); }},
      {"NiAutoNormalParticles", &Spray},
      {"NiAutoNormalParticlesData", [](Scene& k) { Sparks(As<NiParticlesData>(k)); }},
      {"NiBillboardNode",
       [](Scene& k) {
         // As in the other node cases, the shared content comes first and then the state that only
         // this class has.
         Group(As<NiBillboardNode>(k));
         As<NiBillboardNode>(k).SetMode(NiBillboardNode::RIGID_FACE_CENTER);
       }},
      {"NiBinaryExtraData", [](Scene& k) { As<NiBinaryExtraData>(k).SetName("blob"); }},
      {"NiBSPNode",
       [](Scene& k) {
         Group(As<NiBSPNode>(k));
         As<NiBSPNode>(k).SetModelPlane(NiPlane(NiPoint3(0, 0, 1), 2.0f));
       }},
      {"NiBooleanExtraData", [](Scene& k) { As<NiBooleanExtraData>(k).SetValue(true); }},
      {"NiCamera",
       [](Scene& k) {
         Place(As<NiCamera>(k));
         // The arguments run left, right, top, bottom, near, far, orthographic. Here top is above
         // bottom and the flag says perspective, for a volume twice as wide as it is high.
         As<NiCamera>(k).SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.25f, -0.25f, 2.0f, 500.0f, false));
         As<NiCamera>(k).SetLODAdjust(1.5f);
       }},
      {"NiClusterAccumulator", [](Scene& k) { As<NiAlphaAccumulator>(k).SetSortByClosestPoint(true); }},
      {"NiCollisionSwitch", [](Scene& k) { Group(As<NiNode>(k)); }},
      {"NiColorExtraData", [](Scene& k) { As<NiColorExtraData>(k).SetValue(0.25f, 0.5f, 0.75f, 0.125f); }},
      {"NiDefaultAVObjectPalette",
       [](Scene& k) {
         auto& kPalette = As<NiDefaultAVObjectPalette>(k);
         // The palette refers to this node both as its scene and under the name "root". It does
         // not own the node, so the node must also be a top-level object of the file, which the
         // last line of the filler sees to.
         NiPointer<NiNode> spRoot = new NiNode;
         spRoot->SetName("root");
         kPalette.SetScene(spRoot);
         kPalette.SetAVObject("root", spRoot);
         k.m_kCompanions.push_back(static_cast<NiObject*>(spRoot));
       }},
      {"NiDirectionalLight", [](Scene& k) { Lit(As<NiDirectionalLight>(k)); }},
      {"NiDitherProperty", [](Scene& k) { As<NiDitherProperty>(k).SetDither(true); }},
      {"NiExtraData", [](Scene& k) { As<NiExtraData>(k).SetName("plain"); }},
      {"NiFloatExtraData", [](Scene& k) { As<NiFloatExtraData>(k).SetValue(-2.5f); }},
      {"NiFloatsExtraData",
       [](Scene& k) {
         // The count is passed beside the array and has to follow any change to the list.
         const float afValues[] = {1.0f, -0.5f, 3.25f};
         As<NiFloatsExtraData>(k).SetArray(3, afValues);
       }},
      {"NiFogProperty",
       [](Scene& k) {
         auto& kFog = As<NiFogProperty>(k);
         kFog.SetFog(true);
         kFog.SetFogFunction(NiFogProperty::FOG_RANGE_SQ);
         kFog.SetDepth(0.5f);
         kFog.SetFogColor(NiColor(0.1f, 0.2f, 0.3f));
       }},
      {"NiIntegerExtraData", [](Scene& k) { As<NiIntegerExtraData>(k).SetValue(123456); }},
      {"NiIntegersExtraData",
       [](Scene& k) {
         const int32_t aiValues[] = {-1, 0, 7};
         As<NiIntegersExtraData>(k).SetArray(3, aiValues);
       }},
      {"NiLODNode",
       [](Scene& k) {
         auto& kLOD = As<NiLODNode>(k);
         Group(kLOD);
         auto* pkRanges = new NiRangeLODData;
         // The count comes before the ranges it makes room for. The ranges meet at 10, where the
         // first ends and the second begins.
         pkRanges->SetRangeCount(2);
         pkRanges->SetRange(0, 0.0f, 10.0f);
         pkRanges->SetRange(1, 10.0f, 100.0f);
         kLOD.SetLODData(pkRanges);
       }},
      {"NiLines",
       [](Scene& k) {
         Place(As<NiLines>(k));
         // The geometry node and its data are separate objects; the data goes along as part of the
         // node's content, so there is no companion.
         auto* pkData = new NiLinesData;
         FillLines(*pkData);
         As<NiLines>(k).SetModelData(pkData);
       }},
      {"NiLinesData", [](Scene& k) { FillLines(As<NiLinesData>(k)); }},
      {"NiMaterialProperty",
       [](Scene& k) {
         auto& kMaterial = As<NiMaterialProperty>(k);
         Name(kMaterial);
         kMaterial.SetDiffuseColor(NiColor(0.5f, 0.25f, 0.125f));
         kMaterial.SetShineness(20.0f);
         kMaterial.SetAlpha(0.75f);
       }},
      {"NiNode", [](Scene& k) { Group(As<NiNode>(k)); }},
      {"NiPalette", [](Scene& k) { As<NiPalette>(k).SetAlpha(true); }},
      {"NiParticles", &Spray},
      {"NiParticlesData", [](Scene& k) { Sparks(As<NiParticlesData>(k)); }},
      {"NiPersistentSrcTextureRendererData", nullptr},
      {"NiPixelData", nullptr},
      {"NiPointLight", [](Scene& k) { Fade(As<NiPointLight>(k)); }},
      {"NiRangeLODData",
       [](Scene& k) {
         auto& kRanges = As<NiRangeLODData>(k);
         kRanges.SetCenter(NiPoint3(1, 2, 3));
         kRanges.SetRangeCount(2);
         kRanges.SetRange(0, 0.0f, 5.0f);
         kRanges.SetRange(1, 5.0f, 50.0f);
       }},
      {"NiRendererSpecificProperty", [](Scene& k) { Name(As<NiRendererSpecificProperty>(k)); }},
      {"NiRotatingParticles", &Spray},
      {"NiRotatingParticlesData", [](Scene& k) { Sparks(As<NiParticlesData>(k)); }},
      {"NiScreenElements",
       [](Scene& k) {
         Place(As<NiScreenElements>(k));
         As<NiScreenElements>(k).SetModelData(Overlay());
       }},
      // The create function's empty data is only a load target: its growth
      // steps of 0 are refused by the loader, so the case saves data built
      // by the full constructor.
      {"NiScreenElementsData", [](Scene& k) { k.m_spObject = Overlay(); }},
      {"NiScreenGeometry",
       [](Scene& k) {
         Place(As<NiScreenGeometry>(k));
         As<NiScreenGeometry>(k).SetModelData(new NiScreenGeometryData);
       }},
      {"NiScreenGeometryData", nullptr},
      {"NiScreenLODData",
       [](Scene& k) {
         auto& kLOD = As<NiScreenLODData>(k);
         kLOD.SetBound(NiBound{{1, 2, 3}, 4.0f});
         // The count again precedes its entries, and the two proportions differ so that their
         // order can be told.
         kLOD.SetProportionCount(2);
         kLOD.SetProportion(0, 0.5f);
         kLOD.SetProportion(1, 0.125f);
       }},
      {"NiScreenPolygon", nullptr},
      {"NiScreenSpaceCamera", [](Scene& k) { Place(As<NiScreenSpaceCamera>(k)); }},
      {"NiScreenTexture",
       [](Scene& k) {
         // Two rectangles with no argument list in common, so a file that kept one of them twice,
         // or changed their order, would show.
         As<NiScreenTexture>(k).AddScreenRect(10, -4, 64, 32, 0, 16, NiColorA(1, 0.5f, 0, 1));
         As<NiScreenTexture>(k).AddScreenRect(0, 0, 8, 8, 4, 4, NiColorA(0, 0, 0, 0.5f));
       }},
      {"NiShadeProperty", [](Scene& k) { As<NiShadeProperty>(k).SetSmooth(false); }},
      {"NiSkinData", nullptr},
      // The create function's instance has no skin data, which a file must
      // give: the case saves an instance bound to bones.
      {"NiSkinInstance", &Skin},
      {"NiSkinPartition", nullptr},
      {"NiSortAdjustNode",
       [](Scene& k) {
         Group(As<NiSortAdjustNode>(k));
         // Group has given this node children and a property by now, so the sorting mode is saved
         // along with a filled node.
         As<NiSortAdjustNode>(k).SetSortingMode(1);
       }},
      {"NiSourceCubeMap",
       [](Scene& k) {
         auto& kCubeMap = As<NiSourceCubeMap>(k);
         Name(kCubeMap);
         kCubeMap.SetFileName("textures\\sky.dds");
         // One field is changed and the others keep the values a new FormatPrefs has, so the
         // preferences as a whole differ from a fresh set.
         NiTexture::FormatPrefs kPrefs;
         kPrefs.m_eAlphaFmt = 1;
         kCubeMap.SetFormatPreferences(kPrefs);
       }},
      {"NiSourceTexture",
       [](Scene& k) {
         Name(As<NiSourceTexture>(k));
         As<NiSourceTexture>(k).SetFileName("textures\\stone.dds");
         As<NiSourceTexture>(k).SetStatic(false);
       }},
      {"NiSpecularProperty", [](Scene& k) { As<NiSpecularProperty>(k).SetSpecular(true); }},
      {"NiSpotLight",
       [](Scene& k) {
         auto& kSpot = As<NiSpotLight>(k);
         // Fade covers everything a point light has, which leaves the cone. The inner angle of 0.5
         // lies within the outer one of 0.75.
         Fade(kSpot);
         kSpot.SetSpotAngle(0.75f);
         kSpot.SetInnerSpotAngle(0.5f);
         kSpot.SetSpotExponent(2.0f);
       }},
      {"NiStencilProperty",
       [](Scene& k) {
         auto& kStencil = As<NiStencilProperty>(k);
         kStencil.SetStencilOn(true);
         kStencil.SetStencilFunction(NiStencilProperty::TEST_GREATER);
         kStencil.SetStencilPassAction(NiStencilProperty::ACTION_INCREMENT);
         kStencil.SetDrawMode(NiStencilProperty::DRAW_BOTH);
         // The reference 3 lies inside the mask 0x0F, so masking does not change it.
         kStencil.SetStencilReference(3);
         kStencil.SetStencilMask(0x0F);
       }},
      {"NiStringExtraData", [](Scene& k) { As<NiStringExtraData>(k).SetValue("red"); }},
      {"NiStringsExtraData",
       [](Scene& k) {
         const char* const apcTexts[] = {"one", "", "three"};
         As<NiStringsExtraData>(k).SetArray(3, apcTexts);
       }},
      {"NiSwitchNode",
       [](Scene& k) {
         auto& kSwitch = As<NiSwitchNode>(k);
         Group(kSwitch);
         // Group comes first, so that index 0 refers to a child that exists.
         kSwitch.SetIndex(0);
         kSwitch.SetUpdateOnlyActiveChild(false);
       }},
      {"NiSwitchStringExtraData",
       [](Scene& k) {
         const char* const apcTexts[] = {"walk", "run"};
         As<NiSwitchStringExtraData>(k).SetArray(2, apcTexts, 1);
       }},
      {"NiTextureEffect",
       [](Scene& k) {
         auto& kEffect = As<NiTextureEffect>(k);
         // The effect is placed like any other scene object before its texture projection and
         // clipping plane are set.
         Place(kEffect);
         kEffect.SetTextureType(NiTextureEffect::ENVIRONMENT_MAP);
         kEffect.SetTextureCoordGen(NiTextureEffect::SPHERE_MAP);
         kEffect.SetModelProjectionTranslation(NiPoint3(0, 1, 0));
         kEffect.SetClippingPlaneEnable(true);
         kEffect.SetModelClippingPlane(NiPlane(NiPoint3(1, 0, 0), -1.0f));
       }},
      {"NiTexturingProperty",
       [](Scene& k) {
         Name(As<NiTexturingProperty>(k));
         As<NiTexturingProperty>(k).SetApplyMode(NiTexturingProperty::APPLY_DECAL);
       }},
      {"NiTriShape",
       [](Scene& k) {
         Place(As<NiTriShape>(k));
         As<NiTriShape>(k).SetModelData(Triangles());
       }},
      {"NiTriShapeData", [](Scene& k) { TriangleList(As<NiTriShapeData>(k)); }},
      {"NiTriShapeDynamicData", [](Scene& k) { TriangleList(As<NiTriShapeData>(k)); }},
      {"NiTriStrips",
       [](Scene& k) {
         Place(As<NiTriStrips>(k));
         // The data is filled before the shape gets it, so the shape never holds an empty strip
         // set.
         auto* pkData = new NiTriStripsData;
         Strip(*pkData);
         As<NiTriStrips>(k).SetModelData(pkData);
       }},
      {"NiTriStripsData", [](Scene& k) { Strip(As<NiTriStripsData>(k)); }},
      {"NiVectorExtraData", [](Scene& k) { As<NiVectorExtraData>(k).SetValue(1.0f, 2.0f, 3.0f, 4.0f); }},
      {"NiVertWeightsExtraData", nullptr},
      {"NiVertexColorProperty",
       [](Scene& k) {
         As<NiVertexColorProperty>(k).SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
         As<NiVertexColorProperty>(k).SetLightingMode(NiVertexColorProperty::LIGHTING_E);
       }},
      {"NiWireframeProperty", [](Scene& k) { As<NiWireframeProperty>(k).SetWireframe(true); }},
      {"NiZBufferProperty",
       [](Scene& k) {
         // The default word 0x000F loses its write bit and becomes 0x000D; the next call then
         // replaces bits 2-5. The test bit stays on, so the two switches end up different.
         As<NiZBufferProperty>(k).SetZBufferWrite(false);
         As<NiZBufferProperty>(k).SetTestFunction(NiAlphaProperty::TEST_GREATEREQUAL);
       }},
  };
  return s_kFillers;
}

// The object under test always comes first, which is why the loaded file is asked for it at index
// 0. The raw pointers are good only while the scene holds the objects.
std::vector<NiObject*> TopObjects(const Scene& kScene) {
  std::vector<NiObject*> kTop = {kScene.m_spObject};
  kTop.insert(kTop.end(), kScene.m_kCompanions.begin(), kScene.m_kCompanions.end());
  return kTop;
}

TEST(LoaderTable, EveryRegisteredClassHasACase) {
  // A name with a null filler counts as a case, since only the key is looked up. A class newly
  // registered with the loader fails here until it gets an entry in Fillers.
  for (const char* pcName : NiMainLibraryLoaderNames()) EXPECT_EQ(Fillers().count(pcName), 1u) << pcName;
}

// The 72 names in their order, from the first to the last, and no more.
TEST(LoaderTable, RegistersTheSeventyTwoNamesInOrder) {
  const std::vector<const char*> kNames = NiMainLibraryLoaderNames();
  // This must stop the test on a mismatch, because the lookups below index up to 71 without a
  // check of their own.
  ASSERT_EQ(kNames.size(), 72u);
  struct Position {
    size_t uiIndex;
    const char* pcName;
  };
  // A sample of positions, not the whole list: both ends and two neighbouring pairs, 11 and 12, 67
  // and 68. A name inserted or removed between two samples moves the later ones and is noticed.
  for (Position c : {Position{0, "NiAdditionalGeometryData"}, Position{11, "NiClusterAccumulator"},
                     Position{12, "NiCollisionSwitch"}, Position{37, "NiRotatingParticlesData"},
                     Position{67, "NiZBufferProperty"}, Position{68, "NiScreenSpaceCamera"},
                     Position{71, "NiScreenPolygon"}}) {
    EXPECT_STREQ(kNames[c.uiIndex], c.pcName) << c.uiIndex;
  }
  for (const char* pcName : kNames) {
    // These two names must stay out of the table. The comparison is by text, as equal literals
    // need not share an address.
    EXPECT_STRNE(pcName, "NiBackToFrontAccumulator");
    EXPECT_STRNE(pcName, "NiRenderTargetGroup");
  }
}

TEST(LoaderTable, EveryRegisteredClassRoundTripsThroughAFile) {
  // All classes share one test, so a failed ASSERT ends the run for the classes after it, while a
  // failed EXPECT lets the loop go on. The trace adds the class name to either message.
  for (const char* pcName : NiMainLibraryLoaderNames()) {
    SCOPED_TRACE(pcName);
    Scene kScene;
    kScene.m_spObject = NiNIFStream::CreateObjectByName(pcName);
    ASSERT_NE(kScene.m_spObject, nullptr);
    // The type is noted before the filler runs, because the filler may replace the object.
    const NiTypeRecord* pkCreated = kScene.m_spObject->GetTypeRecord();
    auto kFiller = Fillers().find(pcName);
    // Both a missing entry and a null filler leave the object as created; the missing one is
    // reported by the test for cases above.
    if (kFiller != Fillers().end() && kFiller->second) kFiller->second(kScene);
    // Guards the cases that swap in an object of their own: one of another class would make the
    // rest of the loop test the wrong type.
    ASSERT_EQ(kScene.m_spObject->GetTypeRecord(), pkCreated);

    vtest::Bytes kFirst = pixeltest::SaveObjects(TopObjects(kScene));
    NiNIFStream kReader;
    ASSERT_TRUE(kReader.Load(kFirst.data(), static_cast<uint32_t>(kFirst.size()))) << kReader.GetLastErrorMessage();
    // Only top-level objects count. For the skin that is 1 + 1 = 2, although the file also holds
    // its skin data and two bones.
    ASSERT_EQ(kReader.GetObjectCount(), 1 + kScene.m_kCompanions.size());
    NiObject* pkLoaded = kReader.GetObjectAt(0);
    EXPECT_EQ(pkLoaded->GetTypeRecord(), pkCreated);
    // Equality is asked from both sides because IsEqual is virtual and runs on the object it is
    // called on; an answer that held in one direction only would fail here.
    EXPECT_TRUE(pkLoaded->IsEqual(kScene.m_spObject));
    EXPECT_TRUE(kScene.m_spObject->IsEqual(pkLoaded));

    // The loaded objects are gathered in file order, the same order TopObjects gave, as any other
    // order would change the bytes.
    std::vector<NiObject*> kLoadedTop;
    for (uint32_t i = 0; i < kReader.GetObjectCount(); ++i) kLoadedTop.push_back(kReader.GetObjectAt(i));
    // The byte comparison also catches what IsEqual leaves out, such as the z-buffer flag bits
    // above 5.
    EXPECT_EQ(pixeltest::SaveObjects(kLoadedTop), kFirst);
  }
}

}  // namespace
