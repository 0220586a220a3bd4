#include "platform/d3dx/D3DXEffectSource.h"

#include "platform/d3dx/D3DXEffectStates.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long kMaxArrayElements = 65536;

struct Token {
  enum Kind { END, NAME, NUMBER, STRING, PUNCT } kind = END;
  std::string text;
  std::string file;
  int line = 0;
};

// Splits preprocessed text into tokens, following the #line markers.
std::vector<Token> Tokenize(const std::string& text) {
  std::vector<Token> tokens;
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
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
      for (size_t k = i; k < end; ++k) line += text[k] == '\n';
      i = end;
      continue;
    }
    Token token;
    token.file = file;
    token.line = line;
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      token.kind = Token::NAME;
      token.text = text.substr(i, end - i);
      i = end;
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      char* end = nullptr;
      std::strtod(text.c_str() + i, &end);
      size_t stop = static_cast<size_t>(end - text.c_str());
      while (stop < text.size() && (text[stop] == 'f' || text[stop] == 'F' || text[stop] == 'h')) ++stop;
      token.kind = Token::NUMBER;
      token.text = text.substr(i, stop - i);
      i = stop;
    } else if (c == '"') {
      size_t end = text.find('"', i + 1);
      end = end == std::string::npos ? text.size() : end;
      token.kind = Token::STRING;
      token.text = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      token.kind = Token::PUNCT;
      token.text = std::string(1, c);
      ++i;
    }
    tokens.push_back(token);
  }
  Token end;
  end.file = file;
  end.line = line;
  tokens.push_back(end);
  return tokens;
}

struct TypeInfo {
  D3DXPARAMETER_CLASS parameterClass;
  D3DXPARAMETER_TYPE type;
  uint32_t rows;
  uint32_t columns;
};

bool ObjectType(const std::string& name, D3DXPARAMETER_TYPE& type) {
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

// "float", "float3", "float4x4", "int2", "bool", "matrix", "vector", ...
bool LookUpType(const std::string& name, bool rowMajor, TypeInfo& info) {
  D3DXPARAMETER_TYPE objectType;
  if (ObjectType(name, objectType)) {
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

// Version token of "vs_2_0", "ps_3_0", "vs_2_a" ...; 0 when not a target.
// An integer initializer beyond 32 bits becomes the nearest end of the
// range rather than an undefined conversion.
int32_t IntegerInitializer(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(value);
}

uint32_t TargetVersion(const std::string& target) {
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

class Reader {
 public:
  Reader(std::vector<Token> tokens, D3DXEffectSource& source, std::string& errors)
      : m_kTokens(std::move(tokens)), m_kSource(source), m_kErrors(errors) {}

  void Run() {
    while (!AtEnd() && !m_bFailed) TopLevel();
  }

 private:
  const Token& Peek(size_t ahead = 0) const {
    size_t at = std::min(m_uiPos + ahead, m_kTokens.size() - 1);
    return m_kTokens[at];
  }
  bool AtEnd() const { return Peek().kind == Token::END; }
  bool Is(const char* text) const { return Peek().kind != Token::STRING && Peek().text == text; }
  Token Take() {
    Token token = Peek();
    if (m_uiPos < m_kTokens.size() - 1) ++m_uiPos;
    return token;
  }
  bool Accept(const char* text) {
    if (!Is(text)) return false;
    Take();
    return true;
  }
  void Fail(const std::string& message) {
    if (m_bFailed) return;
    m_bFailed = true;
    const Token& at = Peek();
    m_kErrors += at.file + "(" + std::to_string(at.line) + "): error: " + message + "\n";
  }
  bool Expect(const char* text) {
    if (Accept(text)) return true;
    Fail(std::string("syntax error: unexpected '") + (AtEnd() ? "end of file" : Peek().text) + "', expected '" +
         text + "'");
    return false;
  }
  std::string ExpectName() {
    if (Peek().kind != Token::NAME) {
      Fail("syntax error: unexpected '" + (AtEnd() ? std::string("end of file") : Peek().text) + "', expected a name");
      return {};
    }
    return Take().text;
  }

  // Array sizes are bounded so that a file cannot ask for any amount of
  // memory.
  uint32_t ArraySize(const std::string& text) {
    long size = std::strtol(text.c_str(), nullptr, 10);
    if (size < 1 || size > kMaxArrayElements) {
      Fail("invalid array size '" + text + "'");
      return 0;
    }
    return static_cast<uint32_t>(size);
  }

  // Skips a bracketed block from its opening token; the text inside is kept.
  std::string SkipBlock(const char* open, const char* close) {
    std::string body;
    int depth = 0;
    do {
      if (AtEnd()) {
        Fail(std::string("unexpected end of file, expected '") + close + "'");
        return body;
      }
      if (Is(open)) ++depth;
      else if (Is(close)) --depth;
      body += Take().text + " ";
    } while (depth > 0);
    return body;
  }

  void TopLevel() {
    if (Accept(";")) return;
    if (Is("technique") || Is("technique9")) {
      Take();
      Technique();
      return;
    }
    if (Accept("struct")) {
      ExpectName();
      SkipBlock("{", "}");
      Expect(";");
      return;
    }
    Declaration();
  }

  void Declaration() {
    bool rowMajor = false;
    while (Is("static") || Is("const") || Is("uniform") || Is("shared") || Is("extern") || Is("row_major") ||
           Is("column_major") || Is("inline")) {
      rowMajor |= Peek().text == "row_major";
      Take();
    }
    std::string typeName = ExpectName();
    if (m_bFailed) return;
    std::string name = ExpectName();
    if (m_bFailed) return;
    if (Is("(")) {
      Function(name);
      return;
    }
    TypeInfo info{};
    if (!LookUpType(typeName, rowMajor, info)) {
      Fail("unknown type '" + typeName + "'");
      return;
    }
    auto item = std::make_unique<D3DXEffectItem>();
    item->name = name;
    item->parameterClass = info.parameterClass;
    item->type = info.type;
    item->rows = info.rows;
    item->columns = info.columns;
    if (Accept("[")) {
      if (Peek().kind != Token::NUMBER) {
        Fail("array size expected");
        return;
      }
      item->elements = ArraySize(Take().text);
      if (m_bFailed || !Expect("]")) return;
    }
    if (Accept(":")) item->semantic = ExpectName();
    if (Is("<")) Annotations(*item);
    if (Accept("=")) Initializer(*item);
    if (!Expect(";")) return;
    FinishValues(*item);
    m_kSource.parameters.push_back(std::move(item));
  }

  void Function(const std::string& name) {
    SkipBlock("(", ")");
    if (Accept(":")) ExpectName();
    if (!Is("{")) {
      Fail("function body expected");
      return;
    }
    m_kSource.functions.push_back({name, SkipBlock("{", "}")});
  }

  void Annotations(D3DXEffectItem& owner) {
    Expect("<");
    while (!m_bFailed && !Accept(">")) {
      std::string typeName = ExpectName();
      TypeInfo info{};
      if (!m_bFailed && !LookUpType(typeName, false, info)) Fail("unknown annotation type '" + typeName + "'");
      if (m_bFailed) return;
      auto annotation = std::make_unique<D3DXEffectItem>();
      annotation->name = ExpectName();
      annotation->parameterClass = info.parameterClass;
      annotation->type = info.type;
      annotation->rows = info.rows;
      annotation->columns = info.columns;
      if (Accept("[")) {
        annotation->elements = ArraySize(Take().text);
        if (m_bFailed || !Expect("]")) return;
      }
      if (!Expect("=")) return;
      Initializer(*annotation);
      if (!Expect(";")) return;
      FinishValues(*annotation);
      owner.annotations.push_back(std::move(annotation));
    }
  }

  void Number(D3DXEffectItem& item, bool negative) {
    double value = std::strtod(Take().text.c_str(), nullptr);
    if (negative) value = -value;
    if (item.type == D3DXPT_FLOAT) item.words.push_back(D3DXFloatWord(static_cast<float>(value)));
    else if (item.type == D3DXPT_BOOL) item.words.push_back(value != 0.0 ? 1 : 0);
    else item.words.push_back(static_cast<uint32_t>(IntegerInitializer(value)));
  }

  // Numbers, booleans, a string, braces or a constructor such as
  // float4(1, 2, 3, 4); sampler states are skipped.
  void Initializer(D3DXEffectItem& item) {
    if (Peek().kind == Token::STRING) {
      item.text = Take().text;
      return;
    }
    if (Accept("sampler_state")) {
      SkipBlock("{", "}");
      return;
    }
    // A constructor: its type name, then its bracketed values.
    if (Peek().kind == Token::NAME && Peek(1).text == "(") Take();
    int depth = 0;
    do {
      if (AtEnd()) {
        Fail("unexpected end of file in initializer");
        return;
      }
      if (Is("{") || Is("(")) {
        ++depth;
        Take();
      } else if (Is("}") || Is(")")) {
        --depth;
        Take();
      } else if (Is("-") || Is("+")) {
        bool negative = Take().text == "-";
        if (Peek().kind != Token::NUMBER) {
          Fail("number expected");
          return;
        }
        Number(item, negative);
      } else if (Peek().kind == Token::NUMBER) {
        Number(item, false);
      } else if (Is("true") || Is("false")) {
        bool value = Take().text == "true";
        item.words.push_back(item.type == D3DXPT_FLOAT ? D3DXFloatWord(value ? 1.0f : 0.0f) : (value ? 1 : 0));
      } else if (Is(",") || (Peek().kind == Token::NAME && Peek(1).text == "(")) {
        Take();
      } else {
        Fail("unexpected '" + Peek().text + "' in initializer");
        return;
      }
    } while (depth > 0 && !m_bFailed);
  }

  // Values fill the whole parameter; missing words are 0.
  void FinishValues(D3DXEffectItem& item) {
    if (item.parameterClass == D3DXPC_OBJECT) return;
    size_t words = static_cast<size_t>(item.ElementWords()) * (item.elements ? item.elements : 1);
    item.words.resize(words, 0);
  }

  void Technique() {
    auto technique = std::make_unique<D3DXEffectItem>();
    if (Peek().kind == Token::NAME) technique->name = Take().text;
    if (Is("<")) Annotations(*technique);
    if (!Expect("{")) return;
    while (!m_bFailed && !Accept("}")) {
      if (!Expect("pass")) return;
      Pass(*technique);
    }
    m_kSource.techniques.push_back(std::move(technique));
  }

  void Pass(D3DXEffectItem& technique) {
    auto pass = std::make_unique<D3DXEffectItem>();
    if (Peek().kind == Token::NAME) pass->name = Take().text;
    if (Is("<")) Annotations(*pass);
    if (!Expect("{")) return;
    while (!m_bFailed && !Accept("}")) {
      D3DXEffectItem::State state;
      state.name = ExpectName();
      D3DXStateInfo info;
      if (!m_bFailed && !D3DXLookUpState(state.name, info)) {
        Fail("unknown state '" + state.name + "'");
        return;
      }
      if (Accept("[")) {
        if (Peek().kind != Token::NUMBER) {
          Fail("state index expected");
          return;
        }
        state.index = static_cast<uint32_t>(std::strtoul(Take().text.c_str(), nullptr, 10));
        if (!Expect("]")) return;
      }
      if (!Expect("=")) return;
      if (Accept("compile")) {
        std::string target = ExpectName();
        std::string function = ExpectName();
        uint32_t version = TargetVersion(target);
        if (m_bFailed) return;
        if (version == 0) {
          Fail("invalid target '" + target + "'");
          return;
        }
        if (!FindFunction(function)) {
          Fail("function '" + function + "' not found");
          return;
        }
        if (Is("(")) SkipBlock("(", ")");
        bool vertex = (version & 0xFFFF0000) == 0xFFFE0000;
        (vertex ? pass->vertexShader : pass->pixelShader) = {version, 0x0000FFFF};
        (vertex ? pass->vertexFunction : pass->pixelFunction) = function;
        state.value = "compile " + target + " " + function;
      } else {
        while (!AtEnd() && !Is(";")) state.value += Take().text;
      }
      if (!Expect(";")) return;
      pass->states.push_back(state);
    }
    technique.passes.push_back(std::move(pass));
  }

  bool FindFunction(const std::string& name) const { return m_kSource.FindFunction(name) != nullptr; }

  std::vector<Token> m_kTokens;
  size_t m_uiPos = 0;
  D3DXEffectSource& m_kSource;
  std::string& m_kErrors;
  bool m_bFailed = false;
};

}  // namespace

bool D3DXEffectSource::Parse(const std::string& text, std::string& errors) {
  errors.clear();
  Reader(Tokenize(text), *this, errors).Run();
  return errors.empty();
}

uint32_t D3DXFloatWord(float value) {
  uint32_t word;
  std::memcpy(&word, &value, sizeof(word));
  return word;
}

float D3DXWordFloat(uint32_t word) {
  float value;
  std::memcpy(&value, &word, sizeof(value));
  return value;
}

bool D3DXNamesWord(const std::string& text, const std::string& name) {
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  size_t at = 0;
  while (!name.empty() && (at = text.find(name, at)) != std::string::npos) {
    bool before = at == 0 || !isWord(text[at - 1]);
    bool after = at + name.size() >= text.size() || !isWord(text[at + name.size()]);
    if (before && after) return true;
    at += name.size();
  }
  return false;
}

const D3DXEffectSource::Function* D3DXEffectSource::FindFunction(const std::string& name) const {
  for (const Function& function : functions) {
    if (!name.empty() && function.name == name) return &function;
  }
  return nullptr;
}

uint32_t D3DXGetShaderVersion(const uint32_t* function) { return function ? function[0] : 0; }
