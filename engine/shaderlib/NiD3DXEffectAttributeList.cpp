/*
 * Builds a list of named, typed attributes for an effect. The public adders go through Add, which
 * uses Find to refuse a taken name, and then fill in the value and, for some types, a range on the
 * attribute it returns. A false result therefore leaves the list and the attribute already there
 * unchanged.
 */
#include "engine/shaderlib/NiD3DXEffectAttributeList.h"

#include "engine/system/NiStricmp.h"

// Compares the names one after another, so each lookup, and each add through it, costs time in
// step with the list's length. The list keeps its own reference to the attribute returned.
NiShaderAttributeInfo* NiD3DXEffectAttributeList::Find(const std::string& name) const {
  for (const auto& attribute : m_kAttributes) {
    if (NiStricmp(attribute->GetName(), name.c_str()) == 0) return attribute;
  }
  return nullptr;
}

NiShaderAttributeInfo* NiD3DXEffectAttributeList::Add(const std::string& name, bool hidden) {
  if (Find(name)) return nullptr;
  // The local smart pointer owns the attribute until the list has its own reference. That
  // reference keeps the returned raw pointer valid after this function ends.
  NiPointer<NiShaderAttributeInfo> attribute = new NiShaderAttributeInfo;
  attribute->SetName(name.c_str());
  attribute->SetHidden(hidden);
  m_kAttributes.push_back(attribute);
  return attribute;
}

// False means just that the name was taken; the earlier attribute keeps its value.
bool NiD3DXEffectAttributeList::AddBoolean(const std::string& name, bool hidden, bool value) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (attribute) attribute->SetValue_Bool(value);
  return attribute != nullptr;
}

bool NiD3DXEffectAttributeList::AddString(const std::string& name, bool hidden, const std::string& value) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (attribute) attribute->SetValue_String(value.c_str());
  return attribute != nullptr;
}

bool NiD3DXEffectAttributeList::AddUnsignedInt(const std::string& name, bool hidden, uint32_t value, uint32_t low,
                                               uint32_t high) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (!attribute) return false;
  attribute->SetValue_UnsignedInt(value);
  // Equal bounds stand for no range: 0 and 0 leave the attribute unranged, 0 and 10 make it
  // ranged. The value is not checked against the bounds here.
  if (low != high) {
    attribute->SetRanged(true);
    attribute->SetRange_UnsignedInt(low, high);
  }
  return true;
}

bool NiD3DXEffectAttributeList::AddFloat(const std::string& name, bool hidden, float value, float low, float high) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (!attribute) return false;
  attribute->SetValue_Float(value);
  // An exact comparison, so bounds that differ by the smallest step still make a range.
  if (low != high) {
    attribute->SetRanged(true);
    attribute->SetRange_Float(low, high);
  }
  return true;
}

bool NiD3DXEffectAttributeList::AddPoint(const std::string& name, bool hidden, uint32_t components,
                                         const float* value, const float* low, const float* high) {
  // Tested before Add, because a refused component count must not leave an attribute without a
  // value that occupies the name.
  if (components < 2 || components > 4) return false;
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (!attribute) return false;
  if (components == 2) attribute->SetValue_Point2(value);
  else if (components == 3) attribute->SetValue_Point3(value);
  else attribute->SetValue_Point4(value);
  // Both bounds are needed; with one of them null the point is added without a range. Each bound
  // is read with the same component count as the value.
  if (low && high) {
    attribute->SetRanged(true);
    if (components == 2) attribute->SetRange_Point2(low, high);
    else if (components == 3) attribute->SetRange_Point3(low, high);
    else attribute->SetRange_Point4(low, high, 4);
  }
  return true;
}

bool NiD3DXEffectAttributeList::AddColor(const std::string& name, bool hidden, uint32_t components,
                                         const float* value, const float* low, const float* high) {
  // Only three or four components make a color, and as with points the test comes before the name
  // is taken.
  if (components != 3 && components != 4) return false;
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (!attribute) return false;
  if (components == 3) attribute->SetValue_Color(value);
  else attribute->SetValue_ColorA(value);
  if (low && high) {
    attribute->SetRanged(true);
    if (components == 3) attribute->SetRange_Color(low, high);
    else attribute->SetRange_ColorA(low, high);
  }
  return true;
}

bool NiD3DXEffectAttributeList::AddMatrix3(const std::string& name, bool hidden, const float* value) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (attribute) attribute->SetValue_Matrix3(value);
  return attribute != nullptr;
}

bool NiD3DXEffectAttributeList::AddMatrix4(const std::string& name, bool hidden, const float* value) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (attribute) attribute->SetValue_Matrix4(value);
  return attribute != nullptr;
}

// Stores the map index and the file name together as one value; nothing is loaded here.
bool NiD3DXEffectAttributeList::AddTexture(const std::string& name, bool hidden, uint32_t mapIndex,
                                           const std::string& file) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (attribute) attribute->SetValue_Texture(mapIndex, file.c_str());
  return attribute != nullptr;
}

bool NiD3DXEffectAttributeList::AddArray(const std::string& name, bool hidden, const float* values, uint32_t count,
                                         uint32_t elementSize, uint32_t elementType, const float* low,
                                         const float* high) {
  NiShaderAttributeInfo* attribute = Add(name, hidden);
  if (!attribute) return false;
  // The setter takes type, size and count in that order, unlike this function's own parameters,
  // which start with the count. All three are plain integers, so the compiler would not notice a
  // swap.
  attribute->SetValue_Array(values, elementType, elementSize, count);
  if (low && high) {
    attribute->SetRanged(true);
    attribute->SetRange_Array(low, high, elementSize, count);
  }
  return true;
}
