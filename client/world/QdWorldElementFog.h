#pragma once
// One FOG element of a map description: the distance-fog settings it gives
// and which of them it gives, for the world to apply when the element's id
// matches the map's time-event selection.
#include <cstdint>
#include <string>

#include "engine/scene/NiRefObject.h"
#include "engine/system/NiColor.h"

class TiXmlElement;

class QdWorldElementFog : public NiRefObject {
 public:
  // The codes of the attributes, as the given-attributes set counts them.
  enum EAttribute : int32_t {
    ATTR_DENSITY = 3,
    ATTR_START = 4,
    ATTR_END = 5,
    ATTR_FUNCTION = 6,
    ATTR_COLOR = 7,
    ATTR_ALPHA = 8,
    ATTR_SKYBOX = 9,
    ATTR_FOGEND = 10,
  };

  // False only without an element. Numbers read with '.' as the decimal
  // point whatever the locale.
  bool ParseXml(const TiXmlElement* element);
  bool HasAttribute(int32_t code) const { return code >= 0 && code < 32 && (m_uiGiven & (1u << code)) != 0; }

  // The names of the time window the world tests the element's id against.
  const char* GetTimeFromName() const { return "CONDITION_TIME_FROM"; }
  const char* GetTimeToName() const { return "CONDITION_TIME_TO"; }

  float GetDensity() const { return m_fDensity; }
  float GetStart() const { return m_fStart; }
  float GetEnd() const { return m_fEnd; }
  // 1: the range-squared function.
  int32_t GetFunction() const { return m_iFunction; }
  const NiColor& GetColor() const { return m_kColor; }
  float GetAlpha() const { return m_fAlpha; }
  bool GetSkyBox() const { return m_bSkyBox; }
  bool GetFogEnd() const { return m_bFogEnd; }
  const std::string& GetID() const { return m_kID; }

 private:
  void Given(int32_t code) { m_uiGiven |= 1u << code; }

  uint32_t m_uiGiven = 0;
  float m_fDensity = 0.0f;
  float m_fStart = 0.0f;
  float m_fEnd = 0.0f;
  int32_t m_iFunction = 0;
  NiColor m_kColor{0.0f, 0.0f, 0.0f};
  float m_fAlpha = 1.0f;
  bool m_bSkyBox = false;
  bool m_bFogEnd = false;
  std::string m_kID;
};
