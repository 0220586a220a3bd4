#include "engine/scene/NiPropertyState.h"

#include <gtest/gtest.h>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/tests/SceneTestClasses.h"

namespace {

using scenetest::AlphaProperty;
using scenetest::MaterialProperty;
using scenetest::TestProperty;
using scenetest::Ticker;

// Installs a default instance for every property type for one test.
class PropertyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_aspDefaults[0] = new TestProperty<0>;
    m_aspDefaults[1] = new TestProperty<1>;
    m_aspDefaults[2] = new TestProperty<2>;
    m_aspDefaults[3] = new TestProperty<3>;
    m_aspDefaults[4] = new TestProperty<4>;
    m_aspDefaults[5] = new TestProperty<5>;
    m_aspDefaults[6] = new TestProperty<6>;
    m_aspDefaults[7] = new TestProperty<7>;
    m_aspDefaults[8] = new TestProperty<8>;
    m_aspDefaults[9] = new TestProperty<9>;
    m_aspDefaults[10] = new TestProperty<10>;
    m_aspDefaults[11] = new TestProperty<11>;
    for (auto& spDefault : m_aspDefaults) NiProperty::SetDefault(spDefault);
  }
  void TearDown() override {
    for (uint32_t i = 0; i < NiProperty::MAX_TYPES; ++i) NiProperty::ReleaseDefault(i);
  }

  NiPointer<NiProperty> m_aspDefaults[NiProperty::MAX_TYPES];
};

TEST_F(PropertyStateTest, DefaultStateHoldsTheDefaults) {
  NiPointer<NiPropertyState> spState(new NiPropertyState);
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
  spState->SetProperty(nullptr);
  EXPECT_EQ(spState->GetProperty(NiProperty::MATERIAL), spMaterial);
  EXPECT_EQ(m_aspDefaults[NiProperty::MATERIAL]->GetRefCount(), 2u);

  NiPointer<NiPropertyState> spCopy(new NiPropertyState(*spState));
  EXPECT_EQ(spCopy->GetProperty(NiProperty::MATERIAL), spMaterial);
  EXPECT_EQ(spMaterial->GetRefCount(), 3u);
  *spCopy = *spCopy;
  EXPECT_EQ(spMaterial->GetRefCount(), 3u);
  spCopy = nullptr;
  EXPECT_EQ(spMaterial->GetRefCount(), 2u);
  EXPECT_EQ(spState->GetProperty(NiProperty::MAX_TYPES), nullptr);
}

TEST_F(PropertyStateTest, DefaultsAreReplacedAndReleased) {
  NiPointer<AlphaProperty> spNewDefault(new AlphaProperty);
  NiProperty::SetDefault(spNewDefault);
  EXPECT_EQ(NiProperty::GetDefault(NiProperty::ALPHA), spNewDefault);
  EXPECT_EQ(m_aspDefaults[NiProperty::ALPHA]->GetRefCount(), 1u);
  NiProperty::ReleaseDefault(NiProperty::ALPHA);
  EXPECT_EQ(NiProperty::GetDefault(NiProperty::ALPHA), nullptr);
  EXPECT_EQ(spNewDefault->GetRefCount(), 1u);
}

TEST(NiProperty, RunControllersUpdatesTheChain) {
  NiPointer<AlphaProperty> spAlpha(new AlphaProperty);
  NiPointer<Ticker> spFirst(new Ticker), spSecond(new Ticker);
  spFirst->SetTarget(spAlpha);
  spSecond->SetTarget(spAlpha);
  spAlpha->RunControllers(1.0f);
  EXPECT_EQ(spFirst->m_iUpdates, 1);
  EXPECT_EQ(spSecond->m_iUpdates, 1);

  NiDebugStringArray kLines;
  spAlpha->AddDebugStrings(kLines);
  EXPECT_STREQ(kLines.GetAt(5 + 15 + 15), "--- NiProperty ---");
}

}  // namespace
