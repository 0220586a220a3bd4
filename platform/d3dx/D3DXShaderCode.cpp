/*
 * Packs a shader's description into a token stream and reads it back. The encoder builds the body
 * of one comment block word by word, then wraps it between the version token and the end token.
 * The decoder first checks that framing against maxTokens, and only then reads the fields through
 * ShaderCodeReader, which stops at the block's end. Both sides must keep the same field order, so
 * a change to one needs the matching change to the other.
 */
#include "platform/d3dx/D3DXShaderCode.h"

#include <cstring>

namespace {

constexpr uint32_t kShaderCodeMagic = 0x54435856;  // "VXCT"
constexpr uint32_t kShaderCodeComment = 0xFFFE;
constexpr uint32_t kShaderCodeEnd = 0x0000FFFF;
// The length field of a comment token has 15 bits, which limits the block to this many words.
constexpr uint32_t kShaderCodeMaxComment = 0x7FFF;

void PutShaderName(std::vector<uint32_t>& words, const std::string& name) {
  // The extra word leaves room for at least one zero byte: "abc" takes one word and "abcd" takes
  // two.
  uint32_t count = static_cast<uint32_t>(name.size() / 4 + 1);
  words.push_back(count);
  size_t first = words.size();
  words.resize(first + count, 0);
  std::memcpy(&words[first], name.data(), name.size());
}

// Reads words in order and fails once past the end.
class ShaderCodeReader {
 public:
  ShaderCodeReader(const uint32_t* words, uint32_t count) : m_puiWords(words), m_uiCount(count) {}
  bool Take(uint32_t& value) {
    if (m_uiAt >= m_uiCount) return false;
    value = m_puiWords[m_uiAt++];
    return true;
  }
  bool TakeName(std::string& name) {
    uint32_t count = 0;
    // m_uiAt never passes m_uiCount, so the subtraction cannot wrap, whereas adding count to
    // m_uiAt could.
    if (!Take(count) || count == 0 || count > m_uiCount - m_uiAt) return false;
    const char* bytes = reinterpret_cast<const char*>(m_puiWords + m_uiAt);
    size_t length = strnlen(bytes, count * 4);
    // No zero byte within the name's words means that the name is unterminated, and it is refused.
    if (length == count * 4) return false;
    name.assign(bytes, length);
    m_uiAt += count;
    return true;
  }
  bool AtEnd() const { return m_uiAt == m_uiCount; }

 private:
  const uint32_t* m_puiWords;
  uint32_t m_uiCount;
  uint32_t m_uiAt = 0;
};

}  // namespace

// A float matrix of 4 rows and 3 columns takes 4 registers when row-major and 3 when column-major.
// The bool test comes before the matrix tests, so a bool matrix counts as one. Objects get the
// sampler set even when the answer is 0, so the answer is what tells a sampler from the rest.
uint32_t D3DXPlaceConstant(D3DXShaderConstant& constant) {
  if (constant.parameterClass == D3DXPC_OBJECT) {
    constant.set = D3DXRS_SAMPLER;
    return constant.type >= D3DXPT_SAMPLER && constant.type <= D3DXPT_SAMPLERCUBE ? 1 : 0;
  }
  if (constant.type == D3DXPT_BOOL) {
    constant.set = D3DXRS_BOOL;
    return 1;
  }
  constant.set = constant.type == D3DXPT_INT ? D3DXRS_INT4 : D3DXRS_FLOAT4;
  if (constant.parameterClass == D3DXPC_MATRIX_COLUMNS) return constant.columns;
  if (constant.parameterClass == D3DXPC_MATRIX_ROWS) return constant.rows;
  return 1;
}

std::vector<uint32_t> D3DXEncodeShaderCode(const D3DXShaderInfo& info) {
  std::vector<uint32_t> body{kShaderCodeMagic, info.hasTable ? 1u : 0u, info.sourceHash,
                             static_cast<uint32_t>(info.constants.size())};
  for (const D3DXShaderConstant& constant : info.constants) {
    body.insert(body.end(), {static_cast<uint32_t>(constant.set), constant.index, constant.count,
                             static_cast<uint32_t>(constant.parameterClass), static_cast<uint32_t>(constant.type),
                             constant.rows, constant.columns, constant.elements});
    PutShaderName(body, constant.name);
  }
  body.push_back(static_cast<uint32_t>(info.inputs.size()));
  for (const D3DXSEMANTIC& input : info.inputs) body.insert(body.end(), {input.Usage, input.UsageIndex});
  std::vector<uint32_t> code{info.version};
  // A table too long for one comment is cut to its fixed part; the compiler
  // never makes one that large.
  if (body.size() > kShaderCodeMaxComment) {
    // Keeps the magic, the table flag and the hash; the zeroed constant count and the added zero
    // input count let the result still decode, with empty lists.
    body.resize(4);
    body[3] = 0;
    body.push_back(0);
  }
  // The body's length goes above the comment opcode. With no constants and no inputs the body has
  // 5 words, so the token is 0x0005FFFE and the whole code has 8 tokens.
  code.push_back((static_cast<uint32_t>(body.size()) << 16) | kShaderCodeComment);
  code.insert(code.end(), body.begin(), body.end());
  code.push_back(kShaderCodeEnd);
  return code;
}

// Fills info as it reads, so after a false answer its contents may be partial and must not be
// used.
bool D3DXDecodeShaderCode(const uint32_t* code, uint32_t maxTokens, D3DXShaderInfo& info) {
  if (!code || maxTokens < 3) return false;
  uint32_t kind = code[0] & 0xFFFF0000;
  if (kind != 0xFFFE0000 && kind != 0xFFFF0000) return false;
  if ((code[1] & 0xFFFF) != kShaderCodeComment) return false;
  uint32_t length = (code[1] >> 16) & kShaderCodeMaxComment;
  // The 3 accounts for the version, the comment token and the end token: with maxTokens 8 the
  // block may hold 5 words, which puts the end token at index 7.
  if (length > maxTokens - 3) return false;
  // Further comments (the translated program) may follow before the end.
  uint32_t next = 2 + length;
  while (next < maxTokens && (code[next] & 0xFFFF) == kShaderCodeComment && code[next] != kShaderCodeEnd) {
    const uint32_t extra = (code[next] >> 16) & kShaderCodeMaxComment;
    if (extra > maxTokens - next - 1) return false;
    next += 1 + extra;
  }
  // Anything but comments before the end token, such as an instruction, makes the code foreign.
  if (next >= maxTokens || code[next] != kShaderCodeEnd) return false;
  ShaderCodeReader reader(code + 2, length);
  uint32_t magic = 0, hasTable = 0, count = 0;
  if (!reader.Take(magic) || magic != kShaderCodeMagic || !reader.Take(hasTable) ||
      !reader.Take(info.sourceHash) || !reader.Take(count)) {
    return false;
  }
  info.version = code[0];
  info.hasTable = hasTable != 0;
  info.constants.clear();
  info.inputs.clear();
  for (uint32_t i = 0; i < count; ++i) {
    D3DXShaderConstant constant;
    uint32_t fields[8];
    for (uint32_t& field : fields) {
      if (!reader.Take(field)) return false;
    }
    if (!reader.TakeName(constant.name)) return false;
    constant.set = static_cast<D3DXREGISTER_SET>(fields[0]);
    constant.index = fields[1];
    constant.count = fields[2];
    constant.parameterClass = static_cast<D3DXPARAMETER_CLASS>(fields[3]);
    constant.type = static_cast<D3DXPARAMETER_TYPE>(fields[4]);
    constant.rows = fields[5];
    constant.columns = fields[6];
    constant.elements = fields[7];
    info.constants.push_back(constant);
  }
  if (!reader.Take(count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    D3DXSEMANTIC input{};
    if (!reader.Take(input.Usage) || !reader.Take(input.UsageIndex)) return false;
    info.inputs.push_back(input);
  }
  // Words left over after the last input mean that the block does not have this layout.
  return reader.AtEnd();
}

uint32_t D3DXHashText(const std::string& text) {
  uint32_t hash = 2166136261u;
  // The multiplication wraps at 32 bits, as the hash requires; the unsigned char keeps bytes above
  // 127 from being sign-extended.
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}
