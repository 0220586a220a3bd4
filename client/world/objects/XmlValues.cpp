/*
 * Turns attribute text into numbers, strings and pieces. The scan functions write just the values
 * they read. TakeFinite and TakeFinites read into a local copy, pass it through CheckFinite and
 * only then write to the caller, so a value that is not finite leaves the caller's earlier one in
 * place.
 */
#include "client/world/objects/XmlValues.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <list>

#include "client/world/objects/ClientServices.h"
#include "engine/entity/GsaText.h"
#include "engine/system/NiStricmp.h"
#include "rules/skills/TextFunctions.h"

namespace xmlvalue {

int ScanFloats(const char* text, float* values, int count) {
  // The scan fills a local buffer and only the values it counted are copied out. A count of 0 or
  // below reads nothing.
  std::vector<float> read(static_cast<size_t>(count > 0 ? count : 0));
  const int scanned = text != nullptr && count > 0 ? GsaText::ScanFloats(text, read.data(), count) : 0;
  for (int i = 0; i < scanned; ++i) values[i] = read[static_cast<size_t>(i)];
  return scanned;
}

int ScanInts(const char* text, int* values, int count) {
  const char* p = text;
  int scanned = 0;
  while (p != nullptr && scanned < count) {
    // The comma must directly follow the number, while strtoll skips blanks before the next one:
    // "1, 2" gives two values, "1 ,2" only the first.
    if (scanned > 0 && *p++ != ',') break;
    char* end = nullptr;
    const long long value = std::strtoll(p, &end, 10);
    // Without digits strtoll leaves end at p, so "5,,7" stops after the 5.
    if (end == p) break;
    // strtoll itself stops at the 64-bit limits, so longer digit runs end in these branches as
    // well: 3000000000 becomes 2147483647.
    if (value > std::numeric_limits<int32_t>::max()) {
      values[scanned] = std::numeric_limits<int32_t>::max();
    } else if (value < std::numeric_limits<int32_t>::min()) {
      values[scanned] = std::numeric_limits<int32_t>::min();
    } else {
      values[scanned] = static_cast<int>(value);
    }
    p = end;
    ++scanned;
  }
  return scanned;
}

float ToFloat(const char* text) {
  float value = 0.0f;
  ScanFloats(text, &value, 1);
  return value;
}

bool CheckFinite(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                 const float* values, int count) {
  // Stops at the first bad value, so a call reports at most one error; a count of 0 passes.
  for (int i = 0; i < count; ++i) {
    if (std::isfinite(values[i])) continue;
    client::XmlError(function, &element, "%s %s '%s' is not a finite number", element.Value(), attribute,
                     text != nullptr ? text : "");
    return false;
  }
  return true;
}

bool TakeFinite(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                float& value) {
  // A missing attribute reads as 0, which is finite, so it replaces the caller's value and counts
  // as taken.
  const float read = ToFloat(text);
  if (!CheckFinite(function, element, attribute, text, &read, 1)) return false;
  value = read;
  return true;
}

bool TakeFinites(const char* function, const TiXmlElement& element, const char* attribute, const char* text,
                 float* values, int count) {
  // The copy starts from the caller's values, so those the text does not supply are written back
  // unchanged: {1, 1, 1} with "2, 3" becomes {2, 3, 1}. Only the values read are checked.
  std::vector<float> read(values, values + (count > 0 ? count : 0));
  const int scanned = ScanFloats(text, read.data(), count);
  if (!CheckFinite(function, element, attribute, text, read.data(), scanned)) return false;
  std::copy(read.begin(), read.end(), values);
  return true;
}

std::string AttributeText(const TiXmlElement& element, const char* name) {
  const char* text = element.Attribute(name);
  return text != nullptr ? text : "";
}

std::string ElementText(const TiXmlElement& element) {
  const char* text = element.GetText();
  return text != nullptr ? text : "";
}

bool SameNoCase(const char* a, const char* b) { return a != nullptr && b != nullptr && NiStricmp(a, b) == 0; }

std::string ToUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::vector<std::string> SplitPieces(const std::string& text, const char* delimiters) {
  if (text.find_first_not_of(delimiters) == std::string::npos) return {};
  std::list<std::string> pieces;
  SplitString(text, pieces, delimiters);
  return {pieces.begin(), pieces.end()};
}

}  // namespace xmlvalue
