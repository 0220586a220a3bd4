// The small render property kinds and the defaults the core library installs.
#include <gtest/gtest.h>

#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"
#include "engine/scene/tests/FileVersions.h"

namespace {

using scenetest::DebugLines;

// The lines a class adds after its header.
std::vector<std::string> PropertyOwnLines(const NiObject& kObject, const char* pcClass) {
  // Returns everything after the header up to the end, so it suits only the class that prints
  // last. A missing header gives an empty list, which then fails the caller's comparison.
  std::vector<std::string> kLines = DebugLines(kObject);
  auto itHeader = std::find(kLines.begin(), kLines.end(), std::string("--- ") + pcClass + " ---");
  return itHeader == kLines.end() ? std::vector<std::string>() : std::vector<std::string>(itHeader + 1, kLines.end());
}

template <class T>
NiPointer<T> PropertyClone(T* pkSource) {
  // Holds the raw result of Clone() while it is cast. The returned pointer takes its own reference
  // before this one is dropped, so the clone is not destroyed in between.
  NiPointer<NiObject> spClone(pkSource->Clone());
  return NiPointer<T>(NiDynamicCast<T>(&*spClone));
}

TEST(NiVertexColorProperty, ModesShareOneFlagWord) {
  NiPointer<NiVertexColorProperty> spProperty(new NiVertexColorProperty);
  // The lighting mode is bit 3 and the source mode starts at bit 4. The default 8 is therefore
  // lighting 1 with source 0.
  EXPECT_EQ(spProperty->GetFlags(), 8u);
  EXPECT_EQ(spProperty->GetPropertyType(), NiProperty::VERTEX_COLOR);
  spProperty->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  // Source 2 shifted by 4 is 0x20, and the lighting bit 8 stays set.
  EXPECT_EQ(spProperty->GetFlags(), 0x28u);
  spProperty->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  // LIGHTING_E is 0, so bit 3 is cleared and the source bits must survive.
  EXPECT_EQ(spProperty->GetFlags(), 0x20u);
  EXPECT_EQ(spProperty->GetSourceMode(), NiVertexColorProperty::SOURCE_AMB_DIFF);
  EXPECT_EQ(PropertyOwnLines(*spProperty, "NiVertexColorProperty"),
            (std::vector<std::string>{"Source Mode = SOURCE_AMB_DIFF", "Lighting Mode = LIGHTING_E"}));

  NiPointer<NiVertexColorProperty> spClone = PropertyClone<NiVertexColorProperty>(spProperty);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  // 3 fits the two source bits but names no mode. It is stored as it is, makes the objects
  // unequal, and prints as unknown.
  spClone->SetSourceMode(static_cast<NiVertexColorProperty::SourceVertexMode>(3));
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  EXPECT_EQ(PropertyOwnLines(*spClone, "NiVertexColorProperty").at(0), "Source Mode = UNKNOWN!!!");
}

TEST(NiStencilProperty, FieldsPackIntoTheFlagWord) {
  NiPointer<NiStencilProperty> spStencil(new NiStencilProperty);
  // 0x4180 is the test function 4 at bit 12 plus the pass action 3 at bit 7. Bit 0 is clear, so
  // the default has stencilling off.
  EXPECT_EQ(spStencil->GetFlags(), 0x4180u);
  EXPECT_EQ(spStencil->GetStencilFunction(), NiStencilProperty::TEST_GREATER);
  EXPECT_EQ(spStencil->GetStencilPassAction(), NiStencilProperty::ACTION_INCREMENT);
  EXPECT_EQ(spStencil->GetStencilMask(), 0xFFFFFFFFu);

  spStencil->SetStencilOn(true);
  spStencil->SetStencilFunction(NiStencilProperty::TEST_ALWAYS);
  spStencil->SetStencilFailAction(NiStencilProperty::ACTION_KEEP);
  spStencil->SetStencilPassZFailAction(NiStencilProperty::ACTION_ZERO);
  spStencil->SetStencilPassAction(NiStencilProperty::ACTION_INCREMENT);
  spStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  spStencil->SetStencilReference(5);
  spStencil->SetStencilMask(0xFF);
  // Adds up as 1 for enabled, 0 for the fail action at bit 1, 0x10 for the depth fail action at
  // bit 4, 0x180 for the pass action at bit 7, 0xC00 for the draw mode at bit 10 and 0x7000 for
  // the function at bit 12. The setters may run in any order, as each must leave the other fields
  // alone.
  EXPECT_EQ(spStencil->GetFlags(), 0x7D91u);
  EXPECT_EQ(PropertyOwnLines(*spStencil, "NiStencilProperty"),
            (std::vector<std::string>{"Enabled = true", "m_uiRef = 5", "m_uiMask = 255", "Test Funtion = TEST_ALWAYS",
                                      "Test Fail Action = ACTION_KEEP", "Depth Fail Action = ACTION_ZERO",
                                      "Test Pass Action = ACTION_INCREMENT", "Draw Mode = DRAW_BOTH"}));

  NiPointer<NiStencilProperty> spClone = PropertyClone<NiStencilProperty>(spStencil);
  EXPECT_TRUE(spClone->IsEqual(spStencil));
  // Reference and mask are stored outside the flag word, so equality has to look beyond the flags.
  spClone->SetStencilMask(0xFE);
  EXPECT_FALSE(spClone->IsEqual(spStencil));
  // Puts the mask back, so that the next inequality can come only from the flag word.
  spClone->SetStencilMask(0xFF);
  spClone->SetStencilPassAction(static_cast<NiStencilProperty::Action>(6));
  // 8 needs a fourth bit above bit 12. It must print as unknown and not wrap round to function 0.
  spClone->SetStencilFunction(static_cast<NiStencilProperty::TestFunc>(8));
  EXPECT_FALSE(spClone->IsEqual(spStencil));
  std::vector<std::string> kLines = PropertyOwnLines(*spClone, "NiStencilProperty");
  EXPECT_EQ(kLines.at(3), "Test Funtion = UNKNOWN!!!");
  EXPECT_EQ(kLines.at(6), "Test Pass Action = UNKNOWN!!!");
}

// The kinds whose state is bit 0 of their flag word.
template <class T>
void CheckOneBitKind(uint32_t uiType, uint16_t usDefaultFlags, const char* pcClass, const char* pcLine,
                     bool (T::*pfnGet)() const, void (T::*pfnSet)(bool)) {
  // The helper runs for several classes, so failures need the class name to tell them apart.
  SCOPED_TRACE(pcClass);
  NiPointer<T> spProperty(new T);
  EXPECT_EQ(spProperty->GetPropertyType(), uiType);
  // Checked before the setter runs, because setting the bit hides which default the kind started
  // with.
  EXPECT_EQ(spProperty->GetFlags(), usDefaultFlags);
  ((*spProperty).*pfnSet)(true);
  EXPECT_TRUE(((*spProperty).*pfnGet)());
  EXPECT_EQ(PropertyOwnLines(*spProperty, pcClass), std::vector<std::string>{std::string(pcLine) + " = true"});

  NiPointer<T> spClone = PropertyClone<T>(spProperty);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  ((*spClone).*pfnSet)(false);
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  // The clone's whole word drops to 0, so no other bit was set along the way.
  EXPECT_EQ(spClone->GetFlags(), 0u);
}

// Smooth shading is the only one of the three that starts switched on, hence its default word of
// 1.
TEST(NiPropertyKinds, OneBitKinds) {
  CheckOneBitKind<NiWireframeProperty>(NiProperty::WIREFRAME, 0, "NiWireframeProperty", "m_bWireframe",
                                       &NiWireframeProperty::GetWireframe, &NiWireframeProperty::SetWireframe);
  CheckOneBitKind<NiSpecularProperty>(NiProperty::SPECULAR, 0, "NiSpecularProperty", "m_bSpec",
                                      &NiSpecularProperty::GetSpecular, &NiSpecularProperty::SetSpecular);
  CheckOneBitKind<NiShadeProperty>(NiProperty::SHADE, 1, "NiShadeProperty", "m_bSmooth", &NiShadeProperty::GetSmooth,
                                   &NiShadeProperty::SetSmooth);
}

// Relies on the defaults that the core library has already installed; nothing here sets them up.
TEST(NiPropertyKinds, LibraryDefaultsFillTheirSlots) {
  NiPointer<NiPropertyState> spState(new NiPropertyState);
  const std::pair<uint32_t, const NiTypeRecord*> akKinds[] = {
      {NiProperty::DITHER, &NiDitherProperty::ms_kTypeRecord},
      {NiProperty::MATERIAL, &NiMaterialProperty::ms_kTypeRecord},
      {NiProperty::RENDERER_SPECIFIC, &NiRendererSpecificProperty::ms_kTypeRecord},
      {NiProperty::SHADE, &NiShadeProperty::ms_kTypeRecord},
      {NiProperty::SPECULAR, &NiSpecularProperty::ms_kTypeRecord},
      {NiProperty::STENCIL, &NiStencilProperty::ms_kTypeRecord},
      {NiProperty::VERTEX_COLOR, &NiVertexColorProperty::ms_kTypeRecord},
      {NiProperty::WIREFRAME, &NiWireframeProperty::ms_kTypeRecord},
  };
  for (const auto& kKind : akKinds) {
    NiProperty* pkDefault = NiProperty::GetDefault(kKind.first);
    ASSERT_NE(pkDefault, nullptr) << kKind.second->GetName();
    // The class must match exactly, with no derived class accepted. The static casts further down
    // depend on this.
    EXPECT_TRUE(NiIsExactClass(kKind.second, pkDefault)) << kKind.second->GetName();
    // Compares addresses: a new state shares the default instance and does not hold a copy of it.
    EXPECT_EQ(spState->GetProperty(kKind.first), pkDefault) << kKind.second->GetName();
  }
  auto* pkVertexColor = static_cast<NiVertexColorProperty*>(NiProperty::GetDefault(NiProperty::VERTEX_COLOR));
  EXPECT_EQ(pkVertexColor->GetFlags(), 8u);
  auto* pkShade = static_cast<NiShadeProperty*>(NiProperty::GetDefault(NiProperty::SHADE));
  EXPECT_TRUE(pkShade->GetSmooth());
}

// ---------------------------------------------------------------------------
// Streaming

// The base fields with the old property flags, then the kind's own bytes.
vtest::Bytes Fields(uint32_t uiVersion, std::initializer_list<uint8_t> kOwn, uint16_t usOldFlags = 0) {
  // Appends the kind's own bytes to whatever the base classes read in that version. usOldFlags
  // matters for the versions in which the flags were still part of the base fields.
  vtest::Bytes kBytes = scenetest::PropertyBaseFields(uiVersion, usOldFlags);
  kBytes.insert(kBytes.end(), kOwn.begin(), kOwn.end());
  return kBytes;
}

TEST(NiPropertyKindsStream, EveryKindComesBackEqual) {
  // The objects are raw pointers until kObjects takes the first reference to each, so nothing
  // before that may hold and release them.
  auto* pkVertexColor = new NiVertexColorProperty;
  pkVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  auto* pkStencil = new NiStencilProperty;
  pkStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  pkStencil->SetStencilReference(9);
  auto* pkWireframe = new NiWireframeProperty;
  pkWireframe->SetWireframe(true);
  auto* pkShade = new NiShadeProperty;
  // Smooth is on by default, so false proves that the loader replaces the constructor's value.
  pkShade->SetSmooth(false);
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetEmittance(NiColor(0.25f, 0.5f, 1.0f));
  pkMaterial->SetAlpha(0.75f);
  std::vector<NiPointer<NiObject>> kObjects = {pkVertexColor, pkStencil,  pkWireframe, pkShade,
                                               pkMaterial,    new NiSpecularProperty};
  for (NiObject* pkObject : kObjects) {
    SCOPED_TRACE(pkObject->GetTypeRecord()->GetName());
    NiPointer<NiObject> spLoaded = scenetest::RoundTrip(pkObject);
    ASSERT_NE(spLoaded, nullptr);
    // The type is compared as well, so a block read back as another class fails with a clear
    // message.
    EXPECT_EQ(spLoaded->GetTypeRecord(), pkObject->GetTypeRecord());
    EXPECT_TRUE(spLoaded->IsEqual(pkObject));
  }
}

TEST(NiPropertyKindsStream, VertexColorModesOfOldFiles) {
  NiPointer<NiVertexColorProperty> spProperty(new NiVertexColorProperty);
  // 20.0.0.5: the flags, then the source and lighting modes as 32-bit values.
  vtest::Bytes kOld = Fields(0x14000005, {0x00, 0x00, 2, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, 0x14000005, kOld), kOld.size());
  EXPECT_EQ(spProperty->GetFlags(), 0x28u);

  // 20.1.0.2: the flags alone.
  vtest::Bytes kNew = Fields(0x14010002, {0x18, 0x00, 2, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, 0x14010002, kNew), kNew.size() - 8);
  EXPECT_EQ(spProperty->GetFlags(), 0x18u);
  // Saving uses the current layout whatever version was loaded, so only the two flag bytes are
  // written.
  EXPECT_EQ(scenetest::SaveStep(*spProperty), Fields(scenetest::CURRENT, {0x18, 0x00}));

  // 10.0.1.1: bits 0-2 of the old property flags, then both modes.
  vtest::Bytes kOlder = Fields(V10_0_1_1, {1, 0, 0, 0, 0, 0, 0, 0}, 0x00FF);
  EXPECT_EQ(scenetest::LoadSteps(*spProperty, V10_0_1_1, kOlder), kOlder.size());
  EXPECT_EQ(spProperty->GetFlags(), 0x17u);
}

TEST(NiPropertyKindsStream, StencilFieldsOfOldFilesPackIntoTheFlags) {
  NiPointer<NiStencilProperty> spStencil(new NiStencilProperty);
  // In this version enabled is a single byte and each field after it is a 32-bit value, so the
  // block is 1 + 7 * 4 = 29 bytes beyond the base fields.
  vtest::Bytes kOld = Fields(0x14010001, {1,                                    // enabled
                                          7, 0, 0, 0,                           // TEST_ALWAYS
                                          5, 0, 0, 0,    0xFF, 0, 0, 0,         // reference, mask
                                          0, 0, 0, 0,    1, 0, 0, 0, 3, 0, 0, 0,  // fail, depth fail, pass
                                          3, 0, 0, 0});                         // DRAW_BOTH
  EXPECT_EQ(scenetest::LoadSteps(*spStencil, 0x14010001, kOld), kOld.size());
  // The same word that the setters produce for these values, so separate fields and packed flags
  // must share one bit layout.
  EXPECT_EQ(spStencil->GetFlags(), 0x7D91u);
  EXPECT_EQ(spStencil->GetStencilReference(), 5u);
  EXPECT_EQ(spStencil->GetStencilMask(), 0xFFu);
  // Written back in the packed form: 0x7D91 low byte first, then reference and mask.
  EXPECT_EQ(scenetest::SaveStep(*spStencil),
            Fields(scenetest::CURRENT, {0x91, 0x7D, 5, 0, 0, 0, 0xFF, 0, 0, 0}));
}

TEST(NiPropertyKindsStream, OneBitKindsTakeTheOldPropertyFlags) {
  NiPointer<NiSpecularProperty> spSpecular(new NiSpecularProperty);
  // No bytes of its own: the state comes from the flags in the base fields. Only bit 0 is taken,
  // so 3 loads as 1.
  vtest::Bytes kOld = Fields(V10_0_1_1, {}, 0x0003);
  EXPECT_EQ(scenetest::LoadSteps(*spSpecular, V10_0_1_1, kOld), kOld.size());
  EXPECT_EQ(spSpecular->GetFlags(), 1u);

  NiPointer<NiWireframeProperty> spWireframe(new NiWireframeProperty);
  // One version later the kind reads its own 16-bit word, and the whole word is kept. 6 has bit 0
  // clear, so wireframe stays off.
  vtest::Bytes kNew = Fields(V10_0_1_2, {0x06, 0x00});
  EXPECT_EQ(scenetest::LoadSteps(*spWireframe, V10_0_1_2, kNew), kNew.size());
  EXPECT_EQ(spWireframe->GetFlags(), 6u);  // the whole word, kept on save
  EXPECT_FALSE(spWireframe->GetWireframe());
  EXPECT_EQ(scenetest::SaveStep(*spWireframe), Fields(scenetest::CURRENT, {0x06, 0x00}));

  NiPointer<NiShadeProperty> spShade(new NiShadeProperty);
  // Bit 0 is clear in 2, so shading must turn unsmooth although a new property starts out smooth.
  vtest::Bytes kUnsmooth = Fields(V10_0_1_1, {}, 0x0002);
  EXPECT_EQ(scenetest::LoadSteps(*spShade, V10_0_1_1, kUnsmooth), kUnsmooth.size());
  EXPECT_FALSE(spShade->GetSmooth());
}

TEST(NiPropertyKindsStream, MaterialFieldsInEveryVersion) {
  vtest::Bytes kOwn;
  // Fourteen floats: four colours of three, then shineness and alpha. Neighbouring values differ
  // enough to expose swapped colours.
  for (float fValue : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 1.0f, 12.0f, 0.25f}) {
    scenetest::PutF32(kOwn, fValue);
  }
  for (uint32_t uiVersion : {V10_0_1_1, scenetest::CURRENT}) {
    SCOPED_TRACE(uiVersion);
    // All old flag bits are set to show that a material takes nothing from them and that its
    // floats begin at the same point in its own data.
    vtest::Bytes kBytes = scenetest::PropertyBaseFields(uiVersion, 0xFFFF);
    kBytes.insert(kBytes.end(), kOwn.begin(), kOwn.end());
    NiPointer<NiMaterialProperty> spMaterial(new NiMaterialProperty);
    EXPECT_EQ(scenetest::LoadSteps(*spMaterial, uiVersion, kBytes), kBytes.size());
    // Exact comparison works because the same float literals are stored and read back without any
    // arithmetic.
    EXPECT_EQ(spMaterial->GetAmbientColor(), NiColor(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(spMaterial->GetDiffuseColor(), NiColor(0.4f, 0.5f, 0.6f));
    EXPECT_EQ(spMaterial->GetSpecularColor(), NiColor(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(spMaterial->GetEmittance(), NiColor(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(spMaterial->GetShineness(), 12.0f);
    EXPECT_EQ(spMaterial->GetAlpha(), 0.25f);
    // Only the current version can be compared with the saved bytes, since saving does not
    // reproduce an older layout.
    if (uiVersion == scenetest::CURRENT) {
      EXPECT_EQ(scenetest::SaveStep(*spMaterial), kBytes);
    }
  }
}

}  // namespace
