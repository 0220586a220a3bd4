// An attribute entry as the engine's attribute description.
#include <cstring>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/shaderlib/NSBAttributeEntry.h"

// Builds a new description from the entry: name, description, flags and type first, then the value
// and, for types that have one, the range. The type selects which stored member supplies the
// value: the word block, the string, the texture name or the array. The entry itself is not
// changed.
NiPointer<NiShaderAttributeInfo> NSBAttributeEntry::CreateShaderAttributeDesc() const {
  NiPointer<NiShaderAttributeInfo> info = new NiShaderAttributeInfo;
  info->SetName(m_kName.c_str());
  info->SetDescription(m_kDescription.empty() ? nullptr : m_kDescription.c_str());
  info->SetFlags(m_uiFlags);
  info->SetType(m_uiType);
  float value[16] = {}, low[4] = {}, high[4] = {};
  // The words hold floats by bit pattern, so they are copied as bytes, not converted: the word
  // 0x3F800000 becomes 1.0f. Bool, unsigned and texture slot values are therefore read from the
  // words directly. Four floats are enough for the bounds, since no word range handed over below
  // has more than four components.
  std::memcpy(value, m_auiValue, sizeof(value));
  std::memcpy(low, m_auiLow, sizeof(low));
  std::memcpy(high, m_auiHigh, sizeof(high));
  const bool ranged = IsRanged();
  switch (m_uiType) {
    case ATTRIB_TYPE_BOOL: info->SetValue_Bool(m_auiValue[0] != 0); break;
    case ATTRIB_TYPE_STRING:
      info->SetValue_String(m_kString.c_str());
      if (ranged) info->SetRange_UnsignedInt(m_auiLow[0], m_auiHigh[0]);
      break;
    case ATTRIB_TYPE_UNSIGNEDINT:
      info->SetValue_UnsignedInt(m_auiValue[0]);
      if (ranged) info->SetRange_UnsignedInt(m_auiLow[0], m_auiHigh[0]);
      break;
    case ATTRIB_TYPE_FLOAT:
      info->SetValue_Float(value[0]);
      if (ranged) info->SetRange_Float(low[0], high[0]);
      break;
    case ATTRIB_TYPE_POINT2:
      info->SetValue_Point2(value);
      if (ranged) info->SetRange_Point2(low, high);
      break;
    case ATTRIB_TYPE_POINT3:
      info->SetValue_Point3(value);
      if (ranged) info->SetRange_Point3(low, high);
      break;
    case ATTRIB_TYPE_POINT4:
      info->SetValue_Point4(value);
      if (ranged) info->SetRange_Point4(low, high, 4);
      break;
    case ATTRIB_TYPE_MATRIX3: info->SetValue_Matrix3(value); break;
    case ATTRIB_TYPE_MATRIX4: info->SetValue_Matrix4(value); break;
    case ATTRIB_TYPE_COLOR:
      info->SetValue_ColorA(value);
      if (ranged) {
        info->SetRanged(true);
        info->SetRange_ColorA(low, high);
      }
      break;
    case ATTRIB_TYPE_TEXTURE: info->SetValue_Texture(m_auiValue[0], m_kTextureName.c_str()); break;
    case ATTRIB_TYPE_ARRAY:
      info->SetValue_Array(m_kArray.empty() ? nullptr : m_kArray.data(), m_uiArrayType, m_uiArraySize,
                           m_uiArrayCount);
      // The flag alone is not enough here: the array bounds live in their own vectors, which can
      // be empty while the flag is set.
      if (ranged && !m_kArrayLow.empty() && !m_kArrayHigh.empty()) {
        info->SetRanged(true);
        info->SetRange_Array(m_kArrayLow.data(), m_kArrayHigh.data(), m_uiArraySize, m_uiArrayCount);
      }
      break;
    // Reached by the undefined type and by numbers without a case, such as 12 and 13; the
    // half-filled description is dropped.
    default: return nullptr;
  }
  return info;
}
