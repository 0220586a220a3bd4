#pragma once
// A flag attribute of the world files: the default when absent, false for
// an empty text or "0", true for any other text.
bool XmlFlag(const char* text, bool fallback);
