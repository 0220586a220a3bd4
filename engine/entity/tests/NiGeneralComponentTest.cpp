/*
 * Checks the property store of a general component: defaults, type checks, collections, raw layout
 * and inheritance from a master. Accessors report failure through their return value and leave the
 * caller's variable as it was. With a master set, the component shows the master's properties
 * until it writes its own value, and reverting drops that value again. The fixture gives each test
 * a fresh, unlinked pair.
 */
#include "engine/entity/NiGeneralComponent.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/system/NiColorA.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiQuaternion.h"

namespace {

class GeneralComponentTest : public ::testing::Test {
 protected:
  void Add(NiGeneralComponent& component, const char* name, const char* type) {
    // A failed ASSERT returns from this helper only, so the calling test would carry on without
    // the property.
    ASSERT_TRUE(component.AddProperty(name, name, type, type, "d"));
  }
  NiPointer<NiGeneralComponent> master = new NiGeneralComponent;
  NiPointer<NiGeneralComponent> component = new NiGeneralComponent;
};

TEST_F(GeneralComponentTest, NewPropertiesHoldTheirTypesDefaults) {
  Add(*component, "Tint", "Color (RGBA)");
  Add(*component, "Turn", "Quaternion");
  Add(*component, "Label", "String");
  NiColorA tint;
  EXPECT_TRUE(component->GetColorA("Tint", tint, 0));
  // A new colour is opaque black and a new quaternion has w = 1, so neither default is all zeros.
  EXPECT_EQ(tint, NiColorA(0, 0, 0, 1));
  NiQuaternion turn;
  EXPECT_TRUE(component->GetQuaternion("Turn", turn, 0));
  EXPECT_EQ(turn.w, 1.0f);
  NiFixedString label;
  EXPECT_TRUE(component->GetString("Label", label, 0));
  EXPECT_STREQ(label, "");
  uint32_t count = 0;
  EXPECT_TRUE(component->GetElementCount("Tint", count));
  EXPECT_EQ(count, 1u);
  // The name alone decides a duplicate; asking for a different type does not help.
  EXPECT_FALSE(component->AddProperty("Tint", "Tint", "Float", "Float", "d"));
}

TEST_F(GeneralComponentTest, AccessorsCheckTheDeclaredType) {
  Add(*component, "Label", "String");
  Add(*component, "Blob", "Custom");
  EXPECT_FALSE(component->SetFloat("Label", 1.0f, 0));
  float f = 7;
  EXPECT_FALSE(component->GetFloat("Label", f, 0));
  EXPECT_EQ(f, 7);
  const uint8_t bytes[3] = {1, 2, 3};
  EXPECT_FALSE(component->SetRawData("Label", bytes, 3, 0));
  EXPECT_TRUE(component->SetRawData("Blob", bytes, 3, 0));
  void* data = nullptr;
  size_t size = 0;
  EXPECT_TRUE(component->GetRawData("Blob", data, size, 0));
  ASSERT_EQ(size, 3u);
  EXPECT_EQ(std::memcmp(data, bytes, 3), 0);
  // A null string is accepted but leaves the element without a value, so the next read fails and
  // label stays "kept". This differs from the default "", which reads successfully.
  EXPECT_TRUE(component->SetString("Label", NiFixedString(), 0));  // empties the element
  NiFixedString label = "kept";
  EXPECT_FALSE(component->GetString("Label", label, 0));
  EXPECT_STREQ(label, "kept");
}

TEST_F(GeneralComponentTest, CollectionsGrowAndSkippedSlotsReadSafely) {
  Add(*component, "Counts", "Integer");
  EXPECT_FALSE(component->SetInt("Counts", 5, 1));  // not a collection yet
  ASSERT_TRUE(component->SetCollectionFlag("Counts", true));
  // Writing index 2 grows the collection to 3 elements. Slots 0 and 1 exist but hold no value, so
  // reading slot 1 returns false.
  EXPECT_TRUE(component->SetInt("Counts", 9, 2));
  uint32_t count = 0;
  component->GetElementCount("Counts", count);
  EXPECT_EQ(count, 3u);
  int32_t value = -1;
  EXPECT_FALSE(component->GetInt("Counts", value, 1));
  EXPECT_TRUE(component->GetInt("Counts", value, 2));
  EXPECT_EQ(value, 9);
  EXPECT_FALSE(component->SetInt("Counts", 1, 70000));
}

TEST_F(GeneralComponentTest, MatricesAreHeldColumnByColumn) {
  Add(*component, "Turn", "Matrix3");
  NiMatrix3 m;
  float n = 1;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m.SetEntry(r, c, n++);
  ASSERT_TRUE(component->SetMatrix3("Turn", m, 0));
  NiMatrix3 back;
  EXPECT_TRUE(component->GetMatrix3("Turn", back, 0));
  EXPECT_EQ(back, m);
  void* data;
  size_t size;
  component->GetRawData("Turn", data, size, 0);
  const float* f = static_cast<float*>(data);
  // The round trip above would pass with either layout, so the raw floats are checked too. Filled
  // row by row with 1 to 9, entry (1, 0) is 4; row order would put 2 at f[1].
  EXPECT_EQ(f[1], m.GetEntry(1, 0));
}

TEST_F(GeneralComponentTest, MasterValuesShowUntilWrittenAndRevertBringsThemBack) {
  Add(*master, "Speed", "Float");
  master->SetFloat("Speed", 2.0f, 0);
  component->SetMaster(master);
  // While a master is set, the component can't add properties of its own.
  EXPECT_FALSE(component->AddProperty("Other", "Other", "Float", "Float", "d"));
  PropertyNameList names;
  component->GetPropertyNames(names);
  ASSERT_EQ(names.size(), 1u);
  bool own = true, canRevert = true;
  EXPECT_TRUE(component->IsPropertyOwn("Speed", own));
  EXPECT_FALSE(own);
  EXPECT_TRUE(component->SetFloat("Speed", 5.0f, 0));
  component->IsPropertyOwn("Speed", own);
  component->CanRevertProperty("Speed", canRevert);
  EXPECT_TRUE(own);
  EXPECT_TRUE(canRevert);
  // Drops the component's 5.0, so the read below falls through to the master's 2.0.
  EXPECT_TRUE(component->RevertProperty("Speed"));
  float speed = 0;
  component->GetFloat("Speed", speed, 0);
  EXPECT_EQ(speed, 2.0f);
}

TEST_F(GeneralComponentTest, SetMasterPrunesAndClearingItKeepsCopies) {
  Add(*master, "Speed", "Float");
  Add(*component, "Speed", "Float");
  Add(*component, "Extra", "Float");
  component->SetMaster(master);
  bool value;
  // The master has no "Extra", so linking removed it and even the query now fails. After
  // unlinking, "Speed" remains and counts as the component's own.
  EXPECT_FALSE(component->IsPropertyOwn("Extra", value));
  component->SetMaster(nullptr);
  EXPECT_EQ(component->GetMaster(), nullptr);
  EXPECT_TRUE(component->IsPropertyOwn("Speed", value));
  EXPECT_TRUE(value);
}

TEST_F(GeneralComponentTest, AMasterChainThatComesBackIsRefused) {
  master->SetMaster(component);
  component->SetMaster(master);
  // master already points at component, so accepting this link would make a chain without an end.
  // The refusal leaves the master null, and a component naming itself gets the same answer.
  EXPECT_EQ(component->GetMaster(), nullptr);
  component->SetMaster(component);
  EXPECT_EQ(component->GetMaster(), nullptr);
  master->SetMaster(nullptr);
}

}  // namespace
