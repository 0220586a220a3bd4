// The attributes an effect file offers: one per name, whatever its case.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/shaderlib/NiD3DXEffectAttributeList.h"

namespace {

// The arguments are the name, the hidden flag and the text, so the `true` passed here is what
// IsHidden reports later.
TEST(NiD3DXEffectAttributeList, AStringAttributeKeepsACopyOfItsText) {
  NiD3DXEffectAttributeList list;
  std::string text = "detail.dds";
  ASSERT_TRUE(list.AddString("Pattern", true, text));
  // Changing the source after the add shows that the list does not point into the caller's string.
  // The lookup then uses another case than the add did.
  text = "changed";
  NiShaderAttributeInfo* attribute = list.Find("pattern");
  ASSERT_NE(attribute, nullptr);
  EXPECT_EQ(attribute->GetType(), static_cast<uint32_t>(NiShaderAttributeInfo::ATTRIB_STRING));
  EXPECT_TRUE(attribute->IsHidden());
  const char* value = nullptr;
  ASSERT_TRUE(attribute->GetValue_String(value));
  EXPECT_STREQ(value, "detail.dds");
}

// A taken name refuses every kind of addition and leaves the first.
TEST(NiD3DXEffectAttributeList, ATakenNameRefusesEveryAddition) {
  // AddMatrix4 needs all sixteen floats; the other calls share the same array and use the front of
  // it.
  const float values[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  using Add = std::function<bool(NiD3DXEffectAttributeList&, const std::string&)>;
  // An entry's position here is the number a failure prints. The entries that use `values` capture
  // it by reference, so they must not outlive this test.
  const Add adds[] = {
      [](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddBoolean(n, false, true); },
      [](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddString(n, false, "text"); },
      [](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddUnsignedInt(n, false, 3, 1, 9); },
      [](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddFloat(n, false, 2, 0, 4); },
      [&](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddPoint(n, false, 3, values, nullptr, nullptr); },
      [&](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddColor(n, false, 4, values, nullptr, nullptr); },
      [&](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddMatrix3(n, false, values); },
      [&](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddMatrix4(n, false, values); },
      [](NiD3DXEffectAttributeList& l, const std::string& n) { return l.AddTexture(n, false, 2, "a.dds"); },
      [&](NiD3DXEffectAttributeList& l, const std::string& n) {
        return l.AddArray(n, false, values, 2, 4, NiShaderAttributeInfo::ATTRIB_FLOAT, nullptr, nullptr);
      },
  };
  // Every ordered pair is tried, a kind after itself included: ten kinds give 100 refusals.
  for (size_t first = 0; first < std::size(adds); ++first) {
    // A fresh list for each first kind leaves the name free, so the first add has to succeed.
    NiD3DXEffectAttributeList list;
    ASSERT_TRUE(adds[first](list, "Shine")) << first;
    const uint32_t type = list.Find("Shine")->GetType();
    for (size_t again = 0; again < std::size(adds); ++again) {
      EXPECT_FALSE(adds[again](list, "SHINE")) << first << " then " << again;
    }
    // Refusal alone is not enough: the list must still hold one entry, of the type recorded before
    // the second adds.
    EXPECT_EQ(list.GetAttributes().size(), 1u);
    EXPECT_EQ(list.Find("shine")->GetType(), type);
  }
}

}  // namespace
