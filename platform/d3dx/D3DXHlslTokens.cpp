/*
 * Splits preprocessed HLSL text into a flat token list and answers what a type name or a profile
 * name means. D3DXTokenize walks the text once with an index, a current file and a current line,
 * and stamps both on each token so that it points back to the source. The look-ups do not depend
 * on it and work on a single name: D3DXLookUpType tries D3DXObjectType first and then takes
 * numeric names apart. An unknown name gives false or 0, with the output argument left as it was.
 */
#include "platform/d3dx/D3DXHlslTokens.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::vector<D3DXToken> D3DXTokenize(const std::string& text) {
  std::vector<D3DXToken> tokens;
  std::string file;
  int line = 1;
  size_t i = 0;
  bool lineStart = true;
  while (i < text.size()) {
    char c = text[i];
    if (lineStart && c == '#') {
      size_t end = text.find('\n', i);
      std::string marker = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
      int number = 0;
      char name[512] = "";
      if (std::sscanf(marker.c_str(), "#line %d \"%511[^\"]\"", &number, name) >= 1) {
        line = number;
        if (name[0]) file = name;
      }
      i = end == std::string::npos ? text.size() : end + 1;
      continue;
    }
    lineStart = false;
    if (c == '\n') {
      ++line;
      ++i;
      lineStart = true;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // The newline itself is left in place for the branch above, which counts it and sets lineStart
    // again.
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
      // The jump past a block comment bypasses the newline branch, so its line breaks are counted
      // here. An unclosed comment runs to the end of the text.
      for (size_t k = i; k < end; ++k) line += text[k] == '\n';
      i = end;
      continue;
    }
    D3DXToken token;
    token.file = file;
    token.line = line;
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      token.kind = D3DXToken::NAME;
      token.text = text.substr(i, end - i);
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      char* end = nullptr;
      // strtod finds the end of the number, exponent included, and the suffix letters are then
      // added, so "1.5f" is one token. A digit is known to be present, so i moves forward. A
      // leading minus comes out as a PUNCT token of its own.
      std::strtod(text.c_str() + i, &end);
      size_t stop = static_cast<size_t>(end - text.c_str());
      while (stop < text.size() && (text[stop] == 'f' || text[stop] == 'F' || text[stop] == 'h')) ++stop;
      token.kind = D3DXToken::NUMBER;
      token.text = text.substr(i, stop - i);
      i = stop;
    } else if (c == '"') {
      // Escapes are not interpreted. Without a closing quote the token takes the rest of the text
      // and i ends up past its size, which ends the loop.
      size_t end = text.find('"', i + 1);
      end = end == std::string::npos ? text.size() : end;
      token.kind = D3DXToken::STRING;
      token.text = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      token.kind = D3DXToken::PUNCT;
      // Operators are not joined: "==" gives two tokens.
      token.text = std::string(1, c);
      ++i;
    }
    tokens.push_back(token);
  }
  D3DXToken end;
  end.file = file;
  end.line = line;
  tokens.push_back(end);
  return tokens;
}


// Names match exactly, case included; type is written only on a match.
bool D3DXObjectType(const std::string& name, D3DXPARAMETER_TYPE& type) {
  static const struct {
    const char* name;
    D3DXPARAMETER_TYPE type;
  } objects[] = {{"string", D3DXPT_STRING},           {"texture", D3DXPT_TEXTURE},
                 {"texture1D", D3DXPT_TEXTURE1D},     {"texture2D", D3DXPT_TEXTURE2D},
                 {"texture3D", D3DXPT_TEXTURE3D},     {"textureCUBE", D3DXPT_TEXTURECUBE},
                 {"sampler", D3DXPT_SAMPLER},         {"sampler1D", D3DXPT_SAMPLER1D},
                 {"sampler2D", D3DXPT_SAMPLER2D},     {"sampler3D", D3DXPT_SAMPLER3D},
                 {"samplerCUBE", D3DXPT_SAMPLERCUBE}, {"pixelshader", D3DXPT_PIXELSHADER},
                 {"vertexshader", D3DXPT_VERTEXSHADER}};
  for (const auto& object : objects) {
    if (name == object.name) {
      type = object.type;
      return true;
    }
  }
  return false;
}

bool D3DXLookUpType(const std::string& name, bool rowMajor, D3DXTypeInfo& info) {
  D3DXPARAMETER_TYPE objectType;
  if (D3DXObjectType(name, objectType)) {
    info = {D3DXPC_OBJECT, objectType, 1, 1};
    return true;
  }
  if (name == "matrix") {
    info = {rowMajor ? D3DXPC_MATRIX_ROWS : D3DXPC_MATRIX_COLUMNS, D3DXPT_FLOAT, 4, 4};
    return true;
  }
  if (name == "vector") {
    info = {D3DXPC_VECTOR, D3DXPT_FLOAT, 1, 4};
    return true;
  }
  static const struct {
    const char* base;
    D3DXPARAMETER_TYPE type;
  } scalars[] = {{"float", D3DXPT_FLOAT}, {"half", D3DXPT_FLOAT}, {"double", D3DXPT_FLOAT},
                 {"int", D3DXPT_INT},     {"bool", D3DXPT_BOOL}};
  // The rest of the name after the base gives the shape: "float4x3" leaves "4x3", so 4 rows and 3
  // columns. Sizes run from 1 to 4, and half and double are reported as float.
  for (const auto& scalar : scalars) {
    size_t length = std::strlen(scalar.base);
    if (name.compare(0, length, scalar.base) != 0) continue;
    std::string shape = name.substr(length);
    if (shape.empty()) {
      info = {D3DXPC_SCALAR, scalar.type, 1, 1};
      return true;
    }
    if (shape.size() == 1 && shape[0] >= '1' && shape[0] <= '4') {
      info = {D3DXPC_VECTOR, scalar.type, 1, static_cast<uint32_t>(shape[0] - '0')};
      return true;
    }
    if (shape.size() == 3 && shape[1] == 'x' && shape[0] >= '1' && shape[0] <= '4' && shape[2] >= '1' &&
        shape[2] <= '4') {
      info = {rowMajor ? D3DXPC_MATRIX_ROWS : D3DXPC_MATRIX_COLUMNS, scalar.type,
              static_cast<uint32_t>(shape[0] - '0'), static_cast<uint32_t>(shape[2] - '0')};
      return true;
    }
  }
  return false;
}

// The kind goes in the high half, the major version in the second byte and the minor in the
// lowest: "ps_3_0" gives 0xFFFF0300. A letter as minor version counts as 1, so "vs_2_a" gives
// 0xFFFE0201.
uint32_t D3DXTargetVersion(const std::string& target) {
  if (target.size() < 6 || target[2] != '_' || target[4] != '_') return 0;
  uint32_t kind;
  if (target.compare(0, 2, "vs") == 0) kind = 0xFFFE0000;
  else if (target.compare(0, 2, "ps") == 0) kind = 0xFFFF0000;
  else return 0;
  if (!std::isdigit(static_cast<unsigned char>(target[3]))) return 0;
  uint32_t major = static_cast<uint32_t>(target[3] - '0');
  uint32_t minor = std::isdigit(static_cast<unsigned char>(target[5])) ? static_cast<uint32_t>(target[5] - '0') : 1;
  return kind | (major << 8) | minor;
}
