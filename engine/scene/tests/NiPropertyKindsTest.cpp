// The small render property kinds and the defaults the core library installs.
#include <gtest/gtest.h>

#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiSpecularProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::DebugLines;

// The lines a class adds after its header.
std::vector<std::string> OwnLines(const NiObject& kObject, const char* pcClass) {
  std::vector<std::string> kLines = DebugLines(kObject);
  auto itHeader = std::find(kLines.begin(), kLines.end(), std::string("--- ") + pcClass + " ---");
  return itHeader == kLines.end() ? std::vector<std::string>() : std::vector<std::string>(itHeader + 1, kLines.end());
}

template <class T>
NiPointer<T> CloneOf(T* pkSource) {
  NiPointer<NiObject> spClone(pkSource->Clone());
  return NiPointer<T>(NiDynamicCast<T>(&*spClone));
}

TEST(NiVertexColorProperty, ModesShareOneFlagWord) {
  NiPointer<NiVertexColorProperty> spProperty(new NiVertexColorProperty);
  EXPECT_EQ(spProperty->GetFlags(), 8u);
  EXPECT_EQ(spProperty->GetPropertyType(), NiProperty::VERTEX_COLOR);
  spProperty->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  EXPECT_EQ(spProperty->GetFlags(), 0x28u);
  spProperty->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  EXPECT_EQ(spProperty->GetFlags(), 0x20u);
  EXPECT_EQ(spProperty->GetSourceMode(), NiVertexColorProperty::SOURCE_AMB_DIFF);
  EXPECT_EQ(OwnLines(*spProperty, "NiVertexColorProperty"),
            (std::vector<std::string>{"Source Mode = SOURCE_AMB_DIFF", "Lighting Mode = LIGHTING_E"}));

  NiPointer<NiVertexColorProperty> spClone = CloneOf<NiVertexColorProperty>(spProperty);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  spClone->SetSourceMode(static_cast<NiVertexColorProperty::SourceVertexMode>(3));
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  EXPECT_EQ(OwnLines(*spClone, "NiVertexColorProperty").at(0), "Source Mode = UNKNOWN!!!");
}

TEST(NiStencilProperty, FieldsPackIntoTheFlagWord) {
  NiPointer<NiStencilProperty> spStencil(new NiStencilProperty);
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
  EXPECT_EQ(spStencil->GetFlags(), 0x7D91u);
  EXPECT_EQ(OwnLines(*spStencil, "NiStencilProperty"),
            (std::vector<std::string>{"Enabled = true", "m_uiRef = 5", "m_uiMask = 255", "Test Funtion = TEST_ALWAYS",
                                      "Test Fail Action = ACTION_KEEP", "Depth Fail Action = ACTION_ZERO",
                                      "Test Pass Action = ACTION_INCREMENT", "Draw Mode = DRAW_BOTH"}));

  NiPointer<NiStencilProperty> spClone = CloneOf<NiStencilProperty>(spStencil);
  EXPECT_TRUE(spClone->IsEqual(spStencil));
  spClone->SetStencilMask(0xFE);
  EXPECT_FALSE(spClone->IsEqual(spStencil));
  spClone->SetStencilMask(0xFF);
  spClone->SetStencilPassAction(static_cast<NiStencilProperty::Action>(6));
  spClone->SetStencilFunction(static_cast<NiStencilProperty::TestFunc>(8));
  EXPECT_FALSE(spClone->IsEqual(spStencil));
  std::vector<std::string> kLines = OwnLines(*spClone, "NiStencilProperty");
  EXPECT_EQ(kLines.at(3), "Test Funtion = UNKNOWN!!!");
  EXPECT_EQ(kLines.at(6), "Test Pass Action = UNKNOWN!!!");
}

// The kinds whose state is bit 0 of their flag word.
template <class T>
void CheckOneBitKind(uint32_t uiType, uint16_t usDefaultFlags, const char* pcClass, const char* pcLine,
                     bool (T::*pfnGet)() const, void (T::*pfnSet)(bool)) {
  SCOPED_TRACE(pcClass);
  NiPointer<T> spProperty(new T);
  EXPECT_EQ(spProperty->GetPropertyType(), uiType);
  EXPECT_EQ(spProperty->GetFlags(), usDefaultFlags);
  ((*spProperty).*pfnSet)(true);
  EXPECT_TRUE(((*spProperty).*pfnGet)());
  EXPECT_EQ(OwnLines(*spProperty, pcClass), std::vector<std::string>{std::string(pcLine) + " = true"});

  NiPointer<T> spClone = CloneOf<T>(spProperty);
  EXPECT_TRUE(spClone->IsEqual(spProperty));
  ((*spClone).*pfnSet)(false);
  EXPECT_FALSE(spClone->IsEqual(spProperty));
  EXPECT_EQ(spClone->GetFlags(), 0u);
}

TEST(NiPropertyKinds, OneBitKinds) {
  CheckOneBitKind<NiWireframeProperty>(NiProperty::WIREFRAME, 0, "NiWireframeProperty", "m_bWireframe",
                                       &NiWireframeProperty::GetWireframe, &NiWireframeProperty::SetWireframe);
  CheckOneBitKind<NiSpecularProperty>(NiProperty::SPECULAR, 0, "NiSpecularProperty", "m_bSpec",
                                      &NiSpecularProperty::GetSpecular, &NiSpecularProperty::SetSpecular);
  CheckOneBitKind<NiShadeProperty>(NiProperty::SHADE, 1, "NiShadeProperty", "m_bSmooth", &NiShadeProperty::GetSmooth,
                                   &NiShadeProperty::SetSmooth);
}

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
    EXPECT_TRUE(NiIsExactClass(kKind.second, pkDefault)) << kKind.second->GetName();
    EXPECT_EQ(spState->GetProperty(kKind.first), pkDefault) << kKind.second->GetName();
  }
  auto* pkVertexColor = static_cast<NiVertexColorProperty*>(NiProperty::GetDefault(NiProperty::VERTEX_COLOR));
  EXPECT_EQ(pkVertexColor->GetFlags(), 8u);
  auto* pkShade = static_cast<NiShadeProperty*>(NiProperty::GetDefault(NiProperty::SHADE));
  EXPECT_TRUE(pkShade->GetSmooth());
}

}  // namespace
