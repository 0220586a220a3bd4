/*
 * Checks preprocessed HLSL in two passes over one token list and fills a D3DXShaderInfo without
 * generating any code. The first pass reads the top level, collecting structures, globals and
 * functions and stepping over function bodies; the second walks those bodies, so a function may
 * call one defined further down. Only then are registers assigned, limits checked and the entry
 * point's inputs collected. The steps share the reader's token position, its name sets and
 * m_bFailed, which ends the parsing loops and makes the result false.
 */
#include "platform/d3dx/D3DXHlslCompiler.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/d3dx/D3DXHlslTokens.h"

namespace {

// The leading decimal digits of text from a file; past 2^32 - 1 the number
// stays there, so that a long one cannot wrap onto a small one.
uint32_t HlslDecimal(const char* text) {
  // The clamp runs after each digit, so the value before clamping stays below 4.3e10 and fits in
  // 64 bits. Text without a leading digit gives 0.
  uint64_t number = 0;
  for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    number = std::min<uint64_t>(number * 10 + static_cast<uint64_t>(*text - '0'), UINT32_MAX);
  }
  return static_cast<uint32_t>(number);
}

}  // namespace

// Compares the upper-cased text with each usage name as a prefix and accepts it when only digits
// remain. On false, out is left untouched.
bool D3DXParseSemantic(const std::string& semantic, D3DXSEMANTIC& out) {
  // The order of the names does not matter: "POSITIONT0" tried against POSITION leaves "T0", which
  // is not all digits, so the search goes on to POSITIONT.
  static const std::pair<const char*, uint32_t> usages[] = {
      {"POSITIONT", D3DDECLUSAGE_POSITIONT},  {"POSITION", D3DDECLUSAGE_POSITION},
      {"BLENDWEIGHT", D3DDECLUSAGE_BLENDWEIGHT}, {"BLENDINDICES", D3DDECLUSAGE_BLENDINDICES},
      {"NORMAL", D3DDECLUSAGE_NORMAL},         {"PSIZE", D3DDECLUSAGE_PSIZE},
      {"TEXCOORD", D3DDECLUSAGE_TEXCOORD},     {"TANGENT", D3DDECLUSAGE_TANGENT},
      {"BINORMAL", D3DDECLUSAGE_BINORMAL},     {"TESSFACTOR", D3DDECLUSAGE_TESSFACTOR},
      {"COLOR", D3DDECLUSAGE_COLOR},           {"FOG", D3DDECLUSAGE_FOG},
      {"DEPTH", D3DDECLUSAGE_DEPTH},           {"SAMPLE", D3DDECLUSAGE_SAMPLE}};
  std::string upper = semantic;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& usage : usages) {
    size_t length = std::strlen(usage.first);
    if (upper.compare(0, length, usage.first) != 0) continue;
    std::string digits = upper.substr(length);
    // An empty rest passes this test too, so "COLOR" is read as index 0, the same as "COLOR0".
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    out.Usage = usage.second;
    out.UsageIndex = HlslDecimal(digits.c_str());
    return true;
  }
  return false;
}


namespace {

// Serves both structure members and function parameters.
struct HlslField {
  std::string typeName;
  std::string name;
  std::string semantic;
  // Set by "out" and by "inout"; structure members keep false.
  bool out = false;
};

struct HlslGlobal {
  std::string typeName;
  std::string name;
  // 0 when the variable is not an array, which BuildTable counts as one element.
  uint32_t elements = 0;
  bool isStatic = false;
  bool rowMajor = false;
  // The lower-case letter of a register() clause, such as 'c' for "register(C12)"; 0 without a
  // clause.
  char registerKind = 0;
  uint32_t registerIndex = 0;
};

struct HlslFunction {
  std::string returnType;
  std::string name;
  std::string returnSemantic;
  std::vector<HlslField> params;
  // Token indices of the body's braces, meaningful only when hasBody is set.
  size_t bodyOpen = 0;
  size_t bodyClose = 0;
  bool hasBody = false;
};

// CheckCall accepts these names, matched by exact case, with any number of arguments; only empty
// arguments are still refused.
const std::set<std::string>& HlslIntrinsics() {
  static const std::set<std::string> names{
      "abs", "acos", "all", "any", "asfloat", "asin", "asint", "asuint", "atan", "atan2", "ceil", "clamp", "clip",
      "cos", "cosh", "cross", "D3DCOLORtoUBYTE4", "ddx", "ddy", "degrees", "determinant", "distance", "dot", "exp",
      "exp2", "faceforward", "floor", "fmod", "frac", "frexp", "fwidth", "isfinite", "isinf", "isnan", "ldexp",
      "length", "lerp", "lit", "log", "log10", "log2", "max", "min", "modf", "mul", "noise", "normalize", "pow",
      "radians", "reflect", "refract", "round", "rsqrt", "saturate", "sign", "sin", "sincos", "sinh", "smoothstep",
      "sqrt", "step", "tan", "tanh", "tex1D", "tex1Dbias", "tex1Dgrad", "tex1Dlod", "tex1Dproj", "tex2D",
      "tex2Dbias", "tex2Dgrad", "tex2Dlod", "tex2Dproj", "tex3D", "tex3Dbias", "tex3Dgrad", "tex3Dlod",
      "tex3Dproj", "texCUBE", "texCUBEbias", "texCUBEgrad", "texCUBElod", "texCUBEproj", "transpose", "trunc"};
  return names;
}

// CheckBody skips these words before it looks for calls, so the "if" of "if (x)" is not taken for
// an undefined function.
const std::set<std::string>& HlslKeywords() {
  static const std::set<std::string> names{
      "break", "column_major", "const", "continue", "discard", "do", "else", "extern", "false", "for", "if", "in",
      "inline", "inout", "out", "register", "return", "row_major", "shared", "static", "true", "uniform",
      "volatile", "while", "linear", "centroid", "nointerpolation"};
  return names;
}

// A swizzle stays within one letter set: "xyz" and "rgb" pass, "xg" does not. A leading underscore
// is enough for a matrix member; the rest is not examined.
bool IsHlslSwizzle(const std::string& name) {
  if (name.empty()) return false;
  if (name[0] == '_') return true;  // matrix members: _m00, _11
  if (name.size() > 4) return false;
  auto within = [&](const char* set) {
    return std::all_of(name.begin(), name.end(), [&](char c) { return std::strchr(set, c) != nullptr; });
  };
  return within("xyzw") || within("rgba");
}

// The high word tells vertex from pixel code and bits 8 to 15 hold the major version: 0xFFFE0101
// gives 96, 0xFFFF0200 gives 32. The minor version plays no part.
uint32_t FloatRegisterLimit(uint32_t version) {
  bool vertex = (version & 0xFFFF0000) == 0xFFFE0000;
  uint32_t major = (version >> 8) & 0xFF;
  if (vertex) return major == 1 ? 96 : 256;
  if (major == 1) return 8;
  return major == 2 ? 32 : 224;
}

constexpr uint32_t kHlslSamplerLimit = 16;
constexpr uint32_t kHlslBoolIntLimit = 16;
constexpr long kHlslMaxElements = 65536;

class HlslReader {
 public:
  HlslReader(std::vector<D3DXToken> tokens, uint32_t flags, std::string& errors)
      : m_kTokens(std::move(tokens)), m_bRowMajorDefault((flags & D3DXSHADER_PACKMATRIX_ROWMAJOR) != 0),
        m_kErrors(errors) {}

  // The order matters: each step relies on what the earlier ones checked or collected, and a
  // failed parse returns before any body is read.
  bool Compile(const std::string& entry, uint32_t version, D3DXShaderInfo& info) {
    // Comes first because Closing, SkipBlock and the stored body ranges count on matched brackets.
    if (!CheckBalance()) return false;
    while (!m_bFailed && Peek().kind != D3DXToken::END) TopLevel();
    if (m_bFailed) return false;
    // Runs after the whole top level, when all functions and globals are known. CheckBody does not
    // stop at an error, so one run can report several.
    for (const HlslFunction& function : m_kFunctions) {
      if (function.hasBody) CheckBody(function);
    }
    const HlslFunction* main = FindEntry(entry);
    if (!main) Fail(m_kTokens.back(), "entry point '" + entry + "' not found");
    // Also guards the dereference of main below, since a missing entry point has set the flag.
    if (m_bFailed) return false;
    info.version = version;
    info.hasTable = true;
    BuildTable(version, info);
    CheckInterpolators(*main, version);
    if (!m_bFailed) CollectInputs(*main, info);
    return !m_bFailed;
  }

 private:
  // Reading past the end yields the last token again, so looking ahead needs no bounds check; the
  // list must hold at least one token.
  const D3DXToken& Peek(size_t ahead = 0) const { return m_kTokens[std::min(m_uiAt + ahead, m_kTokens.size() - 1)]; }
  // Never moves past the last token, so a loop that waits for some other token must test for END
  // itself or rely on balanced brackets.
  const D3DXToken& Take() {
    const D3DXToken& token = Peek();
    if (m_uiAt + 1 < m_kTokens.size()) ++m_uiAt;
    return token;
  }
  // Strings are left out so that a literal containing just "{" does not pass for the bracket.
  bool Is(const char* text) const { return Peek().kind != D3DXToken::STRING && Peek().text == text; }
  bool Accept(const char* text) {
    if (!Is(text)) return false;
    Take();
    return true;
  }
  // Only records the error and sets the flag; control returns to the caller, which has to test
  // m_bFailed before relying on what it read.
  void Fail(const D3DXToken& at, const std::string& message) {
    m_kErrors += at.file + "(" + std::to_string(at.line) + "): error: " + message + "\n";
    m_bFailed = true;
  }
  bool Expect(const char* text) {
    if (Accept(text)) return true;
    Fail(Peek(), std::string("'") + text + "' expected before '" + Peek().text + "'");
    return false;
  }
  std::string ExpectName() {
    if (Peek().kind == D3DXToken::NAME) return Take().text;
    Fail(Peek(), "name expected before '" + Peek().text + "'");
    return {};
  }

  // Structures are known from their declaration on, so at the top level a structure has to come
  // before its first use as a type.
  bool IsTypeName(const std::string& name) const {
    D3DXTypeInfo info{};
    return name == "void" || m_kStructs.count(name) || D3DXLookUpType(name, false, info);
  }

  bool CheckBalance() {
    std::vector<size_t> open;
    // The two strings pair by position: closes[1] is ']' and needs opens[1], '[', on top of the
    // stack. "(]" therefore fails although the counts agree.
    static const std::string opens = "([{", closes = ")]}";
    for (size_t i = 0; i < m_kTokens.size(); ++i) {
      const D3DXToken& token = m_kTokens[i];
      if (token.kind != D3DXToken::PUNCT) continue;
      if (opens.find(token.text[0]) != std::string::npos) {
        open.push_back(i);
      } else if (size_t kind = closes.find(token.text[0]); kind != std::string::npos) {
        if (open.empty() || m_kTokens[open.back()].text[0] != opens[kind]) {
          Fail(token, "unbalanced '" + token.text + "'");
          return false;
        }
        open.pop_back();
      }
    }
    if (open.empty()) return true;
    const D3DXToken& unclosed = m_kTokens[open.back()];
    Fail(unclosed, "'" + unclosed.text + "' is never closed");
    return false;
  }

  // The index of the bracket closing the one at `open` (balance is checked).
  size_t Closing(size_t open) const {
    // One depth for all three bracket kinds is enough, because CheckBalance has ruled out
    // mismatched pairs.
    int depth = 0;
    for (size_t i = open; i < m_kTokens.size(); ++i) {
      const D3DXToken& token = m_kTokens[i];
      if (token.kind != D3DXToken::PUNCT) continue;
      if (token.text == "(" || token.text == "[" || token.text == "{") ++depth;
      if ((token.text == ")" || token.text == "]" || token.text == "}") && --depth == 0) return i;
    }
    return m_kTokens.size() - 1;
  }

  // The current token must be the opening bracket; reading goes on just after its partner.
  void SkipBlock() { m_uiAt = Closing(m_uiAt) + 1; }

  void TopLevel() {
    if (Accept(";")) return;
    if (Accept("struct")) return Struct();
    // Techniques are stepped over whole: their passes add nothing to the constant table or the
    // inputs.
    if (Is("technique") || Is("technique9")) {
      Take();
      if (Peek().kind == D3DXToken::NAME) Take();
      if (Is("{")) SkipBlock();
      return;
    }
    Declaration();
  }

  void Struct() {
    std::string name = ExpectName();
    if (!Expect("{")) return;
    // The entry exists before the first member is read, so the name counts as a type from here on.
    // The reference stays valid because std::map does not move its elements.
    std::vector<HlslField>& members = m_kStructs[name];
    while (!m_bFailed && !Accept("}")) {
      while (Is("row_major") || Is("column_major") || Is("linear") || Is("centroid") || Is("nointerpolation"))
        Take();
      HlslField member;
      member.typeName = TypeName();
      member.name = ExpectName();
      if (Accept("[")) SkipArraySize();
      if (Accept(":")) member.semantic = ExpectName();
      members.push_back(member);
      // One set serves all structures, as CheckBody does not work out the type to the left of a
      // dot.
      m_kMembers.insert(member.name);
      Expect(";");
    }
    Accept(";");
  }

  std::string TypeName() {
    // Kept before the name is consumed, so that an error points at the type and not at the token
    // after it.
    const D3DXToken& at = Peek();
    std::string name = ExpectName();
    if (!m_bFailed && !IsTypeName(name)) Fail(at, "unknown type '" + name + "'");
    return name;
  }

  // Called after the '[' and consumes the ']' as well. Only a literal number counts: "[4]" gives
  // 4, while a named size leaves 0 and is refused, as is anything above kHlslMaxElements.
  uint32_t SkipArraySize() {
    long size = 0;
    if (Peek().kind == D3DXToken::NUMBER) size = std::strtol(Take().text.c_str(), nullptr, 10);
    if (size < 1 || size > kHlslMaxElements) Fail(Peek(), "array size must be a positive number");
    Expect("]");
    return static_cast<uint32_t>(size);
  }

  // Reads a global or a function; which of the two shows only at the "(" after the name.
  // Qualifiers may come in any order, and the last of row_major and column_major wins.
  void Declaration() {
    HlslGlobal global;
    global.rowMajor = m_bRowMajorDefault;
    for (;;) {
      if (Accept("static")) global.isStatic = true;
      else if (Accept("row_major")) global.rowMajor = true;
      else if (Accept("column_major")) global.rowMajor = false;
      else if (!(Accept("const") || Accept("uniform") || Accept("extern") || Accept("shared") ||
                 Accept("volatile") || Accept("inline")))
        break;
    }
    global.typeName = TypeName();
    if (m_bFailed) return;
    std::string name = ExpectName();
    if (m_bFailed) return;
    if (Is("(")) return Function(global.typeName, name);
    for (;;) {
      // Each name starts from a fresh copy of the shared part, so in "float4 a[2], b;" the size 2
      // stays with a.
      HlslGlobal variable = global;
      variable.name = name;
      Variable(variable);
      if (m_bFailed || Accept(";")) return;
      if (!Expect(",")) return;
      name = ExpectName();
      if (m_bFailed) return;
    }
  }

  void Variable(HlslGlobal& variable) {
    if (Accept("[")) variable.elements = SkipArraySize();
    while (!m_bFailed && Accept(":")) {
      if (Accept("register")) {
        Expect("(");
        std::string slot = ExpectName();
        if (!m_bFailed && (slot.size() < 2 || !std::isdigit(static_cast<unsigned char>(slot[1])))) {
          Fail(Peek(), "bad register '" + slot + "'");
        } else if (!m_bFailed) {
          // "c12" becomes kind 'c' and index 12; the test above made sure that a digit follows the
          // letter.
          variable.registerKind = static_cast<char>(std::tolower(static_cast<unsigned char>(slot[0])));
          variable.registerIndex = HlslDecimal(slot.c_str() + 1);
        }
        Expect(")");
      } else {
        ExpectName();
      }
    }
    if (Is("<")) {
      while (!m_bFailed && !Accept(">")) {
        if (Peek().kind == D3DXToken::END) Fail(Peek(), "'>' expected");
        else Take();
      }
    }
    if (Accept("=")) {
      // Initial values and sampler states are not checked.
      while (!m_bFailed && !Is(";") && !Is(",")) {
        // Take stays on the last token, so without this test an unfinished value would loop
        // forever.
        if (Peek().kind == D3DXToken::END) return Fail(Peek(), "';' expected");
        // Jumping over whole brackets keeps the comma in "float2 a = {1, 2}, b;" from ending the
        // value; the comma before b does.
        if (Is("{") || Is("(")) SkipBlock();
        else Take();
      }
    }
    m_kDeclared.insert(variable.name);
    m_kGlobals.push_back(variable);
  }

  void Function(const std::string& returnType, const std::string& name) {
    HlslFunction function;
    function.returnType = returnType;
    function.name = name;
    Expect("(");
    // "(void)" is read as an empty list, so CheckCall expects no arguments.
    if (Is("void") && Peek(1).text == ")") Take();
    while (!m_bFailed && !Accept(")")) {
      if (!function.params.empty()) Expect(",");
      HlslField param;
      for (;;) {
        if (Accept("out") || Accept("inout")) param.out = true;
        else if (!(Accept("in") || Accept("uniform") || Accept("const"))) break;
      }
      param.typeName = TypeName();
      param.name = ExpectName();
      if (Accept("[")) SkipArraySize();
      if (Accept(":")) param.semantic = ExpectName();
      if (Accept("=")) {
        while (!m_bFailed && !Is(",") && !Is(")")) Take();
      }
      function.params.push_back(param);
    }
    if (Accept(":")) function.returnSemantic = ExpectName();
    if (m_bFailed) return;
    m_kDeclared.insert(name);
    if (Is("{")) {
      function.hasBody = true;
      // The body is only marked here and left for CheckBody, once all declarations are known.
      function.bodyOpen = m_uiAt;
      function.bodyClose = Closing(m_uiAt);
      m_uiAt = function.bodyClose + 1;
    } else {
      // A prototype is stored too: it satisfies CheckCall, but FindEntry passes over it.
      Expect(";");
    }
    m_kFunctions.push_back(function);
  }

  // Counts the arguments of the call whose '(' is at `open`; an empty
  // argument is an error.
  size_t CountArguments(size_t open, size_t close) {
    if (close == open + 1) return 0;
    size_t count = 1;
    int depth = 0;
    for (size_t i = open + 1; i < close; ++i) {
      const D3DXToken& token = m_kTokens[i];
      if (token.kind != D3DXToken::PUNCT) continue;
      // Commas inside nested brackets belong to inner calls: "f(a, g(b, c))" counts 2 for f.
      if (token.text == "(" || token.text == "[" || token.text == "{") ++depth;
      if (token.text == ")" || token.text == "]" || token.text == "}") --depth;
      if (depth != 0 || token.text != ",") continue;
      ++count;
      const std::string& before = m_kTokens[i - 1].text;
      if (before == "," || before == "(") Fail(token, "empty argument");
    }
    // The loop looks only at what stands before a comma, so a trailing one, as in "f(a,)", is
    // caught here.
    if (m_kTokens[close - 1].text == ",") Fail(m_kTokens[close], "empty argument");
    return count;
  }

  void CheckCall(size_t at) {
    const D3DXToken& name = m_kTokens[at];
    // The arguments are counted before the name is looked up, so empty ones are reported for
    // constructors and intrinsics as well.
    size_t close = Closing(at + 1);
    size_t count = CountArguments(at + 1, close);
    if (IsTypeName(name.text) || HlslIntrinsics().count(name.text)) return;
    bool known = false;
    for (const HlslFunction& function : m_kFunctions) {
      if (function.name != name.text) continue;
      known = true;
      // With overloads, one definition of the right length is enough; argument types are not
      // compared.
      if (function.params.size() == count) return;
    }
    if (known)
      Fail(name, "function '" + name.text + "' does not take " + std::to_string(count) + " arguments");
    else
      Fail(name, "undefined function '" + name.text + "'");
  }

  // Walks the tokens without building a syntax tree. Names are gathered as they are declared and
  // stay known to the end of the function, whatever block they stand in.
  void CheckBody(const HlslFunction& function) {
    std::set<std::string> locals;
    for (const HlslField& param : function.params) locals.insert(param.name);
    bool declaring = false;
    int depth = 0, declarationDepth = 0;
    // Starting after the opening brace and stopping before the closing one keeps the neighbours at
    // i - 1 and i + 1 inside the list.
    for (size_t i = function.bodyOpen + 1; i < function.bodyClose; ++i) {
      const D3DXToken& token = m_kTokens[i];
      if (token.kind == D3DXToken::PUNCT) {
        if (token.text == "(") ++depth;
        if (token.text == ")") --depth;
        if (token.text == ";") declaring = false;
        continue;
      }
      if (token.kind != D3DXToken::NAME) continue;
      const D3DXToken& before = m_kTokens[i - 1];
      const D3DXToken& after = m_kTokens[i + 1];
      if (before.kind == D3DXToken::PUNCT && before.text == ".") {
        if (!IsHlslSwizzle(token.text) && !m_kMembers.count(token.text))
          Fail(token, "'" + token.text + "' is not a member of any structure");
        continue;
      }
      if (HlslKeywords().count(token.text)) continue;
      if (after.text == "(") {
        CheckCall(i);
        continue;
      }
      if (IsTypeName(token.text)) {
        // A type followed by a name declares a local. The name is skipped here, and "declaring"
        // stays set until the next ";" so that further names can follow.
        if (after.kind == D3DXToken::NAME) {
          locals.insert(after.text);
          declaring = true;
          declarationDepth = depth;
          ++i;
        }
        continue;
      }
      // In "float a = max(b, c), d;" the c follows a comma at depth 1 and is looked up as a use,
      // while d follows one at the declaration's own depth 0 and becomes a local.
      if (declaring && before.text == "," && depth == declarationDepth) {
        locals.insert(token.text);
        continue;
      }
      if (!locals.count(token.text) && !m_kDeclared.count(token.text))
        Fail(token, "undeclared identifier '" + token.text + "'");
    }
  }

  // The pointer refers into m_kFunctions and stays valid because nothing is added after parsing.
  const HlslFunction* FindEntry(const std::string& entry) const {
    for (const HlslFunction& function : m_kFunctions) {
      if (function.hasBody && function.name == entry) return &function;
    }
    return nullptr;
  }

  void BuildTable(uint32_t version, D3DXShaderInfo& info) {
    // One past the highest register used so far in each register set, and so the place for the
    // next global without a register of its own.
    uint32_t next[4] = {0, 0, 0, 0};
    for (const HlslGlobal& global : m_kGlobals) {
      D3DXTypeInfo type{};
      // Static globals and types that D3DXLookUpType does not know get no table entry and no
      // register.
      if (global.isStatic || !D3DXLookUpType(global.typeName, global.rowMajor, type)) continue;
      D3DXShaderConstant constant;
      constant.name = global.name;
      constant.parameterClass = type.parameterClass;
      constant.type = type.type;
      constant.rows = type.rows;
      constant.columns = type.columns;
      constant.elements = global.elements;
      uint32_t elements = std::max<uint32_t>(1, global.elements);
      const uint32_t perElement = D3DXPlaceConstant(constant);
      if (perElement == 0) continue;
      constant.count = perElement * elements;
      static const char kinds[] = {'b', 'i', 'c', 's'};
      // A clause counts only when its letter fits the constant's set. Otherwise, and without a
      // clause, where the kind is 0, the next free register is taken.
      if (global.registerKind == kinds[constant.set]) {
        constant.index = global.registerIndex;
      } else {
        constant.index = next[constant.set];
      }
      // Saturated: an index from the file near 2^32 must not wrap past the limits below.
      const uint64_t end = std::min<uint64_t>(uint64_t(constant.index) + uint64_t(perElement) * elements, UINT32_MAX);
      // The maximum keeps the mark from moving back: 4 registers at c10 raise it to 14, and a
      // later constant placed at c0 leaves it there.
      next[constant.set] = std::max(next[constant.set], static_cast<uint32_t>(end));
      info.constants.push_back(constant);
    }
    const D3DXToken& end = m_kTokens.back();
    uint32_t floats = FloatRegisterLimit(version);
    // The mark is one past the last register, so reaching the limit exactly is allowed: 32 passes
    // for a version 2 pixel shader, 33 does not.
    if (next[D3DXRS_FLOAT4] > floats)
      Fail(end, "too many constants: " + std::to_string(next[D3DXRS_FLOAT4]) + " float registers, the profile has " +
                    std::to_string(floats));
    if (next[D3DXRS_SAMPLER] > kHlslSamplerLimit)
      Fail(end, "too many samplers: " + std::to_string(next[D3DXRS_SAMPLER]) + ", the profile has 16");
    if (next[D3DXRS_BOOL] > kHlslBoolIntLimit || next[D3DXRS_INT4] > kHlslBoolIntLimit)
      Fail(end, "too many boolean or integer constants");
  }

  // The semantics of a field: its own, or those of its structure's members.
  void FieldSemantics(const std::string& typeName, const std::string& semantic, std::vector<std::string>& out) const {
    // For a structure, the members' semantics replace the one given on the field itself, and only
    // its direct members are read.
    auto found = m_kStructs.find(typeName);
    if (found == m_kStructs.end()) {
      if (!semantic.empty()) out.push_back(semantic);
      return;
    }
    for (const HlslField& member : found->second) {
      if (!member.semantic.empty()) out.push_back(member.semantic);
    }
  }

  // Texture coordinates passed between the programs.
  void CheckInterpolators(const HlslFunction& main, uint32_t version) {
    bool vertex = (version & 0xFFFF0000) == 0xFFFE0000;
    // TEXCOORD7 is the last index below version 3 and TEXCOORD9 from version 3 on.
    uint32_t limit = ((version >> 8) & 0xFF) >= 3 ? 10 : 8;
    std::vector<std::string> passed;
    if (vertex) FieldSemantics(main.returnType, main.returnSemantic, passed);
    for (const HlslField& param : main.params) {
      // One comparison serves both stages: a vertex shader passes on its out parameters, a pixel
      // shader receives those that are not out.
      if (param.out == vertex) FieldSemantics(param.typeName, param.semantic, passed);
    }
    for (const std::string& semantic : passed) {
      D3DXSEMANTIC parsed{};
      if (D3DXParseSemantic(semantic, parsed) && parsed.Usage == D3DDECLUSAGE_TEXCOORD &&
          parsed.UsageIndex >= limit) {
        Fail(m_kTokens[main.bodyOpen], "too many interpolators: " + semantic + ", the profile has " +
                                           std::to_string(limit));
      }
    }
  }

  void CollectInputs(const HlslFunction& main, D3DXShaderInfo& info) const {
    std::vector<std::string> inputs;
    for (const HlslField& param : main.params) {
      if (!param.out) FieldSemantics(param.typeName, param.semantic, inputs);
    }
    for (const std::string& semantic : inputs) {
      D3DXSEMANTIC parsed{};
      // Semantics outside the usage table, such as VPOS, are left out without an error.
      if (D3DXParseSemantic(semantic, parsed)) info.inputs.push_back(parsed);
    }
  }

  std::vector<D3DXToken> m_kTokens;
  size_t m_uiAt = 0;
  bool m_bRowMajorDefault;
  bool m_bFailed = false;
  // The caller's string, which must outlive the reader; messages are appended to what it already
  // holds.
  std::string& m_kErrors;
  std::map<std::string, std::vector<HlslField>> m_kStructs;
  std::set<std::string> m_kMembers;
  std::set<std::string> m_kDeclared;
  std::vector<HlslGlobal> m_kGlobals;
  std::vector<HlslFunction> m_kFunctions;
};

}  // namespace

bool D3DXCompileHlsl(const std::string& text, const std::string& entry, const std::string& profile, uint32_t flags,
                     D3DXShaderInfo& info, std::string& errors) {
  // Clears results of an earlier call, so after a bad profile the caller finds an empty
  // description.
  info = D3DXShaderInfo();
  uint32_t version = D3DXTargetVersion(profile);
  uint32_t major = (version >> 8) & 0xFF;
  if (version == 0 || major < 1 || major > 3) {
    errors += "error: invalid profile '" + profile + "'\n";
    return false;
  }
  // Entry point and profile are part of the hashed text, so one source built for two entry points
  // is hashed as two different texts.
  info.sourceHash = D3DXHashText(text + '\n' + entry + '\n' + profile);
  return HlslReader(D3DXTokenize(text), flags, errors).Compile(entry, version, info);
}
