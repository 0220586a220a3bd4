/*
 * Checks that a property state starts from the shared defaults and that setting, copying and
 * releasing keep reference counts exact. The fixture swaps in its own default for every property
 * type before each test and puts the previous ones back afterwards, so the tests know each owner
 * of a default and can compare counts. The defaults are global to the process, which is why the
 * restore step matters to tests that run later. The last test uses no fixture and covers
 * controllers attached to a property.
 */
#include "engine/scene/NiPropertyState.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::AlphaProperty;
using scenetest::MaterialProperty;
using scenetest::TestProperty;
using scenetest::Ticker;

// Installs a default instance for every property type for one test, and
// puts the core library's defaults back afterwards.
class PropertyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old defaults are saved first. These references keep them alive while their slots hold
    // the fixture's instances.
    for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) m_aspSaved[i] = NiProperty::GetDefault(i);
    // The property type is a template argument, so a run-time loop cannot create the instances.
    // The sequence supplies 0 to MAX_TYPES - 1 at compile time.
    Install(std::make_integer_sequence<uint32_t, NiProperty::MAX_TYPES>());
    // SetDefault takes no index; the slot follows from the property's own type.
    for (auto& spDefault : m_aspDefaults) NiProperty::SetDefault(spDefault);
  }
  void TearDown() override {
    for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
      // Empties the slot first, which also drops any default that the test itself installed.
      NiProperty::ReleaseDefault(i);
      NiProperty::SetDefault(m_aspSaved[i]);
    }
  }

  // The fold over the comma operator creates one object per index, so that element i holds a
  // property of type i.
  template <uint32_t... TYPES>
  void Install(std::integer_sequence<uint32_t, TYPES...>) {
    ((m_aspDefaults[TYPES] = new TestProperty<TYPES>), ...);
  }

  // The fixture's own reference to each default. Expected counts in the tests include it.
  NiPointer<NiProperty> m_aspDefaults[NiProperty::MAX_TYPES];
  NiPointer<NiProperty> m_aspSaved[NiProperty::MAX_TYPES];
};

TEST_F(PropertyStateTest, DefaultStateHoldsTheDefaults) {
  NiPointer<NiPropertyState> spState(new NiPropertyState);
  // Raw pointers, so filling this array adds nothing to the counts checked below.
  NiProperty* apkProperties[NiProperty::MAX_TYPES];
  EXPECT_EQ(spState->GetProperties(apkProperties), 12u);
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
    EXPECT_EQ(apkProperties[i], m_aspDefaults[i]) << i;
    EXPECT_EQ(apkProperties[i]->GetPropertyType(), i);
    EXPECT_EQ(m_aspDefaults[i]->GetRefCount(), 3u);  // here, the default slot, the state
  }
}

TEST_F(PropertyStateTest, SettingAndCopying) {
  NiPointer<NiPropertyState> spState(new NiPropertyState);
  NiPointer<MaterialProperty> spMaterial(new MaterialProperty);
  spState->SetProperty(spMaterial);
  // Null has no type and so names no slot. The call must leave the state as it was.
  spState->SetProperty(nullptr);
  EXPECT_EQ(spState->GetProperty(NiProperty::MATERIAL), spMaterial);
  // The state gave up its reference when the new material replaced the default: 3 falls to 2, the
  // fixture and the default slot.
  EXPECT_EQ(m_aspDefaults[NiProperty::MATERIAL]->GetRefCount(), 2u);

  NiPointer<NiPropertyState> spCopy(new NiPropertyState(*spState));
  EXPECT_EQ(spCopy->GetProperty(NiProperty::MATERIAL), spMaterial);
  // Held by the local pointer, the state and the copy. Copying shares the property and does not
  // clone it.
  EXPECT_EQ(spMaterial->GetRefCount(), 3u);
  *spCopy = *spCopy;
  // Self-assignment must neither lose nor add a reference.
  EXPECT_EQ(spMaterial->GetRefCount(), 3u);
  spCopy = nullptr;
  EXPECT_EQ(spMaterial->GetRefCount(), 2u);
  // MAX_TYPES is one past the last slot and gives null instead of reading beyond the array.
  EXPECT_EQ(spState->GetProperty(NiProperty::MAX_TYPES), nullptr);
}

TEST_F(PropertyStateTest, TypedAccessorsReadTheirKindsSlot) {
  NiPointer<NiPropertyState> spState(new NiPropertyState);
  // Listed in the order of the type numbers, which the loop below confirms. Both arrays are
  // compared by index, so a new kind must go into both at its own number.
  NiPointer<NiProperty> aspKinds[] = {
      new NiAlphaProperty,    new NiDitherProperty,  new NiFogProperty,        new NiMaterialProperty,
      new NiRendererSpecificProperty, new NiShadeProperty, new NiSpecularProperty, new NiStencilProperty,
      new NiTexturingProperty, new NiVertexColorProperty, new NiWireframeProperty, new NiZBufferProperty};
  for (auto& spKind : aspKinds) spState->SetProperty(spKind);
  const NiProperty* apkTyped[] = {spState->GetAlpha(),     spState->GetDither(),      spState->GetFog(),
                                  spState->GetMaterial(),  spState->GetRendererSpecific(), spState->GetShade(),
                                  spState->GetSpecular(),  spState->GetStencil(),     spState->GetTexturing(),
                                  spState->GetVertexColor(), spState->GetWireframe(), spState->GetZBuffer()};
  for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) {
    EXPECT_EQ(aspKinds[i]->GetPropertyType(), i);
    EXPECT_EQ(apkTyped[i], aspKinds[i]) << i;
  }
}

TEST_F(PropertyStateTest, DefaultsAreReplacedAndReleased) {
  NiPointer<AlphaProperty> spNewDefault(new AlphaProperty);
  NiProperty::SetDefault(spNewDefault);
  EXPECT_EQ(NiProperty::GetDefault(NiProperty::ALPHA), spNewDefault);
  // Only the fixture's reference is left, so replacing a default releases the old one.
  EXPECT_EQ(m_aspDefaults[NiProperty::ALPHA]->GetRefCount(), 1u);
  NiProperty::ReleaseDefault(NiProperty::ALPHA);
  EXPECT_EQ(NiProperty::GetDefault(NiProperty::ALPHA), nullptr);
  // Releasing empties the slot and drops its reference. The property itself lives on through the
  // local pointer.
  EXPECT_EQ(spNewDefault->GetRefCount(), 1u);
}

TEST(NiProperty, RunControllersUpdatesTheChain) {
  NiPointer<AlphaProperty> spAlpha(new AlphaProperty);
  NiPointer<Ticker> spFirst(new Ticker), spSecond(new Ticker);
  // Both controllers attach to the same property. A single RunControllers call must then update
  // each of them exactly once, which shows that the chain is followed past its first member.
  spFirst->SetTarget(spAlpha);
  spSecond->SetTarget(spAlpha);
  spAlpha->RunControllers(1.0f);
  EXPECT_EQ(spFirst->m_iUpdates, 1);
  EXPECT_EQ(spSecond->m_iUpdates, 1);

  // The index is zero based, so exactly 35 lines must come before the NiProperty header.
  EXPECT_EQ(scenetest::DebugLines(*spAlpha).at(5 + 15 + 15), "--- NiProperty ---");
}

}  // namespace
