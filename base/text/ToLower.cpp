/*
 * Lower-cases by a range check alone, without asking the locale.
 */
#include "base/text/ToLower.h"

void ToLower(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}
