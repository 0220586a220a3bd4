/*
 * Stores one shader attribute value under a current type and gives it back only to a getter of
 * that type. Plain values and bounds sit in fixed slots, while text and array bytes sit in
 * containers that a change of type empties. Value setters therefore call SetType first and write
 * afterwards. Bounds come after the value, because the range setters refuse a type that is not the
 * current one.
 */
#include "engine/material/NiShaderAttributeInfo.h"

#include <cstring>

// Sizes are those of packed 4-byte floats: a 3x3 matrix takes 9 x 4 = 36 bytes, a 4x4 matrix 64.
// Strings, textures and arrays reach the default and give 0.
uint32_t NiShaderAttributeInfo::GetDataSize(uint32_t uiType) {
  switch (uiType) {
    case ATTRIB_BOOL:
      return 1;
    case ATTRIB_UNSIGNEDINT:
    case ATTRIB_FLOAT:
      return 4;
    case ATTRIB_POINT2:
      return 8;
    case ATTRIB_POINT3:
      return 12;
    case ATTRIB_POINT4:
    case ATTRIB_COLOR:
      return 16;
    case ATTRIB_MATRIX3:
      return 36;
    case ATTRIB_MATRIX4:
      return 64;
    default:
      return 0;
  }
}

void NiShaderAttributeInfo::CopyFrom(const NiShaderAttributeInfo& kOther) {
  if (&kOther == this) return;
  SetName(kOther.GetName());
  SetDescription(kOther.GetDescription());
  // Has to run before text and array are assigned, because a change of type clears them.
  SetType(kOther.m_uiType);
  m_uiFlags = kOther.m_uiFlags;
  m_kValue = kOther.m_kValue;
  m_kLow = kOther.m_kLow;
  m_kHigh = kOther.m_kHigh;
  m_kText = kOther.m_kText;
  m_bHasText = kOther.m_bHasText;
  m_kArray = kOther.m_kArray;
  m_uiElementType = kOther.m_uiElementType;
  m_uiElementSize = kOther.m_uiElementSize;
  m_uiCount = kOther.m_uiCount;
  // Array bounds count only as a pair: if the source holds just one, both end up empty here.
  bool bBothBounds = !kOther.m_kArrayLow.empty() && !kOther.m_kArrayHigh.empty();
  m_kArrayLow = bBothBounds ? kOther.m_kArrayLow : std::vector<uint8_t>();
  m_kArrayHigh = bBothBounds ? kOther.m_kArrayHigh : std::vector<uint8_t>();
}

void NiShaderAttributeInfo::SetType(uint32_t uiType) {
  // Setting the current type again keeps text, array and array bounds. The flags, the plain value
  // and its bounds stay even when the type does change.
  if (uiType == m_uiType) return;
  m_kText.clear();
  m_bHasText = false;
  m_kArray.clear();
  m_kArrayLow.clear();
  m_kArrayHigh.clear();
  m_uiElementType = 0;
  m_uiElementSize = 0;
  m_uiCount = 0;
  m_uiType = uiType;
}

void NiShaderAttributeInfo::SetValue_Bool(bool bValue) {
  SetType(ATTRIB_BOOL);
  m_kValue.b = bValue;
}

void NiShaderAttributeInfo::SetValue_String(const char* pcText) {
  SetType(ATTRIB_STRING);
  // Null and empty text are treated alike: both are kept as "no text" and read back as null.
  m_bHasText = pcText && pcText[0];
  m_kText = m_bHasText ? pcText : "";
}

void NiShaderAttributeInfo::SetValue_UnsignedInt(uint32_t uiValue) {
  SetType(ATTRIB_UNSIGNEDINT);
  m_kValue.ui = uiValue;
}

void NiShaderAttributeInfo::SetValue_Float(float fValue) {
  SetType(ATTRIB_FLOAT);
  m_kValue.af[0] = fValue;
}

// A colour always fills four floats, so (0.2, 0.4, 0.6) is stored as (0.2, 0.4, 0.6, 1).
void NiShaderAttributeInfo::SetValue_Color(const float* pfRGB) {
  const float afRGBA[4] = {pfRGB[0], pfRGB[1], pfRGB[2], 1.0f};
  SetValue_ColorA(afRGBA);
}

void NiShaderAttributeInfo::SetValue_Texture(uint32_t uiSlot, const char* pcName) {
  SetType(ATTRIB_TEXTURE);
  // The slot number goes into the plain value, the name into the text member that string
  // attributes also use.
  m_kValue.ui = uiSlot;
  m_bHasText = pcName && pcName[0];
  m_kText = m_bHasText ? pcName : "";
}

void NiShaderAttributeInfo::SetValue_Array(const void* pvData, uint32_t uiElementType, uint32_t uiElementSize,
                                           uint32_t uiCount) {
  SetType(ATTRIB_ARRAY);
  m_uiElementType = uiElementType;
  m_uiElementSize = uiElementSize;
  m_uiCount = uiCount;
  const uint8_t* pucData = static_cast<const uint8_t*>(pvData);
  // ArrayBytes reads the size and count stored just above, so those come first: 3 elements of 12
  // bytes copy 36. Null data leaves an array with a known shape but no bytes, for which
  // GetArrayData answers false.
  m_kArray.assign(pucData, pvData ? pucData + ArrayBytes() : pucData);
}

// The count may not exceed 16, the length of the slot; a 4x4 matrix fills it completely.
void NiShaderAttributeInfo::SetFloats(uint32_t uiType, const float* pfValue, uint32_t uiCount) {
  SetType(uiType);
  std::memcpy(m_kValue.af, pfValue, uiCount * sizeof(float));
}

// The count may be lower than what was stored: GetValue_Color reads three of the four colour
// floats and drops alpha.
bool NiShaderAttributeInfo::GetFloats(uint32_t uiType, float* pfValue, uint32_t uiCount) const {
  if (m_uiType != uiType) return false;
  std::memcpy(pfValue, m_kValue.af, uiCount * sizeof(float));
  return true;
}

bool NiShaderAttributeInfo::GetValue_Bool(bool& bValue) const {
  if (m_uiType != ATTRIB_BOOL) return false;
  bValue = m_kValue.b;
  return true;
}

bool NiShaderAttributeInfo::GetValue_String(const char*& pcText) const {
  if (m_uiType != ATTRIB_STRING) return false;
  // The pointer leads into this object's own text, so it holds only until that text changes or the
  // object is destroyed. An attribute without text still answers true.
  pcText = m_bHasText ? m_kText.c_str() : nullptr;
  return true;
}

bool NiShaderAttributeInfo::GetValue_UnsignedInt(uint32_t& uiValue) const {
  if (m_uiType != ATTRIB_UNSIGNEDINT) return false;
  uiValue = m_kValue.ui;
  return true;
}

bool NiShaderAttributeInfo::GetValue_Float(float& fValue) const {
  if (m_uiType != ATTRIB_FLOAT) return false;
  fValue = m_kValue.af[0];
  return true;
}

bool NiShaderAttributeInfo::GetValue_Matrix4(float* pfValue, size_t stCapacity) const {
  // The capacity is in bytes, not floats: 16 x 4 = 64.
  if (stCapacity < 16 * sizeof(float)) return false;
  return GetFloats(ATTRIB_MATRIX4, pfValue, 16);
}

bool NiShaderAttributeInfo::GetValue_Texture(uint32_t& uiSlot, const char*& pcName) const {
  if (m_uiType != ATTRIB_TEXTURE) return false;
  uiSlot = m_kValue.ui;
  pcName = m_bHasText ? m_kText.c_str() : nullptr;
  return true;
}

bool NiShaderAttributeInfo::GetArrayInfo(uint32_t& uiElementType, uint32_t& uiElementSize, uint32_t& uiCount) const {
  if (m_uiType != ATTRIB_ARRAY) return false;
  uiElementType = m_uiElementType;
  uiElementSize = m_uiElementSize;
  uiCount = m_uiCount;
  return true;
}

bool NiShaderAttributeInfo::GetArrayData(void* pvBuffer, size_t stCapacity) const {
  if (m_uiType != ATTRIB_ARRAY || m_kArray.empty() || stCapacity < m_kArray.size()) return false;
  std::memcpy(pvBuffer, m_kArray.data(), m_kArray.size());
  return true;
}

// Storing bounds does not turn on the ranged flag; GetRange_UnsignedInt keeps answering false
// until SetRanged(true) has been called.
bool NiShaderAttributeInfo::SetRange_UnsignedInt(uint32_t uiLow, uint32_t uiHigh) {
  if (m_uiType != ATTRIB_UNSIGNEDINT && m_uiType != ATTRIB_STRING) return false;
  m_kLow.ui = uiLow;
  m_kHigh.ui = uiHigh;
  return true;
}

bool NiShaderAttributeInfo::SetRange_Float(float fLow, float fHigh) { return SetFloatRange(ATTRIB_FLOAT, &fLow, &fHigh, 1); }

bool NiShaderAttributeInfo::SetRange_Point4(const float* pfLow, const float* pfHigh, uint32_t uiComponents) {
  return uiComponents == 4 && SetFloatRange(ATTRIB_POINT4, pfLow, pfHigh, 4);
}

bool NiShaderAttributeInfo::SetRange_Color(const float* pfLowRGB, const float* pfHighRGB) {
  // Both alphas are 1, so the stored alpha range is that single value.
  const float afLow[4] = {pfLowRGB[0], pfLowRGB[1], pfLowRGB[2], 1.0f};
  const float afHigh[4] = {pfHighRGB[0], pfHighRGB[1], pfHighRGB[2], 1.0f};
  return SetFloatRange(ATTRIB_COLOR, afLow, afHigh, 4);
}

bool NiShaderAttributeInfo::SetFloatRange(uint32_t uiType, const float* pfLow, const float* pfHigh, uint32_t uiCount) {
  if (m_uiType != uiType) return false;
  std::memcpy(m_kLow.af, pfLow, uiCount * sizeof(float));
  std::memcpy(m_kHigh.af, pfHigh, uiCount * sizeof(float));
  return true;
}

bool NiShaderAttributeInfo::SetRange_Array(const void* pvLow, const void* pvHigh, uint32_t uiElementSize,
                                           uint32_t uiCount) {
  // The shape must equal the one given to SetValue_Array, not just the byte total: 6 elements of 4
  // bytes do not match 3 of 8, though both make 24.
  if (m_uiType != ATTRIB_ARRAY || uiElementSize != m_uiElementSize || uiCount != m_uiCount) return false;
  // One null bound is enough to drop both, and that counts as success.
  if (!pvLow || !pvHigh) {
    m_kArrayLow.clear();
    m_kArrayHigh.clear();
    return true;
  }
  const uint8_t* pucLow = static_cast<const uint8_t*>(pvLow);
  const uint8_t* pucHigh = static_cast<const uint8_t*>(pvHigh);
  m_kArrayLow.assign(pucLow, pucLow + ArrayBytes());
  m_kArrayHigh.assign(pucHigh, pucHigh + ArrayBytes());
  return true;
}

bool NiShaderAttributeInfo::GetRange_UnsignedInt(uint32_t& uiLow, uint32_t& uiHigh) const {
  if ((m_uiType != ATTRIB_UNSIGNEDINT && m_uiType != ATTRIB_STRING) || !IsRanged()) return false;
  uiLow = m_kLow.ui;
  uiHigh = m_kHigh.ui;
  return true;
}

bool NiShaderAttributeInfo::GetRange_Float(float& fLow, float& fHigh) const {
  return GetFloatRange(ATTRIB_FLOAT, &fLow, &fHigh, 1);
}

// Does not look at the ranged flag, so true means only that the type matches, not that bounds were
// ever set.
bool NiShaderAttributeInfo::GetFloatRange(uint32_t uiType, float* pfLow, float* pfHigh, uint32_t uiCount) const {
  if (m_uiType != uiType) return false;
  std::memcpy(pfLow, m_kLow.af, uiCount * sizeof(float));
  std::memcpy(pfHigh, m_kHigh.af, uiCount * sizeof(float));
  return true;
}

bool NiShaderAttributeInfo::GetRange_Array(void* pvLow, void* pvHigh, size_t stCapacity) const {
  // SetRange_Array fills both bounds with the same number of bytes, so checking the low one covers
  // the high one. The capacity applies to each of the two buffers.
  if (m_uiType != ATTRIB_ARRAY || m_kArrayLow.empty() || m_kArrayHigh.empty() || stCapacity < m_kArrayLow.size()) {
    return false;
  }
  std::memcpy(pvLow, m_kArrayLow.data(), m_kArrayLow.size());
  std::memcpy(pvHigh, m_kArrayHigh.data(), m_kArrayHigh.size());
  return true;
}
