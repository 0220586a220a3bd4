/*
 * Checks the plain transformation component, which stores a translation, a rotation and a scale
 * and offers them as named properties. The tests get it from the component factory and use it
 * through the general component interface. Each property holds one value at index 0, and its name,
 * type and index must all fit or the call fails. A clone keeps values of its own and has no
 * master, even when an inheriting clone is asked for.
 */
#include "engine/entity/NiTransformationComponent.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/entity/NiComponentFactory.h"
#include "engine/system/NiPointer.h"

namespace {

// Goes from the factory's general pointer down to the concrete class and up again to the component
// interface. The downward cast is not checked at run time, so the registered name has to create
// exactly this class. A null result stays null through both casts.
NiPointer<NiComponentInterface> Make() {
  return static_cast<NiComponentInterface*>(
      static_cast<NiTransformationComponent*>(NiComponentFactory::Get()->Create("NiTransformationComponent")));
}

TEST(TransformationComponent, StartsAtTheIdentityWithItsFixedIds) {
  NiPointer<NiComponentInterface> component = Make();
  ASSERT_NE(component, nullptr);
  NiPoint3 translation(1, 1, 1);
  NiMatrix3 rotation;
  float scale = 0;
  EXPECT_TRUE(component->GetPoint3("Translation", translation, 0));
  EXPECT_TRUE(component->GetMatrix3("Rotation", rotation, 0));
  EXPECT_TRUE(component->GetFloat("Scale", scale, 0));
  EXPECT_EQ(translation, NiPoint3(0, 0, 0));
  EXPECT_EQ(rotation, NiMatrix3::IDENTITY);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(component->GetName(), NiFixedString("Transformation"));
  const uint8_t id[16] = {0x70, 0x76, 0x3E, 0x14, 0x2B, 0x83, 0x02, 0x4D,
                          0xAE, 0xE1, 0x76, 0x99, 0x64, 0x93, 0x22, 0xF2};
  EXPECT_EQ(std::memcmp(component->GetTemplateId().bytes, id, 16), 0);
  // Name and id are fixed for this class, so both setters refuse.
  EXPECT_FALSE(component->SetTemplateId(NiTemplateId()));
  EXPECT_FALSE(component->SetName("Other"));
}

TEST(TransformationComponent, ValuesTakeOnlyTheirNameTypeAndIndexZero) {
  NiPointer<NiComponentInterface> component = Make();
  EXPECT_TRUE(component->SetFloat("Scale", 2.5f, 0));
  // A refused write must leave the value alone: the read at the end still finds 2.5, not 7.
  EXPECT_FALSE(component->SetFloat("Scale", 7.0f, 1));
  // The name is known, but it holds a matrix, so a point is turned down.
  EXPECT_FALSE(component->SetPoint3("Rotation", NiPoint3(1, 2, 3), 0));
  EXPECT_FALSE(component->SetFloat("Inherit Scale", 1.0f, 0));
  float scale = 0;
  EXPECT_FALSE(component->GetFloat("Scale", scale, 1));
  EXPECT_TRUE(component->GetFloat("Scale", scale, 0));
  EXPECT_EQ(scale, 2.5f);
}

TEST(TransformationComponent, ListsItsNamesAfterOthersAndAnswersTheirFlags) {
  NiPointer<NiComponentInterface> component = Make();
  // The entry already in the list must survive, because names are appended: one from before plus
  // three makes four.
  PropertyNameList names = {"Before"};
  component->GetPropertyNames(names);
  ASSERT_EQ(names.size(), 4u);
  EXPECT_STREQ(names[1], "Translation");
  EXPECT_STREQ(names[2], "Rotation");
  EXPECT_STREQ(names[3], "Scale");
  for (const char* name : {"Translation", "Rotation", "Scale"}) {
    // Both flags start as the opposite of what is expected, so a call that wrote nothing would
    // fail.
    bool saved = false, readOnly = true;
    EXPECT_TRUE(component->IsPropertySaved(name, saved));
    EXPECT_TRUE(component->IsPropertyReadOnly(name, readOnly));
    EXPECT_TRUE(saved);
    EXPECT_FALSE(readOnly);
    NiFixedString category;
    EXPECT_TRUE(component->GetCategory(name, category));
    EXPECT_STREQ(category, "Transformation");
  }
  bool value = true;
  EXPECT_FALSE(component->IsPropertySaved("Inherit Scale", value));
  EXPECT_FALSE(component->IsPropertyReadOnly("Inherit Scale", value));
  NiFixedString type;
  EXPECT_TRUE(component->GetSemanticType("Rotation", type));
  EXPECT_STREQ(type, "Matrix3");
}

TEST(TransformationComponent, CloneIsIndependent) {
  NiPointer<NiComponentInterface> component = Make();
  component->SetFloat("Scale", 3.0f, 0);
  NiPointer<NiComponentInterface> clone = component->Clone(true);
  EXPECT_EQ(clone->GetMaster(), nullptr);
  // Checked both ways: the original keeps 3 after the clone is set to 4, so the two share no
  // storage.
  clone->SetFloat("Scale", 4.0f, 0);
  float scale = 0;
  component->GetFloat("Scale", scale, 0);
  EXPECT_EQ(scale, 3.0f);
  clone->GetFloat("Scale", scale, 0);
  EXPECT_EQ(scale, 4.0f);
}

}  // namespace
