/*
 * Exercises an attribute that holds one typed value together with a name, flags and an optional
 * range. Setting a value also sets the type, and the getters report a type mismatch by returning
 * false. Arrays and their ranges are measured as element size times count, and the getters check
 * the caller's buffer size against that.
 */
#include "engine/material/NiShaderAttributeInfo.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/system/NiPointer.h"

namespace {

using AttributeInfoPtr = NiPointer<NiShaderAttributeInfo>;

TEST(ShaderAttributeInfoTest, DataSizesByType) {
  // Pairs of type value and expected size in bytes. Type 13 is not covered.
  const uint32_t auiAttributeSizes[][2] = {{0, 0},  {1, 1},   {2, 0},  {3, 4},  {4, 4},  {5, 8},  {6, 12},
                                           {7, 16}, {8, 36},  {9, 64}, {10, 16}, {11, 0}, {12, 0}, {14, 0}};
  for (const auto& auiCase : auiAttributeSizes) {
    EXPECT_EQ(NiShaderAttributeInfo::GetDataSize(auiCase[0]), auiCase[1]) << auiCase[0];
  }
}

TEST(ShaderAttributeInfoTest, TypeChangesReleaseAndGettersCheckType) {
  AttributeInfoPtr spInfo = new NiShaderAttributeInfo;
  spInfo->SetValue_String("glow");
  const char* pcText = nullptr;
  ASSERT_TRUE(spInfo->GetValue_String(pcText));
  EXPECT_STREQ(pcText, "glow");
  spInfo->SetValue_Float(2.5f);
  EXPECT_EQ(spInfo->GetType(), NiShaderAttributeInfo::ATTRIB_FLOAT);
  EXPECT_FALSE(spInfo->GetValue_String(pcText));
  spInfo->SetType(NiShaderAttributeInfo::ATTRIB_STRING);
  ASSERT_TRUE(spInfo->GetValue_String(pcText));
  EXPECT_EQ(pcText, nullptr);  // the new string starts empty

  const float afPoint[2] = {1.0f, 2.0f};
  spInfo->SetValue_Point2(afPoint);
  // The value is a Point2 now, so the float getter must fail and leave its output at 7.
  float fUntouched = 7.0f;
  EXPECT_FALSE(spInfo->GetValue_Float(fUntouched));
  EXPECT_EQ(fUntouched, 7.0f);

  const float afRGB[3] = {0.25f, 0.5f, 0.75f};
  spInfo->SetValue_Color(afRGB);
  // A three-component colour can be read as four; the missing alpha comes back as 1.
  float afRGBA[4] = {};
  ASSERT_TRUE(spInfo->GetValue_ColorA(afRGBA));
  EXPECT_EQ(afRGBA[3], 1.0f);
  EXPECT_EQ(afRGBA[2], 0.75f);

  const float afMatrix3[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  spInfo->SetValue_Matrix3(afMatrix3);
  float afOut[9] = {};
  ASSERT_TRUE(spInfo->GetValue_Matrix3(afOut));
  EXPECT_EQ(afOut[8], 9.0f);
  // The buffer is large enough for sixteen floats, so the refusal comes from the type, not the
  // size.
  float afMatrix4[16] = {};
  EXPECT_FALSE(spInfo->GetValue_Matrix4(afMatrix4, sizeof(afMatrix4)));

  spInfo->SetValue_Texture(3, "");
  uint32_t uiSlot = 0;
  const char* pcName = "x";
  ASSERT_TRUE(spInfo->GetValue_Texture(uiSlot, pcName));
  EXPECT_EQ(uiSlot, 3u);
  EXPECT_EQ(pcName, nullptr);
}

TEST(ShaderAttributeInfoTest, ArraysRangesAndCopies) {
  AttributeInfoPtr spInfo = new NiShaderAttributeInfo;
  float afElements[12];
  for (int i = 0; i < 12; ++i) afElements[i] = static_cast<float>(i);
  // Three elements of 16 bytes make 48 bytes: the 32-byte buffer below is refused, while twelve
  // floats fit exactly.
  spInfo->SetValue_Array(afElements, NiShaderAttributeInfo::ATTRIB_POINT4, 16, 3);
  uint8_t aucSmall[32];
  EXPECT_FALSE(spInfo->GetArrayData(aucSmall, sizeof(aucSmall)));
  float afBack[12] = {};
  ASSERT_TRUE(spInfo->GetArrayData(afBack, sizeof(afBack)));
  EXPECT_EQ(afBack[11], 11.0f);

  float afLow[12] = {};
  float afHigh[12] = {};
  afHigh[0] = 5.0f;
  EXPECT_FALSE(spInfo->SetRange_Array(afLow, afHigh, 16, 2));  // count differs
  ASSERT_TRUE(spInfo->SetRange_Array(afLow, afHigh, 16, 3));
  spInfo->SetRanged(true);
  spInfo->SetHidden(true);
  // The ranged and hidden flags are separate bits, together 3.
  EXPECT_EQ(spInfo->GetFlags(), 3u);

  AttributeInfoPtr spCopy = new NiShaderAttributeInfo;
  spInfo->SetName("Offsets");
  spCopy->CopyFrom(*spInfo);
  EXPECT_STREQ(spCopy->GetName(), "Offsets");
  float afCopyLow[12];
  float afCopyHigh[12];
  EXPECT_FALSE(spCopy->GetRange_Array(afCopyLow, afCopyHigh, 32));
  ASSERT_TRUE(spCopy->GetRange_Array(afCopyLow, afCopyHigh, sizeof(afCopyLow)));
  EXPECT_EQ(afCopyHigh[0], 5.0f);
  // Null limits are accepted and remove the range, so the next read fails on this object.
  ASSERT_TRUE(spInfo->SetRange_Array(nullptr, nullptr, 16, 3));
  EXPECT_FALSE(spInfo->GetRange_Array(afCopyLow, afCopyHigh, sizeof(afCopyLow)));
  EXPECT_TRUE(spCopy->GetRange_Array(afCopyLow, afCopyHigh, sizeof(afCopyLow)));  // own buffers

  spInfo->SetValue_UnsignedInt(4);
  spInfo->SetRanged(false);
  // A range can be stored while the ranged flag is off; the flag only decides whether it can be
  // read back.
  ASSERT_TRUE(spInfo->SetRange_UnsignedInt(1, 9));
  uint32_t uiLow = 0;
  uint32_t uiHigh = 0;
  EXPECT_FALSE(spInfo->GetRange_UnsignedInt(uiLow, uiHigh));  // needs the ranged flag
  spInfo->SetRanged(true);
  ASSERT_TRUE(spInfo->GetRange_UnsignedInt(uiLow, uiHigh));
  EXPECT_EQ(uiHigh, 9u);
  const float afFour[4] = {};
  // The attribute still holds an unsigned int, so a float range is refused.
  EXPECT_FALSE(spInfo->SetRange_Float(0.0f, 1.0f));
  spInfo->SetValue_Point4(afFour);
  // The last argument is the number of floats, which has to be 4 for a Point4.
  EXPECT_FALSE(spInfo->SetRange_Point4(afFour, afFour, 3));
  EXPECT_TRUE(spInfo->SetRange_Point4(afFour, afFour, 4));
}

}  // namespace
