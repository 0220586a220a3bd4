// Alpha, z-buffer and fog properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using scenetest::PutF32;

// The lines after the class's own header.
std::vector<std::string> RenderOwnLines(const NiObject& kObject, const char* pcClass) {
  // Gives an empty list when the header is not found, so a wrong class name shows up as a failed
  // comparison. The step past kHeader leaves out the header line itself.
  std::vector<std::string> kLines = scenetest::DebugLines(kObject);
  auto kHeader = std::find(kLines.begin(), kLines.end(), std::string("--- ") + pcClass + " ---");
  return std::vector<std::string>(kHeader == kLines.end() ? kLines.end() : kHeader + 1, kLines.end());
}

// The property's own part of a block, after the part of the named object and,
// before 10.0.1.2, the legacy flag word.
template <class Property>
NiPointer<Property> LoadedProperty(uint32_t uiVersion, uint16_t usLegacyFlags, const vtest::Bytes& kOwn) {
  vtest::Bytes kBlock = scenetest::PropertyBaseFields(uiVersion, usLegacyFlags);
  scenetest::Append(kBlock, kOwn);
  NiPointer<Property> spProperty = new Property;
  // A failed read is recorded but does not stop the test, because the ASSERT macros cannot be used
  // in a function that returns a value. The property is returned either way, and the version is
  // added to the message in hex.
  EXPECT_TRUE(
      scenetest::ReadsWhole(kBlock, uiVersion, [&](NiNIFStream& kStream) { spProperty->LoadFromStream(kStream); }))
      << std::hex << uiVersion;
  return spProperty;
}

TEST(NiAlphaProperty, DefaultsAndDebugNames) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  EXPECT_EQ(spAlpha->GetPropertyType(), NiProperty::ALPHA);
  // 0x00EC holds source blend 6 from bit 1 and destination blend 7 from bit 5 (6 << 1 | 7 << 5 =
  // 0x0C | 0xE0). Bit 0 for blending, bit 9 for testing, the test mode from bit 10 and bit 13 for
  // no sorting are all zero.
  EXPECT_EQ(spAlpha->GetFlags(), 0x00ECu);
  EXPECT_EQ(RenderOwnLines(*spAlpha, "NiAlphaProperty"),
            (std::vector<std::string>{"m_bAlpha = false", "m_eSrcBlend = ALPHA_SRCALPHA",
                                      "m_eDestBlend = ALPHA_INVSRCALPHA", "m_bAlphaTest = false",
                                      "m_eTestMode = TEST_ALWAYS", "m_ucTestRef = 0", "m_bNoSorter = false"}));
  // 13 fits in the four bits of the source field but matches no named function, so the debug line
  // must fall back to its unknown text instead of indexing past the names.
  spAlpha->SetSrcBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(13));
  EXPECT_EQ(RenderOwnLines(*spAlpha, "NiAlphaProperty")[1], "m_eSrcBlend = UNKNOWN!!!");
}

TEST(NiAlphaProperty, EachSetterReplacesOnlyItsBits) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHASAT);
  spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  spAlpha->SetAlphaTesting(true);
  spAlpha->SetTestMode(NiAlphaProperty::TEST_NEVER);
  spAlpha->SetNoSorterFlag(true);
  // Together these bits are 0x3E15. The defaults 6 and 7 of the blend fields must be cleared
  // before the new value goes in: or-ing 10 onto 6 would give 14, and or-ing 0 onto 7 would leave
  // 7.
  EXPECT_EQ(spAlpha->GetFlags(), 0x1 | (10 << 1) | (0 << 5) | 0x200 | (7 << 10) | 0x2000);
  spAlpha->SetTestMode(NiAlphaProperty::TEST_GREATER);
  spAlpha->SetAlphaBlending(false);
  // Going from test mode 7 to 4 needs bits 10 and 11 cleared, which gives 0x3214. The getters
  // below check that the neighbouring fields were left alone.
  EXPECT_EQ(spAlpha->GetFlags(), (10 << 1) | 0x200 | (4 << 10) | 0x2000);
  EXPECT_EQ(spAlpha->GetSrcBlendMode(), NiAlphaProperty::ALPHA_SRCALPHASAT);
  EXPECT_EQ(spAlpha->GetTestMode(), NiAlphaProperty::TEST_GREATER);
  EXPECT_TRUE(spAlpha->GetNoSorter());
}

TEST(NiAlphaProperty, TheExtraValueIsClonedButNeitherComparedNorSaved) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty, spOther = new NiAlphaProperty;
  spAlpha->SetExtraValue(-5);
  spAlpha->SetTestRef(128);
  spOther->SetTestRef(128);
  // Equal although the extra values are -5 and 0, since the comparison leaves that value out.
  EXPECT_TRUE(spAlpha->IsEqual(spOther));
  NiPointer<NiAlphaProperty> spClone = static_cast<NiAlphaProperty*>(spAlpha->Clone());
  EXPECT_EQ(spClone->GetExtraValue(), -5);
  EXPECT_EQ(spClone->GetTestRef(), 128u);
  spOther->SetNoSorterFlag(true);
  EXPECT_FALSE(spAlpha->IsEqual(spOther));

  // The flag word is stored low byte first, so ED 02 reads as 0x02ED: the default 0x00EC with bit
  // 0 and bit 9 added. The third byte is the test reference.
  vtest::Bytes kOwn{0xED, 0x02, 0x80};  // blending and testing on, reference 128
  NiPointer<NiAlphaProperty> spLoaded = LoadedProperty<NiAlphaProperty>(scenetest::CURRENT_VERSION, 0, kOwn);
  EXPECT_EQ(spLoaded->GetFlags(), 0x02EDu);
  EXPECT_EQ(spLoaded->GetTestRef(), 128u);
  EXPECT_EQ(spLoaded->GetExtraValue(), 0);
  // The qualified call skips virtual dispatch and writes just the part of the base class. The
  // alpha property may add three bytes to it, two for the flags and one for the reference, so a
  // saved extra value would break the sum.
  EXPECT_EQ(scenetest::Written([&](NiNIFStream& kStream) { spLoaded->NiProperty::SaveToStream(kStream); }).size() + 3,
            scenetest::Written([&](NiNIFStream& kStream) { spLoaded->SaveToStream(kStream); }).size());
  NiPointer<NiObject> spCopy = scenetest::SavedAndLoaded(spLoaded);
  ASSERT_NE(spCopy, nullptr);
  EXPECT_TRUE(spCopy->IsEqual(spLoaded));
}

TEST(NiAlphaProperty, OldFilesTakeTheLegacyFlags) {
  NiPointer<NiAlphaProperty> spOld = LoadedProperty<NiAlphaProperty>(0x0A000101, 0xFFFF, {0x10});
  EXPECT_EQ(spOld->GetFlags(), 0x3FFFu);
  EXPECT_EQ(spOld->GetTestRef(), 0x10u);
}

TEST(NiZBufferProperty, DefaultsFlagsAndTheSeparateFunctionOfMiddleVersions) {
  NiPointer<NiZBufferProperty> spZ = new NiZBufferProperty;
  EXPECT_EQ(spZ->GetPropertyType(), NiProperty::ZBUFFER);
  // 15 is the test switch in bit 0, the write switch in bit 1 and function 3, TEST_LESSEQUAL, from
  // bit 2.
  EXPECT_EQ(spZ->GetFlags(), 15u);
  EXPECT_EQ(spZ->GetTestFunction(), NiAlphaProperty::TEST_LESSEQUAL);
  EXPECT_EQ(RenderOwnLines(*spZ, "NiZBufferProperty"),
            (std::vector<std::string>{"m_bZTest = true", "m_bZWrite = true", "Test Function = TEST_LESSEQUAL"}));
  spZ->SetZBufferWrite(false);
  spZ->SetTestFunction(NiAlphaProperty::TEST_GREATER);
  EXPECT_EQ(spZ->GetFlags(), 0x1u | (4 << 2));

  // 20.1.0.1 still carries the function as a word of its own; 20.1.0.2 not.
  vtest::Bytes kOwn{0x03, 0x00};
  vtest::PutU32(kOwn, 6);
  // The flag word 0x0003 has no function bits set, so the 6 must come from the separate word: 0x3
  // | 0x18 = 0x1B.
  EXPECT_EQ(LoadedProperty<NiZBufferProperty>(0x14010001, 0, kOwn)->GetFlags(), 0x3u | (6 << 2));
  // Here the flag word is the whole part. Its function bits are zero and are taken as they stand,
  // not replaced by the default function.
  EXPECT_EQ(LoadedProperty<NiZBufferProperty>(0x14010002, 0, {0x01, 0x00})->GetFlags(), 0x1u);
  // Old files keep only the switches of the legacy word.
  vtest::Bytes kFunction;
  vtest::PutU32(kFunction, 2);
  // Bit 0 of 0xFFFE is clear and bit 1 is set, so testing is off and writing is on. The set bits
  // above them must not leak into the function, which is the 2 read from the block: 0x2 | 0x8 =
  // 0xA.
  EXPECT_EQ(LoadedProperty<NiZBufferProperty>(0x0A000101, 0xFFFE, kFunction)->GetFlags(), 0x2u | (2 << 2));

  NiPointer<NiZBufferProperty> spOther = new NiZBufferProperty;
  EXPECT_FALSE(spZ->IsEqual(spOther));
  spOther->SetZBufferWrite(false);
  spOther->SetTestFunction(NiAlphaProperty::TEST_GREATER);
  EXPECT_TRUE(spZ->IsEqual(spOther));
}

TEST(NiFogProperty, DefaultsAndTheValuesKeptBesideTheSavedState) {
  NiPointer<NiFogProperty> spFog = new NiFogProperty;
  EXPECT_EQ(spFog->GetPropertyType(), NiProperty::FOG);
  EXPECT_FALSE(spFog->GetFog());
  EXPECT_EQ(spFog->GetFogFunction(), NiFogProperty::FOG_Z_LINEAR);
  EXPECT_EQ(spFog->GetDepth(), 1.0f);
  EXPECT_EQ(spFog->GetFogColor(), NiColor(0, 0, 0));
  EXPECT_EQ(spFog->GetFogStart(), 10.0f);
  EXPECT_EQ(spFog->GetFogEnd(), 10000.0f);
  EXPECT_EQ(spFog->GetFogDensity(), 0.05f);
  EXPECT_EQ(spFog->GetFogAlpha(), 1.0f);
  // A negative density is clamped to zero rather than stored or ignored; ignoring it would leave
  // the 0.05 default.
  spFog->SetFogDensity(-3.0f);
  EXPECT_EQ(spFog->GetFogDensity(), 0.0f);
  // Start, end, density and alpha do not appear in the debug lines.
  EXPECT_EQ(RenderOwnLines(*spFog, "NiFogProperty"),
            (std::vector<std::string>{"Enable = false", "Depth = 1", "Function = FOG_Z_LINEAR",
                                      "Color = (0.000,0.000,0.000)"}));

  spFog->SetFogStart(5);
  spFog->SetFogDensity(0.5f);
  spFog->SetFogAlpha(0.25f);
  spFog->SetFogFunction(NiFogProperty::FOG_RANGE_SQ);
  NiPointer<NiFogProperty> spClone = static_cast<NiFogProperty*>(spFog->Clone());
  EXPECT_EQ(spClone->GetFogStart(), 5.0f);
  EXPECT_EQ(spClone->GetFogDensity(), 0.5f);
  // The clone takes over start and density but has the default alpha of 1, not the 0.25 of its
  // source. The comparison below still holds, so a difference in alpha does not make two fogs
  // unequal.
  EXPECT_EQ(spClone->GetFogAlpha(), 1.0f);
  EXPECT_EQ(spClone->GetFogFunction(), NiFogProperty::FOG_RANGE_SQ);
  EXPECT_TRUE(spClone->IsEqual(spFog));
}

TEST(NiFogProperty, TheOldFlagLayoutMovedIn5_0_0_22) {
  vtest::Bytes kOwn;
  // Depth comes first, then red, green and blue. Four different values make a swapped field
  // visible, and as powers of two they compare exactly.
  for (float f : {2.0f, 0.5f, 0.25f, 0.125f}) PutF32(kOwn, f);
  // 0x05000015 is 5.0.0.21. Its legacy word 0x000A is translated to 0x3 in the present layout,
  // with fog on in bit 0 and function 1, FOG_RANGE_SQ, from bit 1.
  NiPointer<NiFogProperty> spOld = LoadedProperty<NiFogProperty>(0x05000015, 0x000A, kOwn);
  EXPECT_EQ(spOld->GetFlags(), 0x3u);
  EXPECT_TRUE(spOld->GetFog());
  EXPECT_EQ(spOld->GetFogFunction(), NiFogProperty::FOG_RANGE_SQ);
  EXPECT_EQ(spOld->GetDepth(), 2.0f);
  EXPECT_EQ(spOld->GetFogColor(), NiColor(0.5f, 0.25f, 0.125f));
  EXPECT_EQ(LoadedProperty<NiFogProperty>(0x05000016, 0x000A, kOwn)->GetFlags(), 0x2u);

  // 0x0005 is fog on and function 2, FOG_VERTEX_ALPHA. In this version the flag word stands in the
  // class's own part, ahead of the depth.
  vtest::Bytes kCurrent{0x05, 0x00};
  scenetest::Append(kCurrent, kOwn);
  NiPointer<NiFogProperty> spFog = LoadedProperty<NiFogProperty>(scenetest::CURRENT_VERSION, 0, kCurrent);
  EXPECT_EQ(spFog->GetFogFunction(), NiFogProperty::FOG_VERTEX_ALPHA);
  vtest::Bytes kSaved = scenetest::Written([&](NiNIFStream& kStream) { spFog->SaveToStream(kStream); });
  // The base part comes first in the saved bytes, so the last 18, a two-byte word and four floats,
  // are compared with what was read.
  EXPECT_EQ(vtest::Bytes(kSaved.end() - kCurrent.size(), kSaved.end()), kCurrent);
}

TEST(NiRenderProperties, EveryKindSurvivesAFile) {
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaTesting(true);
  spAlpha->SetTestRef(77);
  NiPointer<NiZBufferProperty> spZ = new NiZBufferProperty;
  spZ->SetTestFunction(NiAlphaProperty::TEST_NOTEQUAL);
  NiPointer<NiFogProperty> spFog = new NiFogProperty;
  spFog->SetFog(true);
  spFog->SetDepth(0.75f);
  spFog->SetFogColor(NiColor(0.5f, 0.5f, 1.0f));
  // The casts turn the three smart pointers into one raw pointer type, which the braced list
  // needs. The smart pointers above keep the objects alive during the loop.
  for (NiProperty* pkProperty : {static_cast<NiProperty*>(spAlpha), static_cast<NiProperty*>(spZ),
                                 static_cast<NiProperty*>(spFog)}) {
    NiPointer<NiObject> spLoaded = scenetest::SavedAndLoaded(pkProperty);
    ASSERT_NE(spLoaded, nullptr) << pkProperty->GetTypeRecord()->GetName();
    // Checks that the loaded object has the same class, apart from the comparison of values that
    // follows.
    EXPECT_EQ(spLoaded->GetTypeRecord(), pkProperty->GetTypeRecord());
    EXPECT_TRUE(spLoaded->IsEqual(pkProperty)) << pkProperty->GetTypeRecord()->GetName();
  }
}

TEST(NiRenderProperties, TheCoreLibraryInstallsTheirDefaults) {
  NiPointer<NiPropertyState> spState = new NiPropertyState;
  for (uint32_t uiType : {NiProperty::ALPHA, NiProperty::FOG, NiProperty::ZBUFFER}) {
    // A missing default ends the test here, before the next line would call through a null
    // pointer.
    ASSERT_NE(spState->GetProperty(uiType), nullptr) << uiType;
    EXPECT_EQ(spState->GetProperty(uiType)->GetPropertyType(), uiType);
  }
  EXPECT_FALSE(static_cast<NiAlphaProperty*>(spState->GetProperty(NiProperty::ALPHA))->GetAlphaBlending());
}

}  // namespace
