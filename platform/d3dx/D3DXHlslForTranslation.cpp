/*
 * Rewrites effect-file HLSL into a form a stricter translator takes. D3DXHlslForTranslation first
 * overwrites top-level techniques, object declarations and sampler_state blocks with spaces, then
 * hands the result to TruncateScalarArguments, which tokenizes it again and adds ".x" to vector
 * variables passed as scalars. Both work on tokens that carry offsets into the text, not on a
 * syntax tree, and text that fits none of their patterns stays as it is.
 */
#include "platform/d3dx/D3DXHlslForTranslation.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <vector>

namespace {

// A half-open range of byte offsets: text[begin] is the first character and text[end] the one
// after the last.
struct RewriteToken {
  size_t begin;
  size_t end;
  std::string text;
};

// Words, numbers and single punctuation with their places; comments,
// strings and preprocessor lines are skipped.
std::vector<RewriteToken> RewriteTokens(const std::string& text) {
  std::vector<RewriteToken> tokens;
  size_t at = 0;
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  while (at < text.size()) {
    const char c = text[at];
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++at;
    } else if (c == '#' && lineStart) {
      at = text.find('\n', at);
    } else if (text.compare(at, 2, "//") == 0) {
      at = text.find('\n', at);
    } else if (text.compare(at, 2, "/*") == 0) {
      at = text.find("*/", at + 2);
      if (at != std::string::npos) at += 2;
    } else if (c == '"') {
      size_t end = at + 1;
      while (end < text.size() && text[end] != '"' && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      // A closing backslash can carry end past the text, hence the clamp.
      at = std::min(end + 1, text.size());
    } else if (isWord(c)) {
      size_t end = at;
      while (end < text.size() && isWord(text[end])) ++end;
      tokens.push_back({at, end, text.substr(at, end - at)});
      at = end;
    } else {
      // Operators are split into characters: "<=" arrives as "<" and "=".
      tokens.push_back({at, at + 1, std::string(1, c)});
      ++at;
    }
    if (at == std::string::npos) at = text.size();
  }
  return tokens;
}

// The list ends with a null pointer and its names must be lower case, because only the word is
// lowered: "Technique9" matches "technique9".
bool RewriteWordIs(const std::string& word, const char* const* names) {
  for (; *names; ++names) {
    if (word.size() != std::strlen(*names)) continue;
    bool same = true;
    for (size_t i = 0; i < word.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(word[i])) == (*names)[i];
    if (same) return true;
  }
  return false;
}

const char* const kRewriteTechniques[] = {"technique", "technique9", "technique10", "technique11", nullptr};
// Samplers are absent on purpose of the matching: their declarations stay, and only the
// sampler_state part is removed.
const char* const kRewriteObjects[] = {"texture",   "texture1d",    "texture2d",   "texture3d",
                                       "texturecube", "vertexshader", "pixelshader", nullptr};
const char* const kRewriteQualifiers[] = {"shared", "uniform", "static", "extern", "const", "volatile", nullptr};

// The index of the token closing the brace at `open`, or the last token.
size_t RewriteClosing(const std::vector<RewriteToken>& tokens, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (tokens[i].text == "{") ++depth;
    if (tokens[i].text == "}" && --depth == 0) return i;
  }
  return tokens.size() - 1;
}

// The first token at `from` or later that is `text` outside braces and
// annotations ("< string Name = ...; >").
size_t RewriteFind(const std::vector<RewriteToken>& tokens, size_t from, const char* text) {
  // Each token is compared before a brace is jumped, so a search for "{" finds the brace itself.
  // In a texture declaration with the annotation "< string Name = ...; >", the inner ";" is passed
  // over and the one after ">" is found.
  bool annotation = false;
  for (size_t i = from; i < tokens.size(); ++i) {
    if (!annotation && tokens[i].text == text) return i;
    if (tokens[i].text == "<" || tokens[i].text == ">") annotation = tokens[i].text == "<";
    if (tokens[i].text == "{") i = RewriteClosing(tokens, i);
  }
  return tokens.size() - 1;
}

// Text keeps its length and line breaks, so offsets taken earlier still fit and later messages
// keep their line numbers.
void RewriteBlank(std::string& text, size_t begin, size_t end) {
  for (size_t i = begin; i < end && i < text.size(); ++i) {
    if (text[i] != '\n') text[i] = ' ';
  }
}

// Components of a numeric type: 1 for scalars, 2 to 4 for vectors, 0 for
// anything else (matrices, structures, objects).
int RewriteComponents(const std::string& type) {
  // "float" gives 1 and "float3" gives 3; "float4x4" is too long for either test and gives 0.
  static const char* const bases[] = {"float", "half", "int", "uint", "bool", "double"};
  for (const char* base : bases) {
    const size_t length = std::strlen(base);
    if (type.compare(0, length, base) != 0) continue;
    if (type.size() == length) return 1;
    if (type.size() == length + 1 && type[length] >= '1' && type[length] <= '4') return type[length] - '0';
  }
  return 0;
}

bool RewriteIsName(const RewriteToken& token) {
  return std::isalpha(static_cast<unsigned char>(token.text[0])) || token.text[0] == '_';
}

// The places of the commas that split the brackets' contents at their own
// level, with the closing bracket last; none when the text ends before the
// bracket closes.
std::vector<size_t> RewriteArgumentEnds(const std::vector<RewriteToken>& tokens, size_t open) {
  // For "(a, g(b, c))" the result is the first comma and the last bracket, one end per argument.
  // "()" still yields one end, its closing bracket.
  std::vector<size_t> ends;
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    const std::string& text = tokens[i].text;
    if (text == "(" || text == "[" || text == "{") ++depth;
    if (text == ")" || text == "]" || text == "}") --depth;
    if ((depth == 1 && text == ",") || depth == 0) ends.push_back(i);
    if (depth == 0) return ends;
  }
  return {};
}

// HLSL passes a vector to a scalar parameter by its first component (with
// a warning); the translator refuses the call. Such arguments that are one
// variable ("g_FogDensity", "In.Depth") get ".x" appended.
std::string TruncateScalarArguments(const std::string& text) {
  const std::vector<RewriteToken> tokens = RewriteTokens(text);
  // Component counts by bare name, without scopes: globals, locals, parameters and structure
  // members share the map, and the last declaration read wins.
  std::map<std::string, int> variables;
  std::map<std::string, std::vector<int>> functions;
  static const char* const modifiers[] = {"in", "out", "inout", "uniform", "const", nullptr};
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (!RewriteIsName(tokens[i]) || !RewriteIsName(tokens[i + 1])) continue;
    const std::string& after = tokens[i + 2].text;
    if (RewriteComponents(tokens[i].text) > 0 && after != "(") variables[tokens[i + 1].text] = RewriteComponents(tokens[i].text);
    static const char* const statements[] = {"if", "for", "while", "switch", nullptr};
    // Without the statement words, "else if (x) {" would look like a type, a name and a parameter
    // list followed by a body.
    if (after != "(" || RewriteWordIs(tokens[i + 1].text, statements)) continue;
    // A definition: a type, a name, the parameters, then the body (or the
    // return value's semantic).
    const std::vector<size_t> ends = RewriteArgumentEnds(tokens, i + 2);
    if (ends.empty()) continue;
    // What follows the bracket tells a definition from a call: "return f(x);" has the same shape
    // up to there, but ends in ";".
    const size_t body = ends.back() + 1;
    if (body >= tokens.size() || (tokens[body].text != "{" && tokens[body].text != ":")) continue;
    std::vector<int> parameters;
    size_t start = i + 3;
    for (size_t end : ends) {
      size_t type = start;
      while (type < end && RewriteWordIs(tokens[type].text, modifiers)) ++type;
      if (type < end) parameters.push_back(RewriteComponents(tokens[type].text));
      start = end + 1;
    }
    // emplace keeps the first definition of a name; later overloads do not replace it.
    functions.emplace(tokens[i + 1].text, parameters);
  }
  std::vector<size_t> insertions;
  for (size_t i = 1; i + 1 < tokens.size(); ++i) {
    auto function = functions.find(tokens[i].text);
    if (function == functions.end() || tokens[i + 1].text != "(" || RewriteIsName(tokens[i - 1])) continue;
    const std::vector<size_t> ends = RewriteArgumentEnds(tokens, i + 1);
    // Calls whose argument count differs from the recorded definition are left alone.
    if (ends.empty() || ends.size() != function->second.size()) continue;
    size_t start = i + 2;
    for (size_t argument = 0; argument < ends.size(); ++argument) {
      const size_t count = ends[argument] - start;
      // Either a lone token or three with a dot in the middle; "In.Depth" is then looked up by its
      // last token, "Depth".
      const bool single = count == 1 || (count == 3 && tokens[start + 1].text == ".");
      const auto variable = single ? variables.find(tokens[ends[argument] - 1].text) : variables.end();
      if (function->second[argument] == 1 && variable != variables.end() && variable->second > 1)
        insertions.push_back(tokens[ends[argument] - 1].end);
      start = ends[argument] + 1;
    }
  }
  std::string result = text;
  for (auto at = insertions.rbegin(); at != insertions.rend(); ++at) result.insert(*at, ".x");
  return result;
}

}  // namespace

std::string D3DXHlslForTranslation(const std::string& text) {
  std::string result = text;
  const std::vector<RewriteToken> tokens = RewriteTokens(text);
  int depth = 0;
  bool statementStart = true;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (depth == 0 && statementStart) {
      // Looks past qualifiers to the deciding word, while blanking starts at token i, so "shared"
      // goes together with its texture.
      size_t type = i;
      while (type < tokens.size() && RewriteWordIs(tokens[type].text, kRewriteQualifiers)) ++type;
      if (type < tokens.size() && RewriteWordIs(tokens[type].text, kRewriteTechniques)) {
        const size_t close = RewriteClosing(tokens, RewriteFind(tokens, type, "{"));
        RewriteBlank(result, tokens[i].begin, tokens[close].end);
        // Resumes after the closing brace with statementStart still true, so a technique that
        // follows directly is recognised too.
        i = close;
        continue;
      }
      if (type < tokens.size() && RewriteWordIs(tokens[type].text, kRewriteObjects)) {
        const size_t end = RewriteFind(tokens, type, ";");
        RewriteBlank(result, tokens[i].begin, tokens[end].end);
        i = end;
        continue;
      }
    }
    const std::string& token = tokens[i].text;
    // "sampler s = sampler_state {...};" loses everything from the "=" to the brace and keeps
    // "sampler s" and the ";".
    if (depth == 0 && token == "sampler_state" && i > 0 && tokens[i - 1].text == "=") {
      const size_t close = RewriteClosing(tokens, RewriteFind(tokens, i, "{"));
      RewriteBlank(result, tokens[i - 1].begin, tokens[close].end);
      i = close;
      continue;
    }
    if (token == "{") ++depth;
    // The guard keeps a stray "}" from driving the depth below zero, after which no top-level
    // declaration would be recognised.
    if (token == "}" && depth > 0) --depth;
    statementStart = depth == 0 && (token == ";" || token == "}");
  }
  // Runs on the blanked text, so names inside removed techniques are not seen.
  return TruncateScalarArguments(result);
}
