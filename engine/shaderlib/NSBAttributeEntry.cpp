/*
 * Holds one named shader attribute whose type tag decides where its value lives: small values as
 * raw 32-bit words in a fixed buffer, strings, texture names and arrays in members of their own. A
 * value setter switches the tag as needed, while getters and range setters refuse when the tag
 * doesn't match. Set the value first, then its range. Range bounds are kept apart from the ranged
 * flag, and the flag decides whether bounds are written to or expected from a stream. Loading and
 * saving must mirror each other field by field.
 */
#include "engine/shaderlib/NSBAttributeEntry.h"

#include <algorithm>
#include <cstring>

#include "engine/shaderlib/NSBStream.h"

// Gives the size in 32-bit words, not bytes. Strings, textures and arrays get 0 because LoadBinary
// and SaveBinary handle them in their own cases, even though a texture's slot sits in word 0.
uint32_t NSBAttributeEntry::ValueWords(uint32_t type) {
  switch (type) {
    case ATTRIB_TYPE_BOOL: case ATTRIB_TYPE_UNSIGNEDINT: case ATTRIB_TYPE_FLOAT: return 1;
    case ATTRIB_TYPE_POINT2: return 2;
    case ATTRIB_TYPE_POINT3: return 3;
    case ATTRIB_TYPE_POINT4: case ATTRIB_TYPE_COLOR: return 4;
    case ATTRIB_TYPE_MATRIX3: return 9;
    case ATTRIB_TYPE_MATRIX4: return 16;
    default: return 0;
  }
}

// Bounds in words exist for unsigned int, float, points and colour. Bool and the matrices have
// words but no bounds, so no bounds follow them in a stream even with the ranged flag set.
bool NSBAttributeEntry::HasWordRange(uint32_t type) {
  return type != ATTRIB_TYPE_BOOL && type != ATTRIB_TYPE_MATRIX3 && type != ATTRIB_TYPE_MATRIX4 &&
         ValueWords(type) != 0;
}

void NSBAttributeEntry::SetType(uint32_t type) {
  // Keeping the type keeps the data, which lets SetValue_Array replace values while the bounds of
  // an equal shape stay.
  if (type == m_uiType) return;
  if (m_uiType == ATTRIB_TYPE_STRING) m_kString.clear();
  if (m_uiType == ATTRIB_TYPE_ARRAY) {
    m_kArray.clear();
    m_kArrayLow.clear();
    m_kArrayHigh.clear();
    // The count goes with the values, so a later array with any elements is seen as a new shape.
    m_uiArrayCount = 0;
  }
  m_uiType = type;
}

// Changes the flag alone and creates no bounds. A ranged array that has elements can't be saved
// until SetRange_Array has stored its bounds.
void NSBAttributeEntry::SetRanged(bool ranged) {
  m_uiFlags = ranged ? (m_uiFlags | FLAG_RANGED) : (m_uiFlags & ~FLAG_RANGED);
}

void NSBAttributeEntry::SetHidden(bool hidden) {
  m_uiFlags = hidden ? (m_uiFlags | FLAG_HIDDEN) : (m_uiFlags & ~FLAG_HIDDEN);
}

// Floats are stored as their bit patterns. The count is in words and must fit the value buffer,
// whose largest use is the 16 words of a 4x4 matrix.
void NSBAttributeEntry::SetWords(uint32_t type, const void* values, uint32_t count) {
  SetType(type);
  std::memcpy(m_auiValue, values, count * 4);
}

// On a type mismatch the output is left untouched. The count may be smaller than the type's own
// size, as when GetValue_ColorRGB takes three words of four.
bool NSBAttributeEntry::GetWords(uint32_t type, void* values, uint32_t count) const {
  if (m_uiType != type) return false;
  std::memcpy(values, m_auiValue, count * 4);
  return true;
}

void NSBAttributeEntry::SetValue_Bool(bool value) {
  uint32_t word = value ? 1 : 0;
  SetWords(ATTRIB_TYPE_BOOL, &word, 1);
}

void NSBAttributeEntry::SetValue_UnsignedInt(uint32_t value) { SetWords(ATTRIB_TYPE_UNSIGNEDINT, &value, 1); }
void NSBAttributeEntry::SetValue_Float(float value) { SetWords(ATTRIB_TYPE_FLOAT, &value, 1); }

void NSBAttributeEntry::SetValue_Point(const float* values, uint32_t count) {
  if (count < 2 || count > 4) return;
  // Relies on the three point types having consecutive values: a count of 3 gives POINT2 + 1, the
  // three-float point. Other counts are ignored and leave the entry as it was.
  SetWords(ATTRIB_TYPE_POINT2 + count - 2, values, count);
}

void NSBAttributeEntry::SetValue_Matrix3(const float* values) { SetWords(ATTRIB_TYPE_MATRIX3, values, 9); }
void NSBAttributeEntry::SetValue_Matrix4(const float* values) { SetWords(ATTRIB_TYPE_MATRIX4, values, 16); }

// There is no separate RGB type; the colour is stored with alpha 1, so the RGBA getter works on it
// as well.
void NSBAttributeEntry::SetValue_ColorRGB(const float* rgb) {
  float rgba[4] = {rgb[0], rgb[1], rgb[2], 1.0f};
  SetValue_ColorRGBA(rgba);
}

void NSBAttributeEntry::SetValue_ColorRGBA(const float* rgba) { SetWords(ATTRIB_TYPE_COLOR, rgba, 4); }

void NSBAttributeEntry::SetValue_String(const std::string& text) {
  SetType(ATTRIB_TYPE_STRING);
  m_kString = text;
}

void NSBAttributeEntry::SetValue_Texture(uint32_t slot, const std::string& name) {
  // The slot shares the value buffer, while the name has its own member.
  SetWords(ATTRIB_TYPE_TEXTURE, &slot, 1);
  m_kTextureName = name;
}

void NSBAttributeEntry::SetValue_Array(const float* values, uint32_t elementType, uint32_t elementSize,
                                       uint32_t count) {
  SetType(ATTRIB_TYPE_ARRAY);
  // Bounds of another shape would be read past (or short of) by the range
  // getter: they stay only while the size and count do.
  if (elementSize != m_uiArraySize || count != m_uiArrayCount) {
    m_kArrayLow.clear();
    m_kArrayHigh.clear();
  }
  m_uiArrayType = elementType;
  m_uiArraySize = elementSize;
  m_uiArrayCount = count;
  const size_t bytes = static_cast<size_t>(elementSize) * count;
  // Sizes are in bytes and storage is in words, rounded up: one element of 6 bytes takes (6 + 3) /
  // 4 = 2 words, the last two bytes zero. Null values leave a zeroed array of the requested shape.
  m_kArray.assign((bytes + 3) / 4, 0);
  if (bytes != 0 && values) std::memcpy(m_kArray.data(), values, bytes);
}

bool NSBAttributeEntry::GetValue_Bool(bool& value) const {
  if (m_uiType != ATTRIB_TYPE_BOOL) return false;
  value = m_auiValue[0] != 0;
  return true;
}

bool NSBAttributeEntry::GetValue_UnsignedInt(uint32_t& value) const {
  return GetWords(ATTRIB_TYPE_UNSIGNEDINT, &value, 1);
}

bool NSBAttributeEntry::GetValue_Float(float& value) const { return GetWords(ATTRIB_TYPE_FLOAT, &value, 1); }

bool NSBAttributeEntry::GetValue_Point(float* values, uint32_t count) const {
  if (count < 2 || count > 4) return false;
  return GetWords(ATTRIB_TYPE_POINT2 + count - 2, values, count);
}

bool NSBAttributeEntry::GetValue_Matrix3(float* values) const { return GetWords(ATTRIB_TYPE_MATRIX3, values, 9); }

bool NSBAttributeEntry::GetValue_Matrix4(void* buffer, uint32_t bufferSize) const {
  // 16 floats of 4 bytes each.
  if (bufferSize < 64) return false;
  return GetWords(ATTRIB_TYPE_MATRIX4, buffer, 16);
}

bool NSBAttributeEntry::GetValue_ColorRGB(float* rgb) const { return GetWords(ATTRIB_TYPE_COLOR, rgb, 3); }

bool NSBAttributeEntry::GetValue_ColorRGBA(float* rgba) const { return GetWords(ATTRIB_TYPE_COLOR, rgba, 4); }

// The product is taken in 64 bits, since 65536 elements of 65536 bytes would wrap to 0 in 32. The
// limit to the stored words keeps the copies made with this size inside m_kArray.
uint32_t NSBAttributeEntry::ArrayBytes() const {
  const uint64_t exact = static_cast<uint64_t>(m_uiArraySize) * m_uiArrayCount;
  return static_cast<uint32_t>(std::min<uint64_t>(exact, m_kArray.size() * 4));
}

bool NSBAttributeEntry::GetValue_Array(void* buffer, uint32_t bufferSize) const {
  // The buffer may be larger than needed. An empty array succeeds without touching it.
  if (m_uiType != ATTRIB_TYPE_ARRAY || bufferSize < ArrayBytes()) return false;
  if (!m_kArray.empty()) std::memcpy(buffer, m_kArray.data(), ArrayBytes());
  return true;
}

bool NSBAttributeEntry::GetArrayInfo(uint32_t& elementType, uint32_t& elementSize, uint32_t& count) const {
  if (m_uiType != ATTRIB_TYPE_ARRAY) return false;
  elementType = m_uiArrayType;
  elementSize = m_uiArraySize;
  count = m_uiArrayCount;
  return true;
}

bool NSBAttributeEntry::GetValue_String(std::string& text) const {
  if (m_uiType != ATTRIB_TYPE_STRING) return false;
  text = m_kString;
  return true;
}

bool NSBAttributeEntry::GetValue_Texture(uint32_t& slot, std::string& name) const {
  if (m_uiType != ATTRIB_TYPE_TEXTURE) return false;
  slot = m_auiValue[0];
  name = m_kTextureName;
  return true;
}

// The type must already match, so bounds can't be given before the value. The ranged flag isn't
// changed here; callers set it through SetRanged.
bool NSBAttributeEntry::SetRangeWords(uint32_t type, const void* low, const void* high, uint32_t count) {
  if (m_uiType != type) return false;
  std::memcpy(m_auiLow, low, count * 4);
  std::memcpy(m_auiHigh, high, count * 4);
  return true;
}

// A string keeps only the high value.
bool NSBAttributeEntry::SetRange_UnsignedInt(uint32_t low, uint32_t high) {
  if (m_uiType == ATTRIB_TYPE_STRING) {
    m_auiHigh[0] = high;
    return true;
  }
  return SetRangeWords(ATTRIB_TYPE_UNSIGNEDINT, &low, &high, 1);
}

bool NSBAttributeEntry::SetRange_Float(float low, float high) {
  return SetRangeWords(ATTRIB_TYPE_FLOAT, &low, &high, 1);
}

bool NSBAttributeEntry::SetRange_Point(const float* low, const float* high, uint32_t count) {
  if (count < 2 || count > 4) return false;
  return SetRangeWords(ATTRIB_TYPE_POINT2 + count - 2, low, high, count);
}

bool NSBAttributeEntry::SetRange_ColorRGB(const float* low, const float* high) {
  // Both alpha bounds are 1, matching the alpha that SetValue_ColorRGB stores.
  float low4[4] = {low[0], low[1], low[2], 1.0f};
  float high4[4] = {high[0], high[1], high[2], 1.0f};
  return SetRange_ColorRGBA(low4, high4);
}

bool NSBAttributeEntry::SetRange_ColorRGBA(const float* low, const float* high) {
  return SetRangeWords(ATTRIB_TYPE_COLOR, low, high, 4);
}

bool NSBAttributeEntry::SetRange_Array(uint32_t elementSize, uint32_t count, const void* low, const void* high) {
  // The shape must equal that of the current values, as the bounds are later copied out with the
  // same ArrayBytes.
  if (m_uiType != ATTRIB_TYPE_ARRAY || elementSize != m_uiArraySize || count != m_uiArrayCount) return false;
  m_kArrayLow.clear();
  m_kArrayHigh.clear();
  // Passing null for either bound removes both and still counts as success.
  if (!low || !high || m_kArray.empty()) return true;
  m_kArrayLow.resize(m_kArray.size());
  m_kArrayHigh.resize(m_kArray.size());
  std::memcpy(m_kArrayLow.data(), low, ArrayBytes());
  std::memcpy(m_kArrayHigh.data(), high, ArrayBytes());
  return true;
}

bool NSBAttributeEntry::GetRangeWords(uint32_t type, void* low, void* high, uint32_t count) const {
  if (m_uiType != type) return false;
  std::memcpy(low, m_auiLow, count * 4);
  std::memcpy(high, m_auiHigh, count * 4);
  return true;
}

// Unlike the other word range getters, this one also needs the ranged flag. For a string only the
// high result has meaning, because SetRange_UnsignedInt and LoadBinary fill just that word.
bool NSBAttributeEntry::GetRange_UnsignedInt(uint32_t& low, uint32_t& high) const {
  if (!IsRanged()) return false;
  const uint32_t type = m_uiType == ATTRIB_TYPE_STRING ? ATTRIB_TYPE_STRING : ATTRIB_TYPE_UNSIGNEDINT;
  return GetRangeWords(type, &low, &high, 1);
}

bool NSBAttributeEntry::GetRange_Float(float& low, float& high) const {
  return GetRangeWords(ATTRIB_TYPE_FLOAT, &low, &high, 1);
}

bool NSBAttributeEntry::GetRange_Point(float* low, float* high, uint32_t count) const {
  if (count < 2 || count > 4) return false;
  return GetRangeWords(ATTRIB_TYPE_POINT2 + count - 2, low, high, count);
}

bool NSBAttributeEntry::GetRange_ColorRGB(float* low, float* high) const {
  return GetRangeWords(ATTRIB_TYPE_COLOR, low, high, 3);
}

bool NSBAttributeEntry::GetRange_ColorRGBA(float* low, float* high) const {
  return GetRangeWords(ATTRIB_TYPE_COLOR, low, high, 4);
}

bool NSBAttributeEntry::GetRange_Array(void* low, void* high, uint32_t bufferSize) const {
  // Missing bounds are reported as failure, whatever the ranged flag says.
  if (m_uiType != ATTRIB_TYPE_ARRAY || m_kArrayLow.empty() || m_kArrayHigh.empty() || bufferSize < ArrayBytes())
    return false;
  std::memcpy(low, m_kArrayLow.data(), ArrayBytes());
  std::memcpy(high, m_kArrayHigh.data(), ArrayBytes());
  return true;
}

// The flags come before the value because they decide whether bounds follow it. Members are filled
// as they are read, so after a failure the entry may hold a mix of old and new data and shouldn't
// be used.
bool NSBAttributeEntry::LoadBinary(NSBStream& stream) {
  uint32_t type = 0;
  if (!stream.ReadString(m_kName) || !stream.ReadString(m_kDescription) || !stream.ReadU32(m_uiFlags) ||
      !stream.ReadU32(type)) {
    return false;
  }
  // Drops the string or array of a previous type before the new value is read.
  SetType(type);
  switch (type) {
    case ATTRIB_TYPE_BOOL: {
      bool value = false;
      if (!stream.ReadBool(value)) return false;
      m_auiValue[0] = value ? 1 : 0;
      return true;
    }
    case ATTRIB_TYPE_STRING:
      // A ranged string is followed by a single word, its high value; no low one is stored.
      return stream.ReadString(m_kString) && (!IsRanged() || stream.ReadU32(m_auiHigh[0]));
    case ATTRIB_TYPE_TEXTURE:
      return stream.ReadU32(m_auiValue[0]) && stream.ReadString(m_kTextureName);
    case ATTRIB_TYPE_ARRAY:
      return LoadArray(stream);
    default:
      break;
  }
  uint32_t words = ValueWords(type);
  if (!stream.ReadU32s(m_auiValue, words)) return false;
  if (!IsRanged() || !HasWordRange(type)) return true;
  // Value, low, high: a ranged three-float point takes 3 + 3 + 3 = 9 words. Arrays use the other
  // order for their bounds.
  return stream.ReadU32s(m_auiLow, words) && stream.ReadU32s(m_auiHigh, words);
}

// Writes the order LoadBinary expects; a change to one needs the same change in the other.
bool NSBAttributeEntry::SaveBinary(NSBStream& stream) const {
  if (!stream.WriteString(m_kName) || !stream.WriteString(m_kDescription) || !stream.WriteU32(m_uiFlags) ||
      !stream.WriteU32(m_uiType)) {
    return false;
  }
  switch (m_uiType) {
    case ATTRIB_TYPE_BOOL:
      return stream.WriteBool(m_auiValue[0] != 0);
    case ATTRIB_TYPE_STRING:
      return stream.WriteString(m_kString) && (!IsRanged() || stream.WriteU32(m_auiHigh[0]));
    case ATTRIB_TYPE_TEXTURE:
      return stream.WriteU32(m_auiValue[0]) && stream.WriteString(m_kTextureName);
    case ATTRIB_TYPE_ARRAY:
      return SaveArray(stream);
    default:
      break;
  }
  uint32_t words = ValueWords(m_uiType);
  if (!stream.WriteU32s(m_auiValue, words)) return false;
  if (!IsRanged() || !HasWordRange(m_uiType)) return true;
  return stream.WriteU32s(m_auiLow, words) && stream.WriteU32s(m_auiHigh, words);
}

// Compares enum values, so it depends on float through the four-float point being adjacent.
// SetValue_Array doesn't apply this test, so an array of another element type can be held but not
// saved.
static bool IsArrayElementType(uint32_t type) {
  return type >= NSBAttributeEntry::ATTRIB_TYPE_FLOAT && type <= NSBAttributeEntry::ATTRIB_TYPE_POINT4;
}

// The range of an array stores the high block before the low one.
bool NSBAttributeEntry::LoadArray(NSBStream& stream) {
  if (!stream.ReadU32(m_uiArrayCount) || !stream.ReadU32(m_uiArrayType) || !stream.ReadU32(m_uiArraySize)) {
    return false;
  }
  // Elements are whole words: the values are copied out by element size.
  if (!IsArrayElementType(m_uiArrayType) || m_uiArraySize % 4 != 0) return false;
  // The element size is a multiple of 4 here, so the division is exact: 10 elements of 12 bytes
  // make 30 words.
  uint64_t words = static_cast<uint64_t>(m_uiArrayCount) * m_uiArraySize / 4;
  uint64_t blocks = IsRanged() ? 3 : 1;
  // Checked before allocating, so a huge count in a damaged file fails here instead of asking for
  // that much memory. With bounds, the 30 words above need 90 in the stream, 360 bytes. Even the
  // largest count and size times 3 stay within 64 bits.
  if (words * blocks > stream.BytesLeft() / 4) return false;
  m_kArray.assign(words, 0);
  if (!stream.ReadU32s(m_kArray.data(), static_cast<uint32_t>(words))) return false;
  if (!IsRanged()) return true;
  m_kArrayHigh.assign(words, 0);
  m_kArrayLow.assign(words, 0);
  return stream.ReadU32s(m_kArrayHigh.data(), static_cast<uint32_t>(words)) &&
         stream.ReadU32s(m_kArrayLow.data(), static_cast<uint32_t>(words));
}

bool NSBAttributeEntry::SaveArray(NSBStream& stream) const {
  if (!IsArrayElementType(m_uiArrayType)) return false;
  if (!stream.WriteU32(m_uiArrayCount) || !stream.WriteU32(m_uiArrayType) || !stream.WriteU32(m_uiArraySize) ||
      !stream.WriteU32s(m_kArray.data(), static_cast<uint32_t>(m_kArray.size()))) {
    return false;
  }
  if (!IsRanged()) return true;
  // The loader reads three blocks of equal length. Setting values of a new shape drops the bounds,
  // so they must be given again before a ranged array is saved.
  if (m_kArrayHigh.size() != m_kArray.size() || m_kArrayLow.size() != m_kArray.size()) return false;
  return stream.WriteU32s(m_kArrayHigh.data(), static_cast<uint32_t>(m_kArrayHigh.size())) &&
         stream.WriteU32s(m_kArrayLow.data(), static_cast<uint32_t>(m_kArrayLow.size()));
}
