#pragma once
// One declared shader attribute: a named, typed value with an optional
// range. Numeric values are kept as 32-bit words (floats by their bit
// pattern), which is also their file form.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/NiPointer.h"

class NSBStream;
class NiShaderAttributeInfo;

class NSBAttributeEntry {
 public:
  enum Type : uint32_t {
    ATTRIB_TYPE_UNDEFINED = 0, ATTRIB_TYPE_BOOL = 1, ATTRIB_TYPE_STRING = 2, ATTRIB_TYPE_UNSIGNEDINT = 3,
    ATTRIB_TYPE_FLOAT = 4, ATTRIB_TYPE_POINT2 = 5, ATTRIB_TYPE_POINT3 = 6, ATTRIB_TYPE_POINT4 = 7,
    ATTRIB_TYPE_MATRIX3 = 8, ATTRIB_TYPE_MATRIX4 = 9, ATTRIB_TYPE_COLOR = 10, ATTRIB_TYPE_TEXTURE = 11,
    ATTRIB_TYPE_ARRAY = 14
  };
  static constexpr uint32_t FLAG_RANGED = 0x1;
  static constexpr uint32_t FLAG_HIDDEN = 0x2;
  static constexpr uint32_t MAX_WORDS = 16;

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  const std::string& GetDescription() const { return m_kDescription; }
  void SetDescription(const std::string& description) { m_kDescription = description; }
  uint32_t GetType() const { return m_uiType; }
  // Leaving the string or array type drops that value.
  void SetType(uint32_t type);
  uint32_t GetFlags() const { return m_uiFlags; }
  void SetFlags(uint32_t flags) { m_uiFlags = flags; }
  void SetRanged(bool ranged);
  void SetHidden(bool hidden);
  bool IsRanged() const { return (m_uiFlags & FLAG_RANGED) != 0; }
  bool IsHidden() const { return (m_uiFlags & FLAG_HIDDEN) != 0; }

  void SetValue_Bool(bool value);
  void SetValue_UnsignedInt(uint32_t value);
  void SetValue_Float(float value);
  // 2, 3 or 4 floats for point2, point3 and point4.
  void SetValue_Point(const float* values, uint32_t count);
  void SetValue_Point2(const float* values) { SetValue_Point(values, 2); }
  void SetValue_Point3(const float* values) { SetValue_Point(values, 3); }
  void SetValue_Point4(const float* values) { SetValue_Point(values, 4); }
  void SetValue_Matrix3(const float* values);
  void SetValue_Matrix4(const float* values);
  void SetValue_ColorRGB(const float* rgb);
  void SetValue_ColorRGBA(const float* rgba);
  void SetValue_String(const std::string& text);
  void SetValue_Texture(uint32_t slot, const std::string& name);
  void SetValue_Array(const float* values, uint32_t elementType, uint32_t elementSize, uint32_t count);

  // False, writing nothing, unless the entry has the matching type.
  bool GetValue_Bool(bool& value) const;
  bool GetValue_UnsignedInt(uint32_t& value) const;
  bool GetValue_Float(float& value) const;
  bool GetValue_Point(float* values, uint32_t count) const;
  bool GetValue_Point2(float* values) const { return GetValue_Point(values, 2); }
  bool GetValue_Point3(float* values) const { return GetValue_Point(values, 3); }
  bool GetValue_Point4(float* values) const { return GetValue_Point(values, 4); }
  bool GetValue_Matrix3(float* values) const;
  // Copies 64 bytes; false when the buffer is smaller.
  bool GetValue_Matrix4(void* buffer, uint32_t bufferSize) const;
  bool GetValue_ColorRGB(float* rgb) const;
  bool GetValue_ColorRGBA(float* rgba) const;
  bool GetValue_String(std::string& text) const;
  bool GetValue_Texture(uint32_t& slot, std::string& name) const;
  // False when the buffer is smaller than the element size times the count.
  bool GetValue_Array(void* buffer, uint32_t bufferSize) const;
  bool GetArrayInfo(uint32_t& elementType, uint32_t& elementSize, uint32_t& count) const;
  const std::vector<uint32_t>& GetArrayWords() const { return m_kArray; }
  uint32_t GetArrayElementType() const { return m_uiArrayType; }
  uint32_t GetArrayElementSize() const { return m_uiArraySize; }
  uint32_t GetArrayCount() const { return m_uiArrayCount; }

  // Range setters fail unless the entry already has the type.
  bool SetRange_UnsignedInt(uint32_t low, uint32_t high);
  bool SetRange_Float(float low, float high);
  bool SetRange_Point(const float* low, const float* high, uint32_t count);
  bool SetRange_Point2(const float* low, const float* high) { return SetRange_Point(low, high, 2); }
  bool SetRange_Point3(const float* low, const float* high) { return SetRange_Point(low, high, 3); }
  bool SetRange_Point4(const float* low, const float* high) { return SetRange_Point(low, high, 4); }
  // Refused unless the count is 4.
  bool SetRange_Point4(const float* low, const float* high, uint32_t count) {
    return count == 4 && SetRange_Point(low, high, 4);
  }
  bool SetRange_ColorRGB(const float* low, const float* high);
  bool SetRange_ColorRGBA(const float* low, const float* high);
  // Only for an array of that element size and count; the bounds are
  // copied, and a missing one leaves the entry without bounds.
  bool SetRange_Array(uint32_t elementSize, uint32_t count, const void* low, const void* high);

  // Range getters fail, writing nothing, unless the entry has the type.
  // The unsigned range also needs the ranged flag, and is a string's too.
  bool GetRange_UnsignedInt(uint32_t& low, uint32_t& high) const;
  bool GetRange_Float(float& low, float& high) const;
  bool GetRange_Point(float* low, float* high, uint32_t count) const;
  bool GetRange_Point2(float* low, float* high) const { return GetRange_Point(low, high, 2); }
  bool GetRange_Point3(float* low, float* high) const { return GetRange_Point(low, high, 3); }
  bool GetRange_Point4(float* low, float* high) const { return GetRange_Point(low, high, 4); }
  bool GetRange_ColorRGB(float* low, float* high) const;
  bool GetRange_ColorRGBA(float* low, float* high) const;
  // False without both bounds or when the buffers are smaller than a block.
  bool GetRange_Array(void* low, void* high, uint32_t bufferSize) const;

  // The engine's description of the attribute (name, description, flags,
  // value and range); null for a type without a value.
  NiPointer<NiShaderAttributeInfo> CreateShaderAttributeDesc() const;

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;

  // 32-bit words of the value of a fixed-size type, 0 for the others.
  static uint32_t ValueWords(uint32_t type);
  // Whether a fixed-size type stores a low and a high block when ranged.
  static bool HasWordRange(uint32_t type);

 private:
  void SetWords(uint32_t type, const void* values, uint32_t count);
  bool GetWords(uint32_t type, void* values, uint32_t count) const;
  bool SetRangeWords(uint32_t type, const void* low, const void* high, uint32_t count);
  bool GetRangeWords(uint32_t type, void* low, void* high, uint32_t count) const;
  // Element size x count, never more than the words hold.
  uint32_t ArrayBytes() const;
  bool LoadArray(NSBStream& stream);
  bool SaveArray(NSBStream& stream) const;

  std::string m_kName;
  std::string m_kDescription;
  uint32_t m_uiType = ATTRIB_TYPE_UNDEFINED;
  uint32_t m_uiFlags = 0;
  uint32_t m_auiValue[MAX_WORDS] = {};
  uint32_t m_auiLow[MAX_WORDS] = {};
  uint32_t m_auiHigh[MAX_WORDS] = {};
  std::string m_kString;
  std::string m_kTextureName;
  std::vector<uint32_t> m_kArray;
  std::vector<uint32_t> m_kArrayLow;
  std::vector<uint32_t> m_kArrayHigh;
  uint32_t m_uiArrayType = 0;
  uint32_t m_uiArraySize = 0;
  uint32_t m_uiArrayCount = 0;
};
