/*
 * Turns preprocessed effect text into parameters, functions and techniques, and compiles the
 * shaders that passes name. Parse runs a Reader, a recursive-descent parser over a token list,
 * which appends finished items to the D3DXEffectSource while it moves one shared cursor. When a
 * pass says "compile", the reader calls back into the source for the function, its reachable
 * bodies and its constants, so only what stands above the technique is visible to it. The first
 * error sets a flag that stops the loops. The free functions below convert parameter words and
 * match whole names.
 */
#include "platform/d3dx/D3DXEffectSource.h"

#include "platform/d3dx/D3DXEffectStates.h"
#include "platform/d3dx/D3DXHlslCompiler.h"
#include "platform/d3dx/D3DXHlslTokens.h"
#include "platform/d3dx/D3DXShaderTranslator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Upper limit for one array. A float4x4 parameter at this size takes 65536 * 16 words, which is 4
// MB.
constexpr long kMaxArrayElements = 65536;

// An integer initializer beyond 32 bits becomes the nearest end of the
// range rather than an undefined conversion.
int32_t IntegerInitializer(double value) {
  // NaN compares false with both limits below, so it has to be caught before the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (value >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
  return static_cast<int32_t>(value);
}

// Each method starts with the cursor on the first token of its construct and leaves it just past
// the last one. After a failure the methods return early, and callers test m_bFailed before they
// use a returned name or size.
class Reader {
 public:
  Reader(const std::string& text, D3DXEffectSource& source, std::string& errors)
      : m_kText(text), m_kTokens(D3DXTokenize(text)), m_kSource(source), m_kErrors(errors) {}

  void Run() {
    while (!AtEnd() && !m_bFailed) TopLevel();
  }

 private:
  // Looking past the end gives the last token again, so callers may look ahead without a bounds
  // check. This needs a list with at least one token, since size() - 1 would wrap on an empty one.
  const D3DXToken& Peek(size_t ahead = 0) const {
    size_t at = std::min(m_uiPos + ahead, m_kTokens.size() - 1);
    return m_kTokens[at];
  }
  bool AtEnd() const { return Peek().kind == D3DXToken::END; }
  // String tokens never match, so a quoted "}" or ";" in the text cannot close a block or end a
  // statement.
  bool Is(const char* text) const { return Peek().kind != D3DXToken::STRING && Peek().text == text; }
  D3DXToken Take() {
    D3DXToken token = Peek();
    // The cursor stays on the last token, so loops that only take tokens must test AtEnd() or they
    // would not finish.
    if (m_uiPos < m_kTokens.size() - 1) ++m_uiPos;
    return token;
  }
  bool Accept(const char* text) {
    if (!Is(text)) return false;
    Take();
    return true;
  }
  // Only the first error is recorded, with the position of the token under the cursor. Later ones
  // would mostly follow from the first. Callers still have to return by themselves, as nothing is
  // thrown.
  void Fail(const std::string& message) {
    if (m_bFailed) return;
    m_bFailed = true;
    const D3DXToken& at = Peek();
    m_kErrors += at.file + "(" + std::to_string(at.line) + "): error: " + message + "\n";
  }
  bool Expect(const char* text) {
    if (Accept(text)) return true;
    Fail(std::string("syntax error: unexpected '") + (AtEnd() ? "end of file" : Peek().text) + "', expected '" +
         text + "'");
    return false;
  }
  // Gives an empty string on failure and leaves the cursor where it was.
  std::string ExpectName() {
    if (Peek().kind != D3DXToken::NAME) {
      Fail("syntax error: unexpected '" + (AtEnd() ? std::string("end of file") : Peek().text) + "', expected a name");
      return {};
    }
    return Take().text;
  }

  // Array sizes are bounded so that a file cannot ask for any amount of
  // memory.
  uint32_t ArraySize(const std::string& text) {
    // Text that is no number gives 0 and is refused by the lower bound, which matters for
    // annotations, where the token's kind is not tested first. A number too large for long is
    // clamped by strtol and refused by the upper bound.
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
    // The depth is tested after the token is taken, so the opening token has already raised it to
    // 1. For "{ a { b } }" it runs 1, 1, 2, 2, 1, 0, and the result includes both outer braces.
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
    // Structures are skipped without a record, so a parameter declared with a structure's name
    // depends on D3DXLookUpType alone.
    if (Accept("struct")) {
      ExpectName();
      SkipBlock("{", "}");
      Expect(";");
      return;
    }
    Declaration();
  }

  // A function and a parameter both begin with a type and a name; the token after them decides.
  // For a function the type is not looked up, so it may return a structure or void.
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
    D3DXTypeInfo info{};
    if (!D3DXLookUpType(typeName, rowMajor, info)) {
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
      if (Peek().kind != D3DXToken::NUMBER) {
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
    // This has to follow the initializer, because it sizes the word list from the final rows,
    // columns and elements.
    FinishValues(*item);
    m_kSource.parameters.push_back(std::move(item));
  }

  void Function(const std::string& name) {
    std::string parameters = SkipBlock("(", ")");
    if (Accept(":")) ExpectName();
    if (!Is("{")) {
      Fail("function body expected");
      return;
    }
    // The braces of a braced list are evaluated left to right, but the parameter list is read
    // earlier anyway, since the semantic between it and the body must be consumed first.
    m_kSource.functions.push_back({name, parameters, SkipBlock("{", "}")});
  }

  // Reads "< string Name = "x"; float Max = 1; >". Unlike a parameter, an annotation must have a
  // value, and its type is always looked up as not row-major.
  void Annotations(D3DXEffectItem& owner) {
    Expect("<");
    while (!m_bFailed && !Accept(">")) {
      std::string typeName = ExpectName();
      D3DXTypeInfo info{};
      if (!m_bFailed && !D3DXLookUpType(typeName, false, info)) Fail("unknown annotation type '" + typeName + "'");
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

  // The declared type decides the stored word, not the way the number is written: 0.5 is kept as
  // float bits for a float, as 1 for a bool and as 0 for an integer.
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
    if (Peek().kind == D3DXToken::STRING) {
      item.text = Take().text;
      return;
    }
    if (Accept("sampler_state")) {
      SamplerStates(item);
      return;
    }
    // A constructor: its type name, then its bracketed values.
    if (Peek().kind == D3DXToken::NAME && Peek(1).text == "(") Take();
    int depth = 0;
    // A bare value such as "-1" is one round at depth 0. In "float4(1, 2, 3, 4)" the name is taken
    // above, "(" raises the depth to 1, the numbers add four words, the commas are passed over and
    // ")" ends the loop. Nested braces only change the depth, so the words end up flat, in reading
    // order.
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
        if (Peek().kind != D3DXToken::NUMBER) {
          Fail("number expected");
          return;
        }
        Number(item, negative);
      } else if (Peek().kind == D3DXToken::NUMBER) {
        Number(item, false);
      } else if (Is("true") || Is("false")) {
        bool value = Take().text == "true";
        item.words.push_back(item.type == D3DXPT_FLOAT ? D3DXFloatWord(value ? 1.0f : 0.0f) : (value ? 1 : 0));
      } else if (Is(",") || (Peek().kind == D3DXToken::NAME && Peek(1).text == "(")) {
        Take();
      } else {
        Fail("unexpected '" + Peek().text + "' in initializer");
        return;
      }
    } while (depth > 0 && !m_bFailed);
  }

  // "{ Texture = <Base>; MinFilter = Linear; }": the states the effect sets
  // on the sampler's stage when a pass samples it.
  void SamplerStates(D3DXEffectItem& item) {
    if (!Expect("{")) return;
    while (!m_bFailed && !Accept("}")) {
      D3DXEffectItem::State state;
      state.name = ExpectName();
      D3DXStateInfo info;
      // Render, stage and shader states are known names too, but they cannot stand in a sampler
      // block, so the kind is tested as well.
      if (!m_bFailed && (!D3DXLookUpState(state.name, info) ||
                         (info.kind != D3DXStateInfo::SAMPLER && info.kind != D3DXStateInfo::TEXTURE))) {
        Fail("unknown sampler state '" + state.name + "'");
        return;
      }
      if (!Expect("=")) return;
      while (!AtEnd() && !Is(";")) state.value += Take().text;
      if (!Expect(";")) return;
      item.states.push_back(state);
    }
  }

  // Values fill the whole parameter; missing words are 0.
  void FinishValues(D3DXEffectItem& item) {
    // Objects such as strings and samplers keep their value in text or states, not in words.
    if (item.parameterClass == D3DXPC_OBJECT) return;
    // An element count of 0 means the parameter is no array and counts as one element. A float4x4
    // with [2] gets 16 * 2 = 32 words; surplus words are cut off.
    size_t words = static_cast<size_t>(item.ElementWords()) * (item.elements ? item.elements : 1);
    item.words.resize(words, 0);
  }

  void Technique() {
    auto technique = std::make_unique<D3DXEffectItem>();
    if (Peek().kind == D3DXToken::NAME) technique->name = Take().text;
    if (Is("<")) Annotations(*technique);
    if (!Expect("{")) return;
    while (!m_bFailed && !Accept("}")) {
      if (!Expect("pass")) return;
      Pass(*technique);
    }
    m_kSource.techniques.push_back(std::move(technique));
  }

  // A pass joins its technique only after its closing brace was reached. A state's value is either
  // the joined text up to ";" or, for "compile", a shader built on the spot.
  void Pass(D3DXEffectItem& technique) {
    auto pass = std::make_unique<D3DXEffectItem>();
    if (Peek().kind == D3DXToken::NAME) pass->name = Take().text;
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
        if (Peek().kind != D3DXToken::NUMBER) {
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
        uint32_t version = D3DXTargetVersion(target);
        if (m_bFailed) return;
        // Version 0 stands for a target that D3DXTargetVersion did not recognize.
        if (version == 0) {
          Fail("invalid target '" + target + "'");
          return;
        }
        // CompiledCode dereferences the function it looks up, so this test has to come first. The
        // function must be defined above the technique.
        if (!FindFunction(function)) {
          Fail("function '" + function + "' not found");
          return;
        }
        if (Is("(")) SkipBlock("(", ")");
        // Direct3D 9 vertex shader versions carry 0xFFFE in the upper half, as 0xFFFE0300 for
        // vs_3_0; pixel shader versions carry 0xFFFF. The target therefore selects the slot, not
        // the state's name.
        bool vertex = (version & 0xFFFF0000) == 0xFFFE0000;
        (vertex ? pass->vertexShader : pass->pixelShader) = CompiledCode(version, target, function);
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

  // Code in the compiler's format with the function's constants and the
  // program translated from the effect's text. Vertex code carries the
  // inputs its parameters name ("float4 p : POSITION"; parameters marked
  // "out" are not inputs), or those of its program where the parameters
  // name none (a structure of inputs).
  std::vector<uint32_t> CompiledCode(uint32_t version, const std::string& target, const std::string& function) {
    D3DXShaderInfo info;
    info.version = version;
    info.hasTable = true;
    info.sourceHash = D3DXHashText(m_kText + '\n' + function + '\n' + target);
    // The constants are settled before the translation, and the same list goes to the translator
    // and the encoder, so both work from one register layout.
    info.constants = m_kSource.Constants(function);
    const D3D9ShaderTranslation translation = D3DXTranslateHlsl(m_kText, function, version, info.constants);
    if ((version & 0xFFFF0000) == 0xFFFE0000) {
      info.inputs = ParameterInputs(*m_kSource.FindFunction(function));
      if (info.inputs.empty()) {
        for (const D3D9ShaderTranslation::Varying& input : translation.kInputs)
          info.inputs.push_back({input.uiUsage, input.uiIndex});
      }
    }
    std::vector<uint32_t> code = D3DXEncodeShaderCode(info);
    D3D9AddShaderTranslation(code, translation);
    return code;
  }

  static std::vector<D3DXSEMANTIC> ParameterInputs(const D3DXEffectSource::Function& function) {
    D3DXShaderInfo info;
    std::string list = function.parameters;
    // SkipBlock stored the list with its brackets, as "( float4 p : POSITION ) ". This keeps what
    // lies between them.
    if (list.size() >= 2) list = list.substr(1, list.rfind(')') - 1);
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(',', start);
      if (end == std::string::npos) end = list.size();
      std::string piece = list.substr(start, end - start);
      size_t colon = piece.rfind(':');
      D3DXSEMANTIC semantic{};
      // Tokens are separated by spaces, so a piece reads " out float4 c : COLOR ". The spaces
      // around the word keep a name such as "layout" from matching.
      bool output = piece.find(" out ") != std::string::npos || piece.rfind("out ", 0) == 0;
      if (colon != std::string::npos && !output) {
        std::string name = piece.substr(colon + 1);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (D3DXParseSemantic(name, semantic)) info.inputs.push_back(semantic);
      }
      // When no comma is left, end is the list's size and start moves one past it, which ends the
      // loop.
      start = end + 1;
    }
    return info.inputs;
  }

  // The text, the source and the error string belong to the caller and must outlive the reader;
  // Parse uses it only as a temporary.
  const std::string& m_kText;
  std::vector<D3DXToken> m_kTokens;
  size_t m_uiPos = 0;
  D3DXEffectSource& m_kSource;
  std::string& m_kErrors;
  bool m_bFailed = false;
};

}  // namespace

// Success is judged by the error text, so it is cleared first. After a failure the lists keep the
// items read before the error.
bool D3DXEffectSource::Parse(const std::string& text, std::string& errors) {
  errors.clear();
  Reader(text, *this, errors).Run();
  return errors.empty();
}

uint32_t D3DXFloatWord(float value) {
  uint32_t word;
  // Copying the bytes keeps the exact bits without breaking aliasing rules: 1.0f becomes
  // 0x3F800000.
  std::memcpy(&word, &value, sizeof(word));
  return word;
}

float D3DXWordFloat(uint32_t word) {
  float value;
  std::memcpy(&value, &word, sizeof(value));
  return value;
}

// "Light" is found in "Light . x" but not in "LightDir" or "m_Light". An empty name gives false;
// without that test find would match it at the same place forever.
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

// The first function of that name wins. The pointer goes into the functions vector, so adding a
// function may invalidate it.
const D3DXEffectSource::Function* D3DXEffectSource::FindFunction(const std::string& name) const {
  for (const Function& function : functions) {
    if (!name.empty() && function.name == name) return &function;
  }
  return nullptr;
}

std::string D3DXEffectSource::BodyWithCalls(const std::string& name) const {
  std::vector<const Function*> reached;
  if (const Function* first = FindFunction(name)) reached.push_back(first);
  std::string bodies;
  // The list grows while it is walked, hence an index and not an iterator. Each function enters
  // once, so recursion and mutual calls still end. A name appearing in a body counts as a call,
  // and an unknown starting function gives an empty text.
  for (size_t i = 0; i < reached.size(); ++i) {
    bodies += reached[i]->body + "\n";
    for (const Function& other : functions) {
      if (std::find(reached.begin(), reached.end(), &other) == reached.end() &&
          D3DXNamesWord(reached[i]->body, other.name))
        reached.push_back(&other);
    }
  }
  return bodies;
}

std::vector<D3DXShaderConstant> D3DXEffectSource::Constants(const std::string& function) const {
  const std::string bodies = BodyWithCalls(function);
  std::vector<D3DXShaderConstant> constants;
  // The next free register of each set, indexed by constant.set.
  uint32_t next[4] = {0, 0, 0, 0};
  for (const auto& parameter : parameters) {
    const D3DXEffectItem& item = *parameter;
    if (!D3DXNamesWord(bodies, item.name)) continue;
    D3DXShaderConstant constant;
    constant.name = item.name;
    constant.parameterClass = item.parameterClass;
    constant.type = item.type;
    constant.rows = item.rows;
    constant.columns = item.columns;
    constant.elements = item.elements;
    // This call must come before constant.set is used as an index. A result of 0 means the
    // parameter takes no register, so it is left out.
    const uint32_t perElement = D3DXPlaceConstant(constant);
    if (perElement == 0) continue;
    constant.index = next[constant.set];
    constant.count = perElement * (item.elements ? item.elements : 1);
    // If a float4x4 and then a float4 are named, the matrix gets index 0 and count 4, and the
    // vector index 4. Parameters the code does not name take no registers.
    next[constant.set] += constant.count;
    constants.push_back(constant);
  }
  return constants;
}

// The first word of shader code is its version; a null pointer gives 0.
uint32_t D3DXGetShaderVersion(const uint32_t* function) { return function ? function[0] : 0; }
