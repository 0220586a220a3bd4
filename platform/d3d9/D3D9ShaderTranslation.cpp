/*
 * Packs a translated program into a comment block of shader code and finds it there again. One
 * walk over the fields serves both directions: the writer appends words, the reader takes them
 * back in the same order and stops at the first that does not fit. The stored layout is nothing
 * but that order, so changing the walk makes blocks already stored unreadable. Lookup and
 * insertion both see only the comments directly behind the version token.
 */
#include "platform/d3d9/D3D9ShaderTranslation.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/D3D9Types.h"

namespace {

constexpr uint32_t kTranslationTag = 0x4C475856;  // "VXGL"
constexpr uint32_t kTranslationComment = 0xFFFE;
constexpr uint32_t kTranslationMaxComment = 0x7FFF;

// Declaration usages by number, and the first location of each usage that
// can pass between stages with how many indices it has there.
struct VaryingUsage {
  const char* pcName;
  int32_t iFirst;
  uint32_t uiIndices;
};
// The row number is the usage number, so rows must not move. The location ranges must stay apart:
// TEXCOORD takes 0 to 15, COLOR 16 and 17, NORMAL 21 and 22. A row with no indices never yields
// its -1 as a base.
constexpr VaryingUsage kVaryingUsages[] = {
    {"POSITION", 19, 1}, {"BLENDWEIGHT", 25, 1}, {"BLENDINDICES", 26, 1}, {"NORMAL", 21, 2},
    {"PSIZE", 20, 1},    {"TEXCOORD", 0, 16},    {"TANGENT", 23, 1},      {"BINORMAL", 24, 1},
    {"TESSFACTOR", -1, 0}, {"POSITIONT", -1, 0}, {"COLOR", 16, 2},        {"FOG", 18, 1},
    {"DEPTH", 27, 1},    {"SAMPLE", -1, 0},
};

template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Constant& kConstant);
template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Varying& kVarying);
template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Sampler& kSampler);

// Words written one after another into a comment's body.
class TranslationWriter {
 public:
  // Takes a non-const reference only to match the reader's signature, which lets one field walk
  // drive both.
  bool Word(uint32_t& uiWord) {
    m_kWords.push_back(uiWord);
    return true;
  }
  // Stores the byte length, then the bytes padded with zeros to whole words: 5 bytes take one word
  // for the length and two for the text. Empty text takes the length word alone, and the copy is
  // skipped because no element exists at uiAt.
  bool Text(std::string& kText) {
    uint32_t uiLength = static_cast<uint32_t>(kText.size());
    Word(uiLength);
    const size_t uiAt = m_kWords.size();
    m_kWords.resize(uiAt + (kText.size() + 3) / 4, 0);
    if (!kText.empty()) std::memcpy(&m_kWords[uiAt], kText.data(), kText.size());
    return true;
  }
  template <class Item>
  bool List(std::vector<Item>& kItems) {
    uint32_t uiCount = static_cast<uint32_t>(kItems.size());
    Word(uiCount);
    for (Item& kItem : kItems) TranslationFields(*this, kItem);
    return true;
  }
  const std::vector<uint32_t>& Words() const { return m_kWords; }

 private:
  std::vector<uint32_t> m_kWords;
};

// Words read back in the same order; every read is checked against the end.
class TranslationReader {
 public:
  TranslationReader(const uint32_t* puiWords, size_t uiCount) : m_puiWords(puiWords), m_uiCount(uiCount) {}
  bool Word(uint32_t& uiWord) {
    if (m_uiAt >= m_uiCount) return false;
    uiWord = m_puiWords[m_uiAt++];
    return true;
  }
  bool Text(std::string& kText) {
    uint32_t uiLength = 0;
    // m_uiAt never passes m_uiCount, so the subtraction cannot wrap; the padded size is compared
    // with the words left before any byte is read.
    if (!Word(uiLength) || (static_cast<size_t>(uiLength) + 3) / 4 > m_uiCount - m_uiAt) return false;
    kText.assign(reinterpret_cast<const char*>(m_puiWords + m_uiAt), uiLength);
    m_uiAt += (static_cast<size_t>(uiLength) + 3) / 4;
    return true;
  }
  template <class Item>
  bool List(std::vector<Item>& kItems) {
    uint32_t uiCount = 0;
    // Each item takes at least one word: a count past the end is broken.
    if (!Word(uiCount) || uiCount > m_uiCount - m_uiAt) return false;
    kItems.assign(uiCount, Item());
    for (Item& kItem : kItems) {
      if (!TranslationFields(*this, kItem)) return false;
    }
    return true;
  }
  // Words left over mean the block was written with another layout, so a lookup needs this as well
  // as a successful walk.
  bool AtEnd() const { return m_uiAt == m_uiCount; }

 private:
  const uint32_t* m_puiWords;
  size_t m_uiCount;
  size_t m_uiAt = 0;
};

template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Constant& kConstant) {
  return kArchive.Word(kConstant.uiSet) && kArchive.Word(kConstant.uiRegister) && kArchive.Word(kConstant.uiCount) &&
         kArchive.Word(kConstant.uiOffset);
}

template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Varying& kVarying) {
  return kArchive.Word(kVarying.uiUsage) && kArchive.Word(kVarying.uiIndex) && kArchive.Text(kVarying.kType);
}

template <class Archive>
bool TranslationFields(Archive& kArchive, D3D9ShaderTranslation::Sampler& kSampler) {
  return kArchive.Word(kSampler.uiRegister) && kArchive.Word(kSampler.uiDimension);
}

// The comment blocks of code before its end token: (first word, length).
std::vector<std::pair<size_t, size_t>> TranslationComments(const uint32_t* puiCode, size_t uiTokens) {
  std::vector<std::pair<size_t, size_t>> kComments;
  // Index 0 is the version token. The walk ends at the first instruction, so comments between
  // instructions are not listed.
  size_t i = 1;
  while (i < uiTokens && puiCode[i] != D3DSIO_END && (puiCode[i] & 0xFFFF) == kTranslationComment) {
    const size_t uiLength = (puiCode[i] >> 16) & kTranslationMaxComment;
    if (uiLength > uiTokens - i - 1) break;
    kComments.emplace_back(i, uiLength);
    i += 1 + uiLength;
  }
  return kComments;
}

}  // namespace

// The member template is used only here, where the archives are.
template <class Archive>
bool D3D9ShaderTranslation::Serialize(Archive& kArchive) {
  // The && chain stops at the first failed read, leaving later fields as they were.
  return kArchive.Text(kGlsl) && kArchive.Text(kFailure) && kArchive.Word(uiBlockSize) && kArchive.List(kConstants) &&
         kArchive.List(kSamplers) && kArchive.List(kInputs) && kArchive.List(kOutputs);
}

int32_t D3D9VaryingLocation(uint32_t uiUsage, uint32_t uiIndex) {
  if (uiUsage >= sizeof(kVaryingUsages) / sizeof(kVaryingUsages[0])) return -1;
  const VaryingUsage& kUsage = kVaryingUsages[uiUsage];
  // TEXCOORD 3 gives 0 + 3 = 3 and COLOR 1 gives 16 + 1 = 17, while COLOR 2 is past its two
  // indices and gives -1.
  return uiIndex < kUsage.uiIndices ? kUsage.iFirst + static_cast<int32_t>(uiIndex) : -1;
}

std::string D3D9VaryingName(bool bOutput, uint32_t uiUsage, uint32_t uiIndex) {
  const char* pcUsage =
      uiUsage < sizeof(kVaryingUsages) / sizeof(kVaryingUsages[0]) ? kVaryingUsages[uiUsage].pcName : "USAGE";
  return std::string(bOutput ? "VaelornOut_" : "VaelornIn_") + pcUsage + std::to_string(uiIndex);
}

bool D3D9FindShaderTranslation(const uint32_t* puiCode, size_t uiTokens, D3D9ShaderTranslation& kTranslation) {
  if (!puiCode) return false;
  for (const auto& kComment : TranslationComments(puiCode, uiTokens)) {
    // The length is tested first because an empty comment has no first word to compare.
    if (kComment.second == 0 || puiCode[kComment.first + 1] != kTranslationTag) continue;
    TranslationReader kReader(puiCode + kComment.first + 2, kComment.second - 1);
    kTranslation = D3D9ShaderTranslation();
    // The first tagged block decides, even when it is broken. A failed read can leave kTranslation
    // partly filled, so callers must go by the result.
    return kTranslation.Serialize(kReader) && kReader.AtEnd();
  }
  return false;
}

void D3D9AddShaderTranslation(std::vector<uint32_t>& kCode, const D3D9ShaderTranslation& kTranslation) {
  // Drop a block the code carries already.
  for (const auto& kComment : TranslationComments(kCode.data(), kCode.size())) {
    if (kComment.second == 0 || kCode[kComment.first + 1] != kTranslationTag) continue;
    kCode.erase(kCode.begin() + static_cast<std::ptrdiff_t>(kComment.first),
                kCode.begin() + static_cast<std::ptrdiff_t>(kComment.first + 1 + kComment.second));
    // The erase shifted the code, so the remaining positions in the list no longer hold.
    break;
  }
  // Serialize is not const, since the same walk also reads into the fields; the writer therefore
  // gets a copy.
  D3D9ShaderTranslation kCopy = kTranslation;
  TranslationWriter kWriter;
  kCopy.Serialize(kWriter);
  // The length field has 15 bits and counts the tag too, which leaves 32766 words for the fields.
  if (kWriter.Words().size() + 1 > kTranslationMaxComment) {
    D3D9ShaderTranslation kTooLong;
    kTooLong.kFailure = "the translated program is too long for its code";
    kWriter = TranslationWriter();
    kTooLong.Serialize(kWriter);
  }
  // Ten words of fields and the tag make a length of 11, giving the token 0x000BFFFE.
  std::vector<uint32_t> kBlock{(static_cast<uint32_t>(kWriter.Words().size() + 1) << 16) | kTranslationComment,
                               kTranslationTag};
  kBlock.insert(kBlock.end(), kWriter.Words().begin(), kWriter.Words().end());
  // Before the end token, after the comments already there.
  const auto kComments = TranslationComments(kCode.data(), kCode.size());
  // A last comment at 1 with 3 words puts the block at 1 + 1 + 3 = 5; with no comments it goes
  // right behind the version token.
  const size_t uiAt = kComments.empty() ? 1 : kComments.back().first + 1 + kComments.back().second;
  kCode.insert(kCode.begin() + static_cast<std::ptrdiff_t>(std::min(uiAt, kCode.size())), kBlock.begin(), kBlock.end());
}
