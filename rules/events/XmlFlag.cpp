/*
 * Turns an optional attribute text into a bool by exact comparison.
 */
#include "rules/events/XmlFlag.h"

#include <cstring>

bool XmlFlag(const char* text, bool fallback) {
  if (text == nullptr) return fallback;
  return *text != '\0' && std::strcmp(text, "0") != 0;
}
