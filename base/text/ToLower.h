#pragma once
// Lower-cases the ASCII capitals of a narrow text in place; every other
// byte, those above 127 included, stays as it is whatever the locale.
#include <string>

void ToLower(std::string& text);
