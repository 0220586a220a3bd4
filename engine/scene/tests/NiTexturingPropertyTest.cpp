/*
 * Tests the texturing property: its slots for base, bump, parallax and decal maps, its separate
 * list of shader maps, and the flags word that sums them up. The first half works on properties in
 * memory, covering slot access, ownership, cloning, comparison and debug output. The second half
 * builds byte images of current and older file layouts, loads them through the scenetest helpers
 * and checks where each map ends up. In those old files a map's texture-coordinate set is its slot
 * number in the file, so a moved map can still be recognised after loading.
 */
#include "engine/scene/NiTexturingProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using Map = NiTexturingProperty::Map;
using BumpMap = NiTexturingProperty::BumpMap;
using ParallaxMap = NiTexturingProperty::ParallaxMap;
using ShaderMap = NiTexturingProperty::ShaderMap;
using scenetest::DebugLines;
using scenetest::TestTexture;

// Clone hands back a plain object pointer, so spClone holds it while it is cast. The returned
// typed pointer takes its own reference before spClone lets go, which keeps the clone alive.
NiPointer<NiTexturingProperty> TexturingClone(NiTexturingProperty* pkProperty) {
  NiPointer<NiObject> spClone(pkProperty->Clone());
  return NiPointer<NiTexturingProperty>(NiDynamicCast<NiTexturingProperty>(&*spClone));
}

TEST(NiTexturingProperty, DefaultPropertyHasNineEmptySlots) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  // 0x0004 is APPLY_MODULATE alone: no decals are counted and the multi-texture bit is clear.
  EXPECT_EQ(spProperty->GetFlags(), 0x0004u);
  EXPECT_EQ(spProperty->GetApplyMode(), NiTexturingProperty::APPLY_MODULATE);
  // The array starts with nine slots that all hold null, so its size is 9 while its effective
  // size, which counts filled slots, is 0.
  EXPECT_EQ(spProperty->GetMaps().GetSize(), 9u);
  EXPECT_EQ(spProperty->GetMaps().GetEffectiveSize(), 0u);
  EXPECT_EQ(spProperty->GetShaderMaps(), nullptr);
  EXPECT_EQ(spProperty->GetPropertyType(), NiProperty::TEXTURING);
  NiPointer<NiTexturingProperty> spOther(new NiTexturingProperty);
  EXPECT_TRUE(spProperty->IsEqual(spOther));
  EXPECT_TRUE(NiIsExactClass(&NiTexturingProperty::ms_kTypeRecord, NiProperty::GetDefault(NiProperty::TEXTURING)));
}

TEST(NiTexturingProperty, MultiTextureFollowsTheSlotsAboveTheBase) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  auto* pkGloss = new Map;
  spProperty->SetMapAt(NiTexturingProperty::GLOSS_INDEX, pkGloss);
  EXPECT_TRUE(spProperty->IsMultiTexture());
  // The slot is emptied before the map is deleted, so the property never holds a pointer to freed
  // memory when IsMultiTexture looks at its slots.
  spProperty->SetMapAt(NiTexturingProperty::GLOSS_INDEX, nullptr);
  delete pkGloss;  // storing never deletes what the slot held
  EXPECT_FALSE(spProperty->IsMultiTexture());

  spProperty->SetMapAt(NiTexturingProperty::BASE_INDEX, new Map);
  EXPECT_FALSE(spProperty->IsMultiTexture());
  // Index 12 lies past the nine initial slots, so storing there grows the array to 13. Reading
  // past the end, as with 40 below, gives null and needs no growth.
  spProperty->SetMapAt(12, new Map);
  EXPECT_TRUE(spProperty->IsMultiTexture());
  EXPECT_EQ(spProperty->GetMaps().GetSize(), 13u);
  EXPECT_EQ(spProperty->GetMapAt(40), nullptr);
}

TEST(NiTexturingProperty, DecalsAreCountedAndOwned) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  // The test keeps no pointer to these decals and never deletes them, in contrast to the gloss map
  // above, which had to be freed by hand after SetMapAt.
  spProperty->SetDecalAt(0, new Map);
  // 0x0015 is made up of 0x0010 for one decal, 0x0004 for APPLY_MODULATE and 0x0001 for
  // multi-texture.
  EXPECT_EQ(spProperty->GetFlags(), 0x0015u);
  EXPECT_NE(spProperty->GetMapAt(NiTexturingProperty::DECAL_BASE), nullptr);
  spProperty->SetDecalAt(3, new Map);  // past the used slots
  EXPECT_EQ(spProperty->GetDecalMapCount(), 2u);
  // Decal 3 lands in slot 8 + 3 = 11, hence size 12. Slots 9 and 10 stay empty and are not
  // counted, so the decal count is 2 and not 4.
  EXPECT_EQ(spProperty->GetMaps().GetSize(), 12u);
  spProperty->SetDecalAt(0, spProperty->GetMapAt(NiTexturingProperty::DECAL_BASE));  // the same map stays
  EXPECT_EQ(spProperty->GetDecalMapCount(), 2u);
  spProperty->SetDecalAt(0, nullptr);
  spProperty->SetDecalAt(3, nullptr);
  EXPECT_EQ(spProperty->GetDecalMapCount(), 0u);
  EXPECT_FALSE(spProperty->IsMultiTexture());
}

TEST(NiTexturingProperty, ShaderMapsAreOwnedAndAddressedByNumber) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  // Storing null past the end creates the list but does not lengthen it: the pointer is no longer
  // null, while the size is still 0.
  spProperty->SetShaderMapAt(4, nullptr);
  ASSERT_NE(spProperty->GetShaderMaps(), nullptr);
  EXPECT_EQ(spProperty->GetShaderMaps()->GetSize(), 0u);
  // Number 2 in an empty list gives size 3, with numbers 0 and 1 left empty.
  spProperty->SetShaderMapAt(
      2, new ShaderMap(nullptr, 0, NiTexturingProperty::WRAP_S_WRAP_T, NiTexturingProperty::FILTER_BILERP, 11));
  EXPECT_EQ(spProperty->GetShaderMaps()->GetSize(), 3u);
  EXPECT_EQ(spProperty->GetShaderMapAt(2)->m_uiID, 11u);
  // Replaces a filled entry. The test does not free the first map, since the property took it over
  // when it was stored.
  spProperty->SetShaderMapAt(
      2, new ShaderMap(nullptr, 1, NiTexturingProperty::CLAMP_S_WRAP_T, NiTexturingProperty::FILTER_NEAREST, 12));
  const ShaderMap* pkMap = spProperty->GetShaderMapAt(2);
  EXPECT_EQ(pkMap->m_uiID, 12u);
  EXPECT_EQ(pkMap->GetTextureIndex(), 1u);
  EXPECT_EQ(pkMap->GetClampMode(), NiTexturingProperty::CLAMP_S_WRAP_T);
  EXPECT_EQ(pkMap->GetFilterMode(), NiTexturingProperty::FILTER_NEAREST);
  EXPECT_EQ(spProperty->GetShaderMapAt(9), nullptr);
}

TEST(NiTexturingProperty, BaseSettersMakeTheBaseMap) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  spProperty->SetBaseFilterMode(NiTexturingProperty::FILTER_TRILERP);
  ASSERT_NE(spProperty->GetBaseMap(), nullptr);
  // The setter had to create the map first. 0x3200 holds the clamp mode in the top digit (3, the
  // default WRAP_S_WRAP_T), the filter mode in the next (2, trilinear) and the coordinate set in
  // the low byte (0).
  EXPECT_EQ(spProperty->GetBaseMap()->GetFlags(), 0x3200u);
  spProperty->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  // Only the clamp digit changes, from 3 to 0; the filter mode set earlier survives.
  EXPECT_EQ(spProperty->GetBaseMap()->GetFlags(), 0x0200u);
  NiPointer<TestTexture> spTexture(new TestTexture);
  spProperty->SetBaseTexture(spTexture);
  EXPECT_EQ(spProperty->GetBaseMap()->GetTexture(), spTexture);
  // One reference belongs to spTexture and one to the base map.
  EXPECT_EQ(spTexture->GetRefCount(), 2u);
  spProperty->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  // APPLY_REPLACE is 0, and a base map alone sets neither the multi-texture bit nor a decal count,
  // so the whole word is 0.
  EXPECT_EQ(spProperty->GetFlags(), 0x0000u);
}

TEST(NiTexturingProperty, MapSlotNames) {
  struct Case {
    const char* pcName;
    bool bFound;
    uint32_t uiIndex;
  };
  // Names match whatever their case, but only in full: "bump" finds slot 5, "Bum" finds nothing.
  const Case akCases[] = {{"Base", true, 0},  {"bump", true, 5},      {"PARALLAX", true, 7}, {"Decal", true, 8},
                          {"Shader", true, 9}, {"Specular", false, 0}, {"Bum", false, 0}};
  for (const Case& kCase : akCases) {
    // Preset to a number no name maps to, so a lookup that reports success without writing the
    // index is noticed, even for slot 0.
    uint32_t uiIndex = 99;
    EXPECT_EQ(NiTexturingProperty::FindMapSlot(NiFixedString(kCase.pcName), uiIndex), kCase.bFound) << kCase.pcName;
    if (kCase.bFound) {
      EXPECT_EQ(uiIndex, kCase.uiIndex) << kCase.pcName;
    }
  }
  uint32_t uiIndex = 0;
  EXPECT_FALSE(NiTexturingProperty::FindMapSlot(NiFixedString(), uiIndex));
  EXPECT_STREQ(NiTexturingProperty::GetMapSlotName(NiTexturingProperty::BUMP_INDEX), "Bump");
  EXPECT_EQ(NiTexturingProperty::GetMapSlotName(6), NiFixedString("Normal"));
  EXPECT_FALSE(NiTexturingProperty::GetMapSlotName(10).Exists());
}

// A property with a map of every kind, a transform and a shader map.
NiPointer<NiTexturingProperty> FullProperty(NiTexture* pkTexture) {
  // Slot 8 and shader map 0 are left empty on purpose of position: the decal goes to slot 9 and
  // the shader map to number 1, so cloning and saving have to keep gaps. The base, bump and shader
  // maps share one texture.
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  spProperty->SetBaseTexture(pkTexture);
  auto* pkBump = new BumpMap(pkTexture, 1, NiTexturingProperty::CLAMP_S_WRAP_T);
  pkBump->m_fBumpMat11 = -0.25f;
  spProperty->SetMapAt(NiTexturingProperty::BUMP_INDEX, pkBump);
  auto* pkParallax = new ParallaxMap;
  pkParallax->m_fParallaxOffset = 0.125f;
  spProperty->SetMapAt(NiTexturingProperty::PARALLAX_INDEX, pkParallax);
  // Each value group differs from a plain default in some way, and the transform is handed to the
  // map, so the test does not delete it.
  auto* pkTransform = new NiTextureTransform(NiPoint2(0.5f, 0.0f), 1.0f, NiPoint2(2.0f, 2.0f), NiPoint2(0.5f, 0.5f),
                                             NiTextureTransform::MAX_TRANSFORM);
  spProperty->SetDecalAt(
      1, new Map(nullptr, 2, NiTexturingProperty::WRAP_S_CLAMP_T, NiTexturingProperty::FILTER_NEAREST, pkTransform));
  spProperty->SetShaderMapAt(
      1, new ShaderMap(pkTexture, 0, NiTexturingProperty::WRAP_S_WRAP_T, NiTexturingProperty::FILTER_BILERP, 7));
  return spProperty;
}

TEST(NiTexturingProperty, CloneCopiesEveryMapByKind) {
  NiPointer<TestTexture> spTexture(new TestTexture);
  NiPointer<NiTexturingProperty> spProperty = FullProperty(spTexture);
  NiPointer<NiTexturingProperty> spClone = TexturingClone(spProperty);
  ASSERT_NE(spClone, nullptr);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  EXPECT_EQ(spClone->GetFlags(), spProperty->GetFlags());
  EXPECT_EQ(spClone->GetMaps().GetSize(), spProperty->GetMaps().GetSize());
  // The kind must survive cloning: a bump map copied as a plain map would lose its luma and matrix
  // values, and the casts further down would be invalid.
  EXPECT_EQ(spClone->GetMapAt(5)->GetMapKind(), NiTexturingProperty::MAP_CLASS_BUMP);
  EXPECT_EQ(spClone->GetMapAt(7)->GetMapKind(), NiTexturingProperty::MAP_CLASS_PARALLAX);
  // Maps and their transforms are copied, so editing the clone leaves the source alone, but the
  // texture behind them is shared.
  EXPECT_NE(spClone->GetMapAt(5), spProperty->GetMapAt(5));
  EXPECT_EQ(spClone->GetMapAt(0)->GetTexture(), spTexture);
  const NiTextureTransform* pkTransform = spClone->GetMapAt(9)->GetTextureTransform();
  ASSERT_NE(pkTransform, nullptr);
  EXPECT_NE(pkTransform, spProperty->GetMapAt(9)->GetTextureTransform());
  EXPECT_EQ(pkTransform->GetTransformMethod(), NiTextureTransform::MAX_TRANSFORM);

  // Disabled maps still compare equal; every other difference counts.
  spClone->GetMapAt(0)->SetEnabled(false);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  static_cast<BumpMap*>(spClone->GetMapAt(5))->m_fLumaOffset = 3.0f;
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  // A fresh clone is taken before each change. Otherwise the previous difference would still be
  // there, and the next check would pass without testing anything.
  spClone = TexturingClone(spProperty);
  static_cast<ParallaxMap*>(spClone->GetMapAt(7))->m_fParallaxOffset = 1.0f;
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  spClone = TexturingClone(spProperty);
  spClone->GetMapAt(9)->GetTextureTransform()->SetRotate(0.0f);
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  spClone = TexturingClone(spProperty);
  spClone->GetShaderMapAt(1)->m_uiID = 8;
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  spClone = TexturingClone(spProperty);
  spClone->GetMapAt(0)->SetTexture(nullptr);
  // Compared in both directions, because a missing texture has to be handled on either side.
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  EXPECT_FALSE(spProperty->IsEqual(spClone));
}

TEST(NiTexturingProperty, DebugLinesNameEveryMap) {
  NiPointer<TestTexture> spTexture(new TestTexture);
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  spProperty->SetMapAt(
      0, new Map(nullptr, 1, NiTexturingProperty::CLAMP_S_CLAMP_T, NiTexturingProperty::FILTER_TRILERP));
  auto* pkDecal = new Map;
  // 9 is no filter mode with a name; the debug text must fall back to a fixed word instead of
  // failing.
  pkDecal->SetFilterMode(static_cast<NiTexturingProperty::FilterMode>(9));
  spProperty->SetDecalAt(2, pkDecal);
  spProperty->SetShaderMapAt(
      0, new ShaderMap(nullptr, 0, NiTexturingProperty::WRAP_S_WRAP_T, NiTexturingProperty::FILTER_BILERP, 5));
  std::vector<std::string> kLines = DebugLines(*spProperty);
  auto itHeader = std::find(kLines.begin(), kLines.end(), "--- NiTexturingProperty ---");
  ASSERT_NE(itHeader, kLines.end());
  // Lines written by the base classes come before the header and are dropped, so the indexes below
  // count only this class's lines.
  std::vector<std::string> kOwn(itHeader + 1, kLines.end());
  // Five lines for the base map, five for the decal and six for the shader map, which adds its
  // m_uiID: 5 + 5 + 6 = 16.
  ASSERT_EQ(kOwn.size(), 16u);
  EXPECT_EQ(kOwn[0], "MultiTexture Base Map = 0");
  EXPECT_EQ(kOwn[1].rfind("m_spTexture  = ", 0), 0u) << kOwn[1];
  EXPECT_EQ(kOwn[2], "Clamp Mode  = CLAMP_S_CLAMP_T");
  EXPECT_EQ(kOwn[3], "Filter Mode = FILTER_TRILERP");
  EXPECT_EQ(kOwn[4], "Texture Coord Index  = 1");
  EXPECT_EQ(kOwn[5], "MultiTexture Decal Map 2 = 10");
  // The first number is the decal's own, the second its slot: 8 + 2 = 10.
  EXPECT_EQ(kOwn[8], "Filter Mode = UNKNOWN!!!");
  EXPECT_EQ(kOwn[10], "Shader Map = 0");
  EXPECT_EQ(kOwn[11], "m_uiID = 5");
}

// ---------------------------------------------------------------------------
// Streaming

vtest::Bytes WithBase(uint32_t uiVersion, const vtest::Bytes& kOwn) {
  // The fields of the base class precede those of the property in the stream, so they are taken
  // for the same version and put in front.
  vtest::Bytes kBytes = scenetest::PropertyBaseFields(uiVersion);
  kBytes.insert(kBytes.end(), kOwn.begin(), kOwn.end());
  return kBytes;
}

TEST(NiTexturingPropertyStream, CurrentLayoutMatchesTheFixture) {
  const vtest::Bytes kOwn = vtest::Fixture("engine/scene/tests/data/texturing_20.2.0.8.hex");
  const vtest::Bytes kBytes = WithBase(scenetest::CURRENT, kOwn);
  NiPointer<NiTexturingProperty> spLoaded(new NiTexturingProperty);
  // Starts at the opposite of the expected result, so the check fails if LoadSteps never writes
  // it. The returned byte count must equal the input size, which shows that no field was skipped
  // or left over.
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spLoaded, scenetest::CURRENT, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);

  NiPointer<NiTexturingProperty> spExpected(new NiTexturingProperty);
  spExpected->SetMapAt(0, new Map);
  auto* pkBump = new BumpMap(nullptr, 2, NiTexturingProperty::CLAMP_S_WRAP_T, NiTexturingProperty::FILTER_TRILERP);
  pkBump->m_fLumaScale = 2.0f;
  pkBump->m_fLumaOffset = 1.0f;
  pkBump->m_fBumpMat11 = -0.25f;
  spExpected->SetMapAt(5, pkBump);
  auto* pkShader = new ShaderMap;
  pkShader->m_uiID = 7;
  pkShader->SetTextureTransform(new NiTextureTransform(NiPoint2(0.5f, 0.0f), 0.0f, NiPoint2(1.0f, 2.0f),
                                                       NiPoint2(0.5f, 0.5f), NiTextureTransform::MAYA_TRANSFORM));
  spExpected->SetShaderMapAt(0, pkShader);
  EXPECT_TRUE(spLoaded->IsEqual(spExpected));
  // Saves the property built by hand, not the loaded one, so saving is checked against the fixture
  // independently of loading.
  EXPECT_EQ(scenetest::SaveStep(*spExpected), kBytes);
}

TEST(NiTexturingPropertyStream, SavedFileLoadsBackEqual) {
  // Loading creates objects by class name, so the test's own texture class has to be registered
  // before the round trip; it is taken out again at the end.
  NiNIFStream::RegisterLoader("TestTexture", &TestTexture::CreateObject);
  NiPointer<TestTexture> spTexture(new TestTexture);
  NiPointer<NiTexturingProperty> spProperty = FullProperty(spTexture);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spProperty);
  auto* pkLoaded = NiDynamicCast<NiTexturingProperty>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spProperty));
  EXPECT_EQ(pkLoaded->GetDecalMapCount(), 1u);
  ASSERT_NE(pkLoaded->GetMapAt(0)->GetTexture(), nullptr);
  // Both maps must point to the same loaded object: a shared texture stays shared and is not
  // loaded once per map.
  EXPECT_EQ(pkLoaded->GetMapAt(0)->GetTexture(), pkLoaded->GetShaderMapAt(1)->GetTexture());
  NiNIFStream::UnregisterLoader("TestTexture");
}

// A map record of a file before 20.1.0.2: modes as 32-bit values.
void PutOldMap(vtest::Bytes& kOut, uint32_t uiVersion, uint32_t uiClamp, uint32_t uiFilter, uint32_t uiSet) {
  vtest::PutU32(kOut, 0xFFFFFFFF);
  vtest::PutU32(kOut, uiClamp);
  vtest::PutU32(kOut, uiFilter);
  vtest::PutU32(kOut, uiSet);
  if (uiVersion < 0x0A030004) {
    vtest::PutU16(kOut, 0);
    vtest::PutU16(kOut, 0);
  }
  if (uiVersion < 0x04010010) vtest::PutU16(kOut, 0);
  if (uiVersion >= 0x0A00010A) kOut.push_back(0);
}

// An old file of uiSlots slots with maps in the given slots; each map's
// texture-coordinate set is its file slot.
vtest::Bytes OldDecalFile(uint32_t uiVersion, uint32_t uiSlots, std::initializer_list<uint32_t> kPresent) {
  vtest::Bytes kOwn;
  // These files start with the apply mode as a 32-bit value, where the current layout has a 16-bit
  // flags word.
  vtest::PutU32(kOwn, 4);  // apply mode 4 reads as APPLY_MODULATE
  vtest::PutU32(kOwn, uiSlots);
  for (uint32_t i = 0; i < uiSlots; ++i) {
    const bool bPresent = std::find(kPresent.begin(), kPresent.end(), i) != kPresent.end();
    kOwn.push_back(bPresent ? 1 : 0);
    if (bPresent) PutOldMap(kOwn, uiVersion, 0, 2, i);
  }
  // No shader maps follow. Without this count the load would run past the end of the data.
  vtest::PutU32(kOwn, 0);
  return WithBase(uiVersion, kOwn);
}

// Loads an old file whole and expects slots 6 and 7 emptied.
NiPointer<NiTexturingProperty> LoadOldDecals(uint32_t uiVersion, const vtest::Bytes& kBytes) {
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, uiVersion, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);
  EXPECT_EQ(spProperty->GetMapAt(6), nullptr);
  EXPECT_EQ(spProperty->GetMapAt(7), nullptr);
  return spProperty;
}

TEST(NiTexturingPropertyStream, OldSlotsSixAndSevenBecomeDecals) {
  const uint32_t uiVersion = 0x14000004;  // 20.0.0.4
  NiPointer<NiTexturingProperty> spProperty = LoadOldDecals(uiVersion, OldDecalFile(uiVersion, 8, {6, 7}));
  ASSERT_NE(spProperty->GetMapAt(8), nullptr);
  ASSERT_NE(spProperty->GetMapAt(9), nullptr);
  // The map moved as a whole: its set still names file slot 6, though it now sits in slot 8.
  EXPECT_EQ(spProperty->GetMapAt(8)->GetFlags(), 0x0206u);  // clamp 0, filter 2, set 6
  EXPECT_EQ(spProperty->GetMapAt(9)->GetTextureIndex(), 7u);
  EXPECT_EQ(spProperty->GetDecalMapCount(), 2u);
  // 0x0025 is two decals (0x0020), APPLY_MODULATE (0x0004) and multi-texture (0x0001), so the
  // moved maps count as decals in the flags too.
  EXPECT_EQ(spProperty->GetFlags(), 0x0025u);
}

TEST(NiTexturingPropertyStream, OldSlotSixGoesToEightAndSevenToNine) {
  const uint32_t uiVersion = 0x14000004;  // 20.0.0.4
  struct Case {
    const char* pcWhat;
    uint32_t uiSlots;
    // The list only refers to an array that lives as long as akCases, so cases are used by
    // reference; a Case copied out of this scope would refer to a dead array.
    std::initializer_list<uint32_t> kPresent;
    int aiAfter[4];  // file slot of the map in slots 8 to 11, -1 for none
    uint32_t uiDecals;
  };
  // Decals already in the file move up to make room. With file slots 6 and 8 filled, map 6 takes
  // slot 8 and the old decal goes to slot 9; with 6 to 9 filled, they end in 8 to 11 in the same
  // order.
  const Case akCases[] = {
      {"slot 6 alone", 8, {6}, {6, -1, -1, -1}, 1},
      {"slot 7 alone: slot 8 stays empty", 8, {7}, {-1, 7, -1, -1}, 1},
      {"slot 6 before a decal", 9, {6, 8}, {6, 8, -1, -1}, 2},
      {"slots 6 and 7 before two decals", 10, {6, 7, 8, 9}, {6, 7, 8, 9}, 4},
      // Left open by the old layout: the slot-7 map takes the free slot 8.
      {"slot 7 alone before a decal", 9, {7, 8}, {7, 8, -1, -1}, 2},
  };
  for (const Case& c : akCases) {
    SCOPED_TRACE(c.pcWhat);
    NiPointer<NiTexturingProperty> spProperty =
        LoadOldDecals(uiVersion, OldDecalFile(uiVersion, c.uiSlots, c.kPresent));
    for (uint32_t i = 0; i < 4; ++i) {
      const NiTexturingProperty::Map* pkMap = spProperty->GetMapAt(8 + i);
      // The sign is tested before the cast below, since -1 turned into an unsigned number would
      // look like a huge coordinate set.
      if (c.aiAfter[i] < 0) {
        EXPECT_EQ(pkMap, nullptr) << 8 + i;
      } else {
        ASSERT_NE(pkMap, nullptr) << 8 + i;
        EXPECT_EQ(pkMap->GetTextureIndex(), uint32_t(c.aiAfter[i])) << 8 + i;
      }
    }
    EXPECT_EQ(spProperty->GetDecalMapCount(), c.uiDecals);
  }
}

TEST(NiTexturingPropertyStream, FilesWithoutABumpSlotShiftTheirMaps) {
  const uint32_t uiVersion = 0x03010000;  // 3.1.0.0
  vtest::Bytes kOwn;
  vtest::PutU32(kOwn, 2);
  vtest::PutU32(kOwn, 7);
  for (uint32_t i = 0; i < 7; ++i) {
    // Fills the base slot and file slots 5 and 6. With an empty bump slot put in at 5, the latter
    // two count as slots 6 and 7, which in turn become decals in slots 8 and 9.
    bool bPresent = i == 0 || i >= 5;
    vtest::PutU32(kOwn, bPresent ? 1 : 0);
    if (bPresent) PutOldMap(kOwn, uiVersion, 3, 1, i);
  }
  const vtest::Bytes kBytes = WithBase(uiVersion, kOwn);

  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, uiVersion, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);  // the link step took eight has-map flags
  EXPECT_NE(spProperty->GetMapAt(0), nullptr);
  for (uint32_t uiSlot : {5u, 6u, 7u}) EXPECT_EQ(spProperty->GetMapAt(uiSlot), nullptr) << uiSlot;
  ASSERT_NE(spProperty->GetMapAt(8), nullptr);
  ASSERT_NE(spProperty->GetMapAt(9), nullptr);
  EXPECT_EQ(spProperty->GetMapAt(8)->GetTextureIndex(), 5u);
  EXPECT_EQ(spProperty->GetMapAt(9)->GetTextureIndex(), 6u);
  // File slot 5 was read as a plain map and not as a bump map, although 5 is the bump index in
  // memory.
  EXPECT_EQ(spProperty->GetMapAt(8)->GetMapKind(), NiTexturingProperty::MAP_CLASS_BASE);
  EXPECT_EQ(spProperty->GetDecalMapCount(), 2u);
}

TEST(NiTexturingPropertyStream, FilesWithoutABumpSlotEndingBeforeItStillLink) {
  const uint32_t uiVersion = 0x03010000;  // 3.1.0.0
  vtest::Bytes kOwn;
  vtest::PutU32(kOwn, 2);
  // Two slots end the file's list before the bump position, so there is no map to shift, but the
  // extra flag is still taken.
  vtest::PutU32(kOwn, 2);
  vtest::PutU32(kOwn, 1);
  PutOldMap(kOwn, uiVersion, 3, 1, 0);
  vtest::PutU32(kOwn, 0);
  const vtest::Bytes kBytes = WithBase(uiVersion, kOwn);

  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  bool bFailed = true;
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, uiVersion, kBytes, &bFailed), kBytes.size());
  EXPECT_FALSE(bFailed);  // three has-map flags for the link step's two maps and the bump slot
  EXPECT_NE(spProperty->GetMapAt(0), nullptr);
  EXPECT_EQ(spProperty->GetMaps().GetEffectiveSize(), 1u);
  EXPECT_EQ(spProperty->GetDecalMapCount(), 0u);
}

TEST(NiTexturingPropertyStream, CountsPastTheDataFailTheLoad) {
  vtest::Bytes kOwn;
  vtest::PutU16(kOwn, 0x0004);
  // Claims far more slots than the single byte after it can supply. The load has to fail and leave
  // the slots without maps.
  vtest::PutU32(kOwn, 0xFFFFFFF0);
  kOwn.push_back(0);
  NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
  bool bFailed = false;
  scenetest::LoadSteps(*spProperty, scenetest::CURRENT, WithBase(scenetest::CURRENT, kOwn), &bFailed);
  EXPECT_TRUE(bFailed);
  EXPECT_EQ(spProperty->GetMaps().GetEffectiveSize(), 0u);

  vtest::Bytes kShader;
  vtest::PutU16(kShader, 0x0004);
  vtest::PutU32(kShader, 0);
  vtest::PutU32(kShader, 70000);
  // Reset because the first load set it; a leftover true would hide a second load that wrongly
  // succeeds.
  bFailed = false;
  scenetest::LoadSteps(*spProperty, scenetest::CURRENT, WithBase(scenetest::CURRENT, kShader), &bFailed);
  EXPECT_TRUE(bFailed);
  // The count is refused before a list is created, so the pointer stays null and not merely empty.
  EXPECT_EQ(spProperty->GetShaderMaps(), nullptr);
}

// Counts the data can hold but a property cannot: silently reading them as
// none would read the has-map flags as the fields after them.
TEST(NiTexturingPropertyStream, CountsPastWhatAPropertyHoldsFailTheLoad) {
  for (bool bShaderMaps : {false, true}) {
    vtest::Bytes kOwn;
    vtest::PutU16(kOwn, 0x0004);
    // The shader map count comes after the slots, so that case needs a slot count of 0 first; the
    // other case puts a shader count of 0 at the end.
    if (bShaderMaps) vtest::PutU32(kOwn, 0);
    vtest::PutU32(kOwn, 70000);
    // One zero has-map byte for each of the 70000 claimed entries, so the data does not run short
    // at the flags and the count itself has to cause the failure.
    kOwn.resize(kOwn.size() + 70000, 0);
    if (!bShaderMaps) vtest::PutU32(kOwn, 0);
    NiPointer<NiTexturingProperty> spProperty(new NiTexturingProperty);
    bool bFailed = false;
    scenetest::LoadSteps(*spProperty, scenetest::CURRENT, WithBase(scenetest::CURRENT, kOwn), &bFailed);
    EXPECT_TRUE(bFailed) << bShaderMaps;
    EXPECT_EQ(spProperty->GetShaderMaps(), nullptr) << bShaderMaps;
  }
}

}  // namespace
