#pragma once
// The attributes one effect file offers to tools and materials, in the
// order its parameters were read. Names are unique ignoring case: adding a
// name that is there already adds nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/system/NiPointer.h"

class NiD3DXEffectAttributeList {
 public:
  using Attributes = std::vector<NiPointer<NiShaderAttributeInfo>>;

  bool AddBoolean(const std::string& name, bool hidden, bool value);
  // Keeps a copy of the text.
  bool AddString(const std::string& name, bool hidden, const std::string& value);
  // A range is kept only when low and high differ.
  bool AddUnsignedInt(const std::string& name, bool hidden, uint32_t value, uint32_t low, uint32_t high);
  bool AddFloat(const std::string& name, bool hidden, float value, float low, float high);
  // Null bounds: no range.
  bool AddPoint(const std::string& name, bool hidden, uint32_t components, const float* value, const float* low,
                const float* high);
  // Three components take alpha 1.
  bool AddColor(const std::string& name, bool hidden, uint32_t components, const float* value, const float* low,
                const float* high);
  // Nine floats in rows of three.
  bool AddMatrix3(const std::string& name, bool hidden, const float* value);
  bool AddMatrix4(const std::string& name, bool hidden, const float* value);
  bool AddTexture(const std::string& name, bool hidden, uint32_t mapIndex, const std::string& file);
  bool AddArray(const std::string& name, bool hidden, const float* values, uint32_t count, uint32_t elementSize,
                uint32_t elementType, const float* low, const float* high);

  // Any letter case; null when absent.
  NiShaderAttributeInfo* Find(const std::string& name) const;
  const Attributes& GetAttributes() const { return m_kAttributes; }

 private:
  // A new attribute of the name, or null when the name is taken.
  NiShaderAttributeInfo* Add(const std::string& name, bool hidden);

  Attributes m_kAttributes;
};
