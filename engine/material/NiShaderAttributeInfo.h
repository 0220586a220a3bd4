#pragma once
// One attribute a shader exposes: a named, typed value with a default, an
// optional range and two flags (ranged, hidden).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiDescribedObject.h"

class NiShaderAttributeInfo : public NiDescribedObject {
 public:
  enum Type : uint32_t {
    ATTRIB_UNDEFINED = 0,
    ATTRIB_BOOL = 1,
    ATTRIB_STRING = 2,
    ATTRIB_UNSIGNEDINT = 3,
    ATTRIB_FLOAT = 4,
    ATTRIB_POINT2 = 5,
    ATTRIB_POINT3 = 6,
    ATTRIB_POINT4 = 7,
    ATTRIB_MATRIX3 = 8,
    ATTRIB_MATRIX4 = 9,
    ATTRIB_COLOR = 10,
    ATTRIB_TEXTURE = 11,
    ATTRIB_ARRAY = 14,
  };
  enum Flags : uint32_t {
    FLAG_RANGED = 1,
    FLAG_HIDDEN = 2,
  };

  // Bytes of one value of the type; 0 for types held elsewhere or unknown.
  static uint32_t GetDataSize(uint32_t uiType);

  // Name and description, then type, flags, value and range.
  virtual void CopyFrom(const NiShaderAttributeInfo& kOther);

  uint32_t GetType() const { return m_uiType; }
  // Releases what the old type held; a new string or array starts empty.
  void SetType(uint32_t uiType);
  uint32_t GetFlags() const { return m_uiFlags; }
  void SetFlags(uint32_t uiFlags) { m_uiFlags = uiFlags; }
  bool IsRanged() const { return (m_uiFlags & FLAG_RANGED) != 0; }
  void SetRanged(bool bOn) { SetFlag(FLAG_RANGED, bOn); }
  bool IsHidden() const { return (m_uiFlags & FLAG_HIDDEN) != 0; }
  void SetHidden(bool bOn) { SetFlag(FLAG_HIDDEN, bOn); }

  // Each setter makes its type the current one.
  void SetValue_Bool(bool bValue);
  void SetValue_String(const char* pcText);
  void SetValue_UnsignedInt(uint32_t uiValue);
  void SetValue_Float(float fValue);
  void SetValue_Point2(const float* pfValue) { SetFloats(ATTRIB_POINT2, pfValue, 2); }
  void SetValue_Point3(const float* pfValue) { SetFloats(ATTRIB_POINT3, pfValue, 3); }
  void SetValue_Point4(const float* pfValue) { SetFloats(ATTRIB_POINT4, pfValue, 4); }
  // Three rows of three.
  void SetValue_Matrix3(const float* pfValue) { SetFloats(ATTRIB_MATRIX3, pfValue, 9); }
  void SetValue_Matrix4(const float* pfValue) { SetFloats(ATTRIB_MATRIX4, pfValue, 16); }
  void SetValue_ColorA(const float* pfRGBA) { SetFloats(ATTRIB_COLOR, pfRGBA, 4); }
  // Alpha 1.
  void SetValue_Color(const float* pfRGB);
  void SetValue_Texture(uint32_t uiSlot, const char* pcName);
  // The data (size x count bytes) is copied.
  void SetValue_Array(const void* pvData, uint32_t uiElementType, uint32_t uiElementSize, uint32_t uiCount);

  // Each getter answers false and writes nothing for another type.
  bool GetValue_Bool(bool& bValue) const;
  bool GetValue_String(const char*& pcText) const;
  bool GetValue_UnsignedInt(uint32_t& uiValue) const;
  bool GetValue_Float(float& fValue) const;
  bool GetValue_Point2(float* pfValue) const { return GetFloats(ATTRIB_POINT2, pfValue, 2); }
  bool GetValue_Point3(float* pfValue) const { return GetFloats(ATTRIB_POINT3, pfValue, 3); }
  bool GetValue_Point4(float* pfValue) const { return GetFloats(ATTRIB_POINT4, pfValue, 4); }
  bool GetValue_Matrix3(float* pfValue) const { return GetFloats(ATTRIB_MATRIX3, pfValue, 9); }
  // The buffer must hold 64 bytes.
  bool GetValue_Matrix4(float* pfValue, size_t stCapacity) const;
  bool GetValue_ColorA(float* pfRGBA) const { return GetFloats(ATTRIB_COLOR, pfRGBA, 4); }
  bool GetValue_Color(float* pfRGB) const { return GetFloats(ATTRIB_COLOR, pfRGB, 3); }
  bool GetValue_Texture(uint32_t& uiSlot, const char*& pcName) const;
  bool GetArrayInfo(uint32_t& uiElementType, uint32_t& uiElementSize, uint32_t& uiCount) const;
  // False when the buffer is smaller than the data or there is none.
  bool GetArrayData(void* pvBuffer, size_t stCapacity) const;

  // Each answers false and changes nothing for another type.
  bool SetRange_UnsignedInt(uint32_t uiLow, uint32_t uiHigh);
  bool SetRange_Float(float fLow, float fHigh);
  bool SetRange_Point2(const float* pfLow, const float* pfHigh) { return SetFloatRange(ATTRIB_POINT2, pfLow, pfHigh, 2); }
  bool SetRange_Point3(const float* pfLow, const float* pfHigh) { return SetFloatRange(ATTRIB_POINT3, pfLow, pfHigh, 3); }
  bool SetRange_Point4(const float* pfLow, const float* pfHigh, uint32_t uiComponents);
  bool SetRange_Color(const float* pfLowRGB, const float* pfHighRGB);
  bool SetRange_ColorA(const float* pfLow, const float* pfHigh) { return SetFloatRange(ATTRIB_COLOR, pfLow, pfHigh, 4); }
  // Null bounds clear the range.
  bool SetRange_Array(const void* pvLow, const void* pvHigh, uint32_t uiElementSize, uint32_t uiCount);

  // The unsigned-int and string range also needs the ranged flag.
  bool GetRange_UnsignedInt(uint32_t& uiLow, uint32_t& uiHigh) const;
  bool GetRange_Float(float& fLow, float& fHigh) const;
  bool GetRange_Point2(float* pfLow, float* pfHigh) const { return GetFloatRange(ATTRIB_POINT2, pfLow, pfHigh, 2); }
  bool GetRange_Point3(float* pfLow, float* pfHigh) const { return GetFloatRange(ATTRIB_POINT3, pfLow, pfHigh, 3); }
  bool GetRange_Point4(float* pfLow, float* pfHigh) const { return GetFloatRange(ATTRIB_POINT4, pfLow, pfHigh, 4); }
  bool GetRange_Color(float* pfLow, float* pfHigh) const { return GetFloatRange(ATTRIB_COLOR, pfLow, pfHigh, 3); }
  bool GetRange_ColorA(float* pfLow, float* pfHigh) const { return GetFloatRange(ATTRIB_COLOR, pfLow, pfHigh, 4); }
  // Copies size x count bytes of each bound; false when a buffer is smaller
  // or a bound is missing.
  bool GetRange_Array(void* pvLow, void* pvHigh, size_t stCapacity) const;

 private:
  void SetFlag(uint32_t uiFlag, bool bOn) { m_uiFlags = bOn ? (m_uiFlags | uiFlag) : (m_uiFlags & ~uiFlag); }
  void SetFloats(uint32_t uiType, const float* pfValue, uint32_t uiCount);
  bool GetFloats(uint32_t uiType, float* pfValue, uint32_t uiCount) const;
  bool SetFloatRange(uint32_t uiType, const float* pfLow, const float* pfHigh, uint32_t uiCount);
  bool GetFloatRange(uint32_t uiType, float* pfLow, float* pfHigh, uint32_t uiCount) const;
  size_t ArrayBytes() const { return static_cast<size_t>(m_uiElementSize) * m_uiCount; }

  uint32_t m_uiType = ATTRIB_UNDEFINED;
  uint32_t m_uiFlags = 0;
  // Value and bounds of the plain types, laid out by type.
  union Slot {
    bool b;
    uint32_t ui;
    float af[16];
  };
  Slot m_kValue{};
  Slot m_kLow{};
  Slot m_kHigh{};
  std::string m_kText;  // string value or texture name
  bool m_bHasText = false;
  // Array: element data and bounds (size x count bytes each).
  std::vector<uint8_t> m_kArray;
  std::vector<uint8_t> m_kArrayLow;
  std::vector<uint8_t> m_kArrayHigh;
  uint32_t m_uiElementType = 0;
  uint32_t m_uiElementSize = 0;
  uint32_t m_uiCount = 0;
};
