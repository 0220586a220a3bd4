/*
 * Loads, edits and saves a table of animation sequences, the transitions between them and groups
 * of layers. LoadFile picks the binary or the text reader by the header line, and both fill the
 * maps through AddSequence, StoreTransition and AddSequenceGroup. Each entry gets a stamp there,
 * from which SaveFile later derives the order of the records. Two default transitions are shared
 * by pointer among the sequences that use them. Relative file names are resolved against the
 * folder of the last loaded or saved file.
 */
#include "engine/animation/NiKFMTool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/animation/NiKFMStream.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPath.h"

namespace {

constexpr const char* KFM_HEADER = ";Deduduru KFM File Version ";
constexpr const char* ANIMMERSE_HEADER = ";AnImmerse Version ";
constexpr const char* WRITTEN_VERSION = "2.2.0.2";
constexpr uint32_t MAX_LINE = 256;
constexpr uint32_t MAX_VERSION_TEXT = 15;
constexpr uint32_t MAX_PATH_LENGTH = 260;
constexpr uint32_t FREE_ID_LIMIT = 60000;
constexpr uint32_t BUCKETS = 37;
constexpr float DEFAULT_DURATION = 0.25f;

constexpr uint32_t V1_1_0_0 = 0x01010000;
constexpr uint32_t V1_2_0_0 = 0x01020000;
constexpr uint32_t V1_2_1_0 = 0x01020100;
constexpr uint32_t V1_2_2_0 = 0x01020200;
constexpr uint32_t V1_2_3_0 = 0x01020300;
constexpr uint32_t V1_2_4_0 = 0x01020400;
constexpr uint32_t V1_2_5_0 = 0x01020500;
constexpr uint32_t V1_2_6_0 = 0x01020600;
constexpr uint32_t V2_0_0_0 = 0x02000000;
constexpr uint32_t V2_1_0_0 = 0x02010000;
constexpr uint32_t V2_2_0_0 = 0x02020000;
constexpr uint32_t V2_2_0_1 = 0x02020001;
constexpr uint32_t V2_2_0_2 = 0x02020002;
constexpr uint32_t V5_0_0_0 = 0x05000000;

std::string Unified(const std::string& kPath) {
  std::string kCopy = kPath;
  if (!kCopy.empty()) NiPath::UnifySeparators(&kCopy[0]);
  return kCopy;
}

// Before 2.2.0.0 paths may start with one or two backslashes.
std::string StripLeadingSeparators(const std::string& kPath) {
  size_t stSkip = 0;
  while (stSkip < 2 && stSkip < kPath.size() && kPath[stSkip] == '\\') ++stSkip;
  return kPath.substr(stSkip);
}

NiFixedString ToFixed(const std::string& kText) {
  return kText.empty() ? NiFixedString() : NiFixedString(kText.c_str());
}

// Adds no separator, so the folder has to end with one. A result of 260 or more characters is cut
// to 259 without notice to the caller.
std::string Joined(const std::string& kFolder, const std::string& kPath) {
  std::string kFull = kFolder + kPath;
  if (kFull.size() >= MAX_PATH_LENGTH) kFull.resize(MAX_PATH_LENGTH - 1);
  return kFull;
}

const char* TextOf(const NiFixedString& kText) { return kText.Exists() ? static_cast<const char*>(kText) : ""; }

// Moves the entry of the old id to the new one; false when the old id is
// missing or the new one taken.
template <class Map>
bool MoveEntry(Map& kMap, uint32_t uiOldID, uint32_t uiNewID) {
  // Equal ids are refused as well, since the new id then counts as taken. The value is moved out
  // before the erase, which destroys the entry that kFound points to.
  auto kFound = kMap.find(uiOldID);
  if (kFound == kMap.end() || kMap.count(uiNewID)) return false;
  auto kMoved = std::move(kFound->second);
  kMap.erase(kFound);
  kMap[uiNewID] = std::move(kMoved);
  return true;
}

}  // namespace

// The third argument marks the two defaults. Sequences hold pointers to these objects, so a new
// type or duration in one of them shows at once in each transition that uses it.
NiKFMTool::NiKFMTool()
    : m_spEventSetMgr(new NiAnimationEventSetMgr),
      m_spDefaultTransition1(std::make_shared<Transition>(TYPE_MORPH, DEFAULT_DURATION, TYPE_DEFAULT_1)),
      m_spDefaultTransition2(std::make_shared<Transition>(TYPE_CROSSFADE, DEFAULT_DURATION, TYPE_DEFAULT_2)) {}

NiKFMTool::~NiKFMTool() = default;

// Takes a map of id to stamp and sorts by id modulo 37, then by stamp with the highest first. Ids
// 1, 38 and 2 with stamps 1, 2 and 3 come out as 38, 1, 2: 1 and 38 share the remainder 1, and 38
// has the higher stamp.
template <class Map>
std::vector<uint32_t> NiKFMTool::StoredOrder(const Map& kMap) {
  std::vector<std::pair<uint32_t, uint64_t>> kEntries(kMap.begin(), kMap.end());
  std::sort(kEntries.begin(), kEntries.end(), [](const auto& kA, const auto& kB) {
    if (kA.first % BUCKETS != kB.first % BUCKETS) return kA.first % BUCKETS < kB.first % BUCKETS;
    return kA.second > kB.second;
  });
  std::vector<uint32_t> kIDs;
  for (const auto& kEntry : kEntries) kIDs.push_back(kEntry.first);
  return kIDs;
}

// ---- Loading ---------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::LoadFile(const char* pcPath) {
  // Entries already in the tool are not cleared; a file adds to them and replaces those with the
  // same id. A body that is refused leaves the part already read in place.
  if (!pcPath) return KFM_ERR_FILE_IO;
  std::vector<char> kBytes;
  {
    NiFile kFile(pcPath, NiFile::READ_ONLY, 32768);
    if (!kFile.IsGood()) return KFM_ERR_FILE_IO;
    kBytes.resize(kFile.GetFileSize());
    if (!kBytes.empty() && kFile.ReadArray(kBytes.data(), static_cast<unsigned int>(kBytes.size())) != kBytes.size()) {
      return KFM_ERR_FILE_IO;
    }
  }
  NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  char acLine[MAX_LINE];
  // The length returned is taken off the file size below, which gives ReadBinary the number of
  // bytes it may consume.
  const uint32_t uiHeader = kStream.GetLine(acLine, MAX_LINE);
  const std::string kLine(acLine);
  uint32_t uiVersion = 0;
  bool bBinary = false;
  bool bAnImmerse = false;
  if (kLine.compare(0, std::strlen(KFM_HEADER), KFM_HEADER) == 0) {
    const std::string kText = kLine.substr(std::strlen(KFM_HEADER));
    if (kText.size() > MAX_VERSION_TEXT || kText.empty()) return KFM_ERR_FILE_VERSION;
    uiVersion = NiNIFStream::ParseVersionString(kText.c_str());
    if (uiVersion > V2_2_0_2) return KFM_ERR_FILE_VERSION;
    if (uiVersion >= V1_2_0_0) {
      if (kText.back() != 'b') return KFM_ERR_FILE_FORMAT;
      bBinary = true;
    }
  } else if (kLine.compare(0, std::strlen(ANIMMERSE_HEADER), ANIMMERSE_HEADER) == 0) {
    const std::string kText = kLine.substr(std::strlen(ANIMMERSE_HEADER));
    if (kText.size() != 3) return KFM_ERR_FILE_VERSION;
    uiVersion = NiNIFStream::ParseVersionString(kText.c_str());
    if (uiVersion < V1_1_0_0 || uiVersion > V5_0_0_0) return KFM_ERR_FILE_VERSION;
    bAnImmerse = true;
  } else {
    return KFM_ERR_FILE_VERSION;
  }
  const std::string kPath = Unified(pcPath);
  const size_t stSlash = kPath.rfind('\\');
  // Keeps the separator at the end, as Joined needs: "data\a.kfm" gives "data\". A bare file name
  // gives no base path.
  m_kBasePath = stSlash == std::string::npos ? NiFixedString() : ToFixed(kPath.substr(0, stSlash + 1));
  if (bBinary) return ReadBinary(kStream, static_cast<uint32_t>(kBytes.size()) - uiHeader, uiVersion, pcPath);
  return ReadText(kStream, uiVersion, bAnImmerse);
}

void NiKFMTool::ReadTransition(NiKFMStream& kStream, Sequence& kSequence, uint32_t uiVersion) {
  // A transition with a default type is just these two numbers; it takes the shared object and
  // reads nothing more. This 8-byte form is the smallest one, which is why ReadBinary counts
  // transitions with a minimum of 8.
  const uint32_t uiDest = kStream.ReadU32();
  const uint32_t uiType = kStream.ReadU32();
  if (uiType == TYPE_DEFAULT_1 || uiType == TYPE_DEFAULT_2) {
    StoreTransition(kSequence, uiDest, uiType == TYPE_DEFAULT_1 ? m_spDefaultTransition1 : m_spDefaultTransition2);
    return;
  }
  auto spTransition = std::make_shared<Transition>(uiType, kStream.ReadF32());
  const uint32_t uiPairs = kStream.ReadCount(8);
  for (uint32_t i = 0; i < uiPairs && !kStream.Failed(); ++i) {
    TextKeyPair kPair;
    kPair.m_kStartKey = kStream.ReadFixedString();
    kPair.m_kTargetKey = kStream.ReadFixedString();
    spTransition->m_kTextKeyPairs.push_back(kPair);
  }
  uint32_t uiSteps = kStream.ReadCount(8);
  if (uiVersion < V1_2_4_0 && uiSteps > 0) {
    kStream.ReadU32();
    kStream.ReadF32();
    --uiSteps;
  }
  for (uint32_t i = 0; i < uiSteps && !kStream.Failed(); ++i) {
    IntermediateAnim kStep;
    kStep.m_uiSequenceID = kStream.ReadU32();
    kStep.m_fDuration = kStream.ReadF32();
    spTransition->m_kIntermediateAnims.push_back(kStep);
  }
  StoreTransition(kSequence, uiDest, spTransition);
}

// Every count is bounded by the bytes left and every string by 1023
// bytes; a file that ends early or breaks a bound is refused with 14.
NiKFMTool::KFM_RC NiKFMTool::ReadBinary(NiBinaryStream& kBinary, uint32_t uiSize, uint32_t uiVersion,
                                        const char* pcPath) {
  // Fields are read strictly in file order, and a wrong version test would shift everything after
  // it. After a failure the reads give zeros and the loops end, so the failure is reported once,
  // at the end.
  NiKFMStream kStream(kBinary, uiSize);
  // A byte other than 1 means the other byte order. The swap is set on kBinary, which kStream
  // refers to, and has to be on before the first multi-byte number is read. A failed read gives 0,
  // so Failed() is tested to keep a short file from passing as a swapped one.
  if (uiVersion >= V1_2_6_0 && kStream.ReadU8() != 1 && !kStream.Failed()) {
    if (NiFile::GetEndianSwapRefused()) return KFM_ERR_ENDIAN_MISMATCH;
    NiDebugOutput((std::string("Warning: ") + pcPath + " has to be endian swapped.\n").c_str());
    kBinary.SetEndianSwap(true);
  }
  std::string kNifFolder, kKfFolder;
  if (uiVersion < V1_2_3_0 && kStream.ReadU8() != 0) {
    kNifFolder = Unified(kStream.ReadString());
    kKfFolder = Unified(kStream.ReadString());
  }
  std::string kModel = Unified(kStream.ReadString());
  if (uiVersion < V2_2_0_0) kModel = StripLeadingSeparators(kModel);
  m_kModelPath = ToFixed(kNifFolder.empty() ? kModel : Joined(kNifFolder, kModel));
  m_kModelRoot = kStream.ReadFixedString();
  if (uiVersion >= V1_2_2_0) {
    m_spDefaultTransition1->m_eType = kStream.ReadU32();
    m_spDefaultTransition2->m_eType = kStream.ReadU32();
    m_spDefaultTransition1->m_fDuration = kStream.ReadF32();
    m_spDefaultTransition2->m_fDuration = kStream.ReadF32();
  }
  // 16 bytes is the least a sequence can take: id, length of the file name, index and number of
  // transitions, 4 bytes each.
  const uint32_t uiSequences = kStream.ReadCount(16);
  for (uint32_t i = 0; i < uiSequences && !kStream.Failed(); ++i) {
    const uint32_t uiID = kStream.ReadU32();
    if (uiVersion < V1_2_5_0) kStream.ReadString();
    std::string kFile = Unified(kStream.ReadString());
    if (uiVersion < V2_2_0_0) kFile = StripLeadingSeparators(kFile);
    if (!kKfFolder.empty()) kFile = Joined(kKfFolder, kFile);
    const int32_t iIndex = kStream.ReadI32();
    // A repeated id replaces the earlier sequence together with its transitions, so the
    // transitions read next start from an empty list.
    AddSequence(uiID, ToFixed(kFile), iIndex);
    Sequence& kSequence = *m_kSequences[uiID].m_pkSequence;
    const uint32_t uiTransitions = kStream.ReadCount(8);
    for (uint32_t t = 0; t < uiTransitions && !kStream.Failed(); ++t) ReadTransition(kStream, kSequence, uiVersion);
    if (uiVersion >= V2_2_0_1) m_spEventSetMgr->ReadSequenceEvents(kStream, uiID, uiVersion);
  }
  // A group takes at least 12 bytes: id, length of the name and number of layers.
  const uint32_t uiGroups = kStream.ReadCount(12);
  for (uint32_t i = 0; i < uiGroups && !kStream.Failed(); ++i) {
    const uint32_t uiGroupID = kStream.ReadU32();
    AddSequenceGroup(uiGroupID, kStream.ReadFixedString());
    const uint32_t uiLayers = kStream.ReadCount(20);
    for (uint32_t l = 0; l < uiLayers && !kStream.Failed(); ++l) {
      Layer kLayer;
      kLayer.m_uiSequenceID = kStream.ReadU32();
      kLayer.m_iPriority = kStream.ReadI32();
      kLayer.m_fWeight = kStream.ReadF32();
      kLayer.m_fEaseInTime = kStream.ReadF32();
      kLayer.m_fEaseOutTime = kStream.ReadF32();
      if (uiVersion >= V1_2_1_0) kLayer.m_uiSynchronizeSequenceID = kStream.ReadU32();
      m_kSequenceGroups[uiGroupID].m_pkGroup->m_kLayers.push_back(kLayer);
    }
  }
  return kStream.Failed() ? KFM_ERR_FILE_FORMAT : KFM_SUCCESS;
}

namespace {

// The fields of a text line: separated by '#', runs counting as one.
std::vector<std::string> SplitFields(const char* pcLine) {
  // Empty fields vanish and later ones move up, so a line writes NULL for a missing value, which
  // NullAsEmpty turns back into empty text. Blanks and tabs stay part of a field, and ReadText
  // relies on that to tell "\tTRANSITION" lines.
  std::vector<std::string> kFields;
  std::string kField;
  for (const char* pc = pcLine;; ++pc) {
    if (*pc == '#' || *pc == '\0') {
      if (!kField.empty()) kFields.push_back(kField);
      kField.clear();
      if (*pc == '\0') break;
    } else {
      kField += *pc;
    }
  }
  return kFields;
}

// "KEYWORD value": the value when the keyword matches.
bool KeywordValue(const std::vector<std::string>& kFields, size_t stIndex, const char* pcKeyword, std::string& kValue) {
  // Compares everything before the first blank, so the whole keyword has to match: "EVENTCODE 12"
  // gives "12" for EVENTCODE, but "EVENT 12" gives false. On false kValue keeps what it had.
  if (stIndex >= kFields.size()) return false;
  const std::string& kField = kFields[stIndex];
  const size_t stBlank = kField.find(' ');
  if (stBlank == std::string::npos || kField.compare(0, stBlank, pcKeyword) != 0) return false;
  kValue = kField.substr(stBlank + 1);
  return true;
}

std::string NullAsEmpty(const std::string& kText) { return kText == "NULL" ? std::string() : kText; }

}  // namespace

// Lines of '#'-separated fields; any line of no known form stops with 14,
// keeping what was read before it.
NiKFMTool::KFM_RC NiKFMTool::ReadText(NiBinaryStream& kStream, uint32_t uiVersion, bool bAnImmerse) {
  const bool bPathsField = !bAnImmerse || uiVersion >= V2_1_0_0;
  const bool bCountedLists = !bAnImmerse || uiVersion >= V2_0_0_0;
  std::string kNifFolder, kKfFolder;
  Sequence* pkCurrent = nullptr;
  char acLine[MAX_LINE];
  KFM_RC eResult = KFM_SUCCESS;
  while (kStream.GetLine(acLine, MAX_LINE) > 0) {
    const std::vector<std::string> kFields = SplitFields(acLine);
    if (kFields.empty() || kFields[0][0] == ';') continue;
    const std::string& kKind = kFields[0];
    std::string kValue;
    if (kKind == "END_KFM_FILE") break;
    if (kKind == "DEFAULTPATHS") {
      // A value of 1 announces two more lines, the NIF folder first and then the KF folder. With
      // another value the folders stay as they are.
      if (kFields.size() < 2 || std::atoi(kFields[1].c_str()) != 1 || !bPathsField) continue;
      for (std::string* pkFolder : {&kNifFolder, &kKfFolder}) {
        const char* pcKeyword = pkFolder == &kNifFolder ? "DEFAULTNIFPATH" : "DEFAULTKFPATH";
        if (kStream.GetLine(acLine, MAX_LINE) == 0) return KFM_ERR_FILE_FORMAT;
        const std::vector<std::string> kPathFields = SplitFields(acLine);
        if (kPathFields.size() < 2 || kPathFields[0] != pcKeyword) return KFM_ERR_FILE_FORMAT;
        *pkFolder = Unified(NullAsEmpty(kPathFields[1]));
      }
    } else if (kKind == "MODEL" && kFields.size() >= 3) {
      const std::string kModel = Unified(NullAsEmpty(kFields[1]));
      m_kModelPath = ToFixed(kNifFolder.empty() ? kModel : Joined(kNifFolder, kModel));
      m_kModelRoot = ToFixed(NullAsEmpty(kFields[2]));
    } else if (kKind == "ANIMATION" && kFields.size() >= 5 && KeywordValue(kFields, 1, "EVENTCODE", kValue)) {
      const uint32_t uiID = static_cast<uint32_t>(std::atoi(kValue.c_str()));
      std::string kIndex;
      if (!KeywordValue(kFields, 4, "INDEX", kIndex)) return KFM_ERR_FILE_FORMAT;
      const std::string kFile = Unified(NullAsEmpty(kFields[3]));
      AddSequence(uiID, ToFixed(kKfFolder.empty() ? kFile : Joined(kKfFolder, kFile)), std::atoi(kIndex.c_str()));
      // The transition lines that follow belong to this sequence. One that comes before the first
      // ANIMATION line is parsed and checked for form but not stored.
      pkCurrent = GetSequence(uiID);
    } else if (kKind == "\tTRANSITION" && KeywordValue(kFields, 1, "EVENTCODE", kValue)) {
      const uint32_t uiDest = static_cast<uint32_t>(std::atoi(kValue.c_str()));
      std::string kType, kDuration;
      if (!KeywordValue(kFields, 2, "TYPE", kType) || !KeywordValue(kFields, 3, "DURATION", kDuration) ||
          (kType != "BLEND" && kType != "MORPH")) {
        return KFM_ERR_FILE_FORMAT;
      }
      auto spTransition = std::make_shared<Transition>(kType == "BLEND" ? TYPE_BLEND : TYPE_MORPH,
                                                       static_cast<float>(std::atof(kDuration.c_str())));
      size_t stField = 4;
      uint32_t uiPairs = 1;
      if (bCountedLists) {
        std::string kCount;
        if (!KeywordValue(kFields, stField++, "INTERMEDIATEANIMS", kCount)) return KFM_ERR_FILE_FORMAT;
        const int32_t iSteps = std::atoi(kCount.c_str());
        if (iSteps > 0) spTransition->m_eType = TYPE_CHAIN;
        for (int32_t i = 0; i < iSteps; ++i) {
          if (stField >= kFields.size()) return KFM_ERR_FILE_FORMAT;
          IntermediateAnim kStep;
          // The text gives no duration for a step; ResolveChainDurations settles some of them
          // after the last line.
          kStep.m_uiSequenceID = static_cast<uint32_t>(std::atoi(kFields[stField++].c_str()));
          spTransition->m_kIntermediateAnims.push_back(kStep);
          // The new transition is not in the map yet, so the check stores it for a moment. A step
          // that makes the chain too long is dropped, and the following steps are still tried.
          if (pkCurrent && !IsValidChainOnceStored(*pkCurrent, uiDest, spTransition)) {
            spTransition->m_kIntermediateAnims.pop_back();
          }
        }
        if (!KeywordValue(kFields, stField++, "TEXTKEYPAIRS", kCount)) return KFM_ERR_FILE_FORMAT;
        uiPairs = static_cast<uint32_t>(std::max(0, std::atoi(kCount.c_str())));
      }
      // Without counted lists one pair is expected, hence the starting value of 1. Pairs are
      // consumed for each type but kept just for blends that name at least one key.
      for (uint32_t i = 0; i < uiPairs; ++i) {
        if (stField + 1 >= kFields.size()) return KFM_ERR_FILE_FORMAT;
        const std::string kStart = NullAsEmpty(kFields[stField++]);
        const std::string kTarget = NullAsEmpty(kFields[stField++]);
        if ((!kStart.empty() || !kTarget.empty()) && spTransition->m_eType == TYPE_BLEND) {
          spTransition->m_kTextKeyPairs.push_back({ToFixed(kStart), ToFixed(kTarget)});
        }
      }
      if (pkCurrent) StoreTransition(*pkCurrent, uiDest, spTransition);
    } else if (kKind == "LAYERGROUP" && KeywordValue(kFields, 1, "GROUPID", kValue) && kFields.size() >= 4) {
      const uint32_t uiGroupID = static_cast<uint32_t>(std::atoi(kValue.c_str()));
      std::string kCount;
      if (!KeywordValue(kFields, 3, "LAYERS", kCount)) return KFM_ERR_FILE_FORMAT;
      AddSequenceGroup(uiGroupID, ToFixed(NullAsEmpty(kFields[2])));
      const int32_t iLayers = std::atoi(kCount.c_str());
      for (int32_t i = 0; i < iLayers; ++i) {
        // Layers are pairs of sequence id and priority after the four leading fields: the second
        // one (i = 1) sits in fields 6 and 7. Weight and ease times are not in the text and get
        // fixed values.
        const size_t stField = 4 + 2 * static_cast<size_t>(i);
        if (stField + 1 >= kFields.size()) return KFM_ERR_FILE_FORMAT;
        AddLayer(uiGroupID, static_cast<uint32_t>(std::atoi(kFields[stField].c_str())),
                 std::atoi(kFields[stField + 1].c_str()), 1.0f, 0.0f, 0.0f, NO_SEQUENCE);
      }
    } else {
      // Breaks instead of returning, so that the chains read so far still get their durations.
      eResult = KFM_ERR_FILE_FORMAT;
      break;
    }
  }
  // Runs after the last line because a step may depend on a transition that stands further down in
  // the file.
  ResolveChainDurations();
  return eResult;
}

void NiKFMTool::ResolveChainDurations() {
  // Gives a step of duration -1 the duration 0 when the transition that leaves it is a blend with
  // a single pair whose start key is "end". For a chain from 1 to 3 through 2, the transition from
  // 2 to 3 decides. With the steps 2 and 4, the one from 2 to 4 decides for 2 and the one from 4
  // to 3 for 4. Other steps keep -1.
  for (auto& kEntry : m_kSequences) {
    for (auto& kTransition : kEntry.second.m_pkSequence->m_kTransitions) {
      Transition& kChain = *kTransition.second;
      if (kChain.m_eType != TYPE_CHAIN) continue;
      for (size_t j = 0; j < kChain.m_kIntermediateAnims.size(); ++j) {
        IntermediateAnim& kStep = kChain.m_kIntermediateAnims[j];
        if (kStep.m_fDuration != -1.0f) continue;
        const uint32_t uiNext = j + 1 < kChain.m_kIntermediateAnims.size()
                                    ? kChain.m_kIntermediateAnims[j + 1].m_uiSequenceID
                                    : kTransition.first;
        const Transition* pkOnward = GetTransition(kStep.m_uiSequenceID, uiNext);
        if (pkOnward && pkOnward->m_eType == TYPE_BLEND && pkOnward->m_kTextKeyPairs.size() == 1 &&
            std::strcmp(TextOf(pkOnward->m_kTextKeyPairs[0].m_kStartKey), "end") == 0) {
          kStep.m_fDuration = 0.0f;
        }
      }
    }
  }
}

// ---- Saving ----------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::SaveFile(const char* pcPath, bool bBinary, uint8_t ucEndian) {
  if (!pcPath || !bBinary) return KFM_ERR_FILE_FORMAT;
  const std::string kPath = Unified(pcPath);
  const size_t stSlash = kPath.rfind('\\');
  if (stSlash != std::string::npos) {
    const std::string kFolder = kPath.substr(0, stSlash + 1);
    // Has to come before the new base path is set, because the full names are still built from the
    // old one.
    MakePathsRelative(kFolder.c_str());
    m_kBasePath = ToFixed(kFolder);
  }
  NiFile kFile(pcPath, NiFile::WRITE_ONLY, 32768);
  if (!kFile.IsGood()) return KFM_ERR_FILE_IO;
  const std::string kHeader = std::string(KFM_HEADER) + WRITTEN_VERSION + "b\n";
  kFile.WriteArray(kHeader.data(), static_cast<unsigned int>(kHeader.size()));
  // The order byte goes out before swapping is turned on; ReadBinary reads it first to decide on
  // its own swapping.
  kFile.WriteArray(&ucEndian, 1);
  if (ucEndian != 1) kFile.SetEndianSwap(true);
  NiKFMStream kStream(kFile);
  WriteBinary(kStream);
  return KFM_SUCCESS;
}

void NiKFMTool::WriteBinary(NiKFMStream& kStream) const {
  kStream.WriteString(m_kModelPath);
  kStream.WriteString(m_kModelRoot);
  kStream.WriteU32(m_spDefaultTransition1->m_eType);
  kStream.WriteU32(m_spDefaultTransition2->m_eType);
  kStream.WriteF32(m_spDefaultTransition1->m_fDuration);
  kStream.WriteF32(m_spDefaultTransition2->m_fDuration);
  std::map<uint32_t, uint64_t> kSequenceStamps;
  for (const auto& kEntry : m_kSequences) kSequenceStamps[kEntry.first] = kEntry.second.m_uiStamp;
  kStream.WriteU32(static_cast<uint32_t>(m_kSequences.size()));
  for (uint32_t uiID : StoredOrder(kSequenceStamps)) {
    const Sequence& kSequence = *m_kSequences.at(uiID).m_pkSequence;
    kStream.WriteU32(uiID);
    kStream.WriteString(kSequence.m_kFilename);
    kStream.WriteU32(static_cast<uint32_t>(kSequence.m_iAnimIndex));
    kStream.WriteU32(static_cast<uint32_t>(kSequence.m_kTransitions.size()));
    // The count comes from m_kTransitions and the loop from m_kTransitionStamps, so both have to
    // hold the same ids. An extra transition would make the count too high, and an extra stamp
    // would make at() throw.
    for (uint32_t uiDest : StoredOrder(kSequence.m_kTransitionStamps)) {
      const Transition& kTransition = *kSequence.m_kTransitions.at(uiDest);
      kStream.WriteU32(uiDest);
      kStream.WriteU32(kTransition.StoredType());
      // The reader stops after the type of a default transition, so nothing more may be written
      // for it.
      if (kTransition.m_eTag != TAG_OWNED) continue;
      kStream.WriteF32(kTransition.m_fDuration);
      kStream.WriteU32(static_cast<uint32_t>(kTransition.m_kTextKeyPairs.size()));
      for (const TextKeyPair& kPair : kTransition.m_kTextKeyPairs) {
        kStream.WriteString(kPair.m_kStartKey);
        kStream.WriteString(kPair.m_kTargetKey);
      }
      kStream.WriteU32(static_cast<uint32_t>(kTransition.m_kIntermediateAnims.size()));
      for (const IntermediateAnim& kStep : kTransition.m_kIntermediateAnims) {
        kStream.WriteU32(kStep.m_uiSequenceID);
        kStream.WriteF32(kStep.m_fDuration);
      }
    }
    m_spEventSetMgr->WriteSequenceEvents(kStream, uiID);
  }
  std::map<uint32_t, uint64_t> kGroupStamps;
  for (const auto& kEntry : m_kSequenceGroups) kGroupStamps[kEntry.first] = kEntry.second.m_uiStamp;
  kStream.WriteU32(static_cast<uint32_t>(m_kSequenceGroups.size()));
  for (uint32_t uiGroupID : StoredOrder(kGroupStamps)) {
    const SequenceGroup& kGroup = *m_kSequenceGroups.at(uiGroupID).m_pkGroup;
    kStream.WriteU32(uiGroupID);
    kStream.WriteString(kGroup.m_kName);
    kStream.WriteU32(static_cast<uint32_t>(kGroup.m_kLayers.size()));
    for (const Layer& kLayer : kGroup.m_kLayers) {
      kStream.WriteU32(kLayer.m_uiSequenceID);
      kStream.WriteU32(static_cast<uint32_t>(kLayer.m_iPriority));
      kStream.WriteF32(kLayer.m_fWeight);
      kStream.WriteF32(kLayer.m_fEaseInTime);
      kStream.WriteF32(kLayer.m_fEaseOutTime);
      kStream.WriteU32(kLayer.m_uiSynchronizeSequenceID);
    }
  }
}

// ---- Paths -----------------------------------------------------------------

const NiFixedString& NiKFMTool::GetFullModelPath() {
  // An absolute or absent path is returned as stored. Otherwise the reference is to
  // m_kFullModelPath, which each such call builds anew, so its text can change later.
  if (!m_kModelPath.Exists() || !NiPath::IsRelative(m_kModelPath)) return m_kModelPath;
  m_kFullModelPath = ToFixed(Joined(TextOf(m_kBasePath), TextOf(m_kModelPath)));
  return m_kFullModelPath;
}

NiFixedString NiKFMTool::GetFullKFFilename(uint32_t uiSequenceID) const {
  const Sequence* pkSequence = GetSequence(uiSequenceID);
  if (!pkSequence || !pkSequence->m_kFilename.Exists()) return NiFixedString();
  if (!NiPath::IsRelative(pkSequence->m_kFilename)) return pkSequence->m_kFilename;
  return ToFixed(Joined(TextOf(m_kBasePath), TextOf(pkSequence->m_kFilename)));
}

void NiKFMTool::MakePathsRelative(const char* pcFolder) {
  char acRelative[MAX_PATH_LENGTH];
  auto fnRelative = [&](const NiFixedString& kFull) {
    if (!kFull.Exists()) return kFull;
    if (NiPath::ConvertToRelative(acRelative, sizeof(acRelative), kFull, pcFolder) == 0) return kFull;
    // A file in the folder itself is named without a leading dot folder.
    const bool bHere = acRelative[0] == '.' && acRelative[1] == '\\';
    // ".\walk.kf" becomes "walk.kf"; "..\walk.kf" has a dot as its second character and stays
    // whole.
    return NiFixedString(bHere ? acRelative + 2 : acRelative);
  };
  m_kModelPath = fnRelative(GetFullModelPath());
  for (auto& kEntry : m_kSequences) {
    kEntry.second.m_pkSequence->m_kFilename = fnRelative(GetFullKFFilename(kEntry.first));
  }
}

// ---- Sequences and transitions ---------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::AddSequence(uint32_t uiSequenceID, const NiFixedString& kFilename, int32_t iAnimIndex) {
  // An existing id gets a fresh sequence: its old transitions are gone and earlier GetSequence
  // pointers to it are no longer valid. Transitions and layers that name the id from elsewhere
  // stay and now mean the new sequence.
  SequenceEntry& kEntry = m_kSequences[uiSequenceID];
  kEntry.m_pkSequence = std::make_unique<Sequence>();
  kEntry.m_pkSequence->m_uiSequenceID = uiSequenceID;
  kEntry.m_pkSequence->m_kFilename = kFilename;
  kEntry.m_pkSequence->m_iAnimIndex = iAnimIndex;
  kEntry.m_uiStamp = NextStamp();
  return KFM_SUCCESS;
}

// Transitions to the sequence or through it go too, and in each group the
// first layer that plays it.
NiKFMTool::KFM_RC NiKFMTool::RemoveSequence(uint32_t uiSequenceID) {
  if (!m_kSequences.erase(uiSequenceID)) return KFM_ERR_SEQUENCE;
  for (auto& kEntry : m_kSequences) {
    Sequence& kSequence = *kEntry.second.m_pkSequence;
    for (auto kPos = kSequence.m_kTransitions.begin(); kPos != kSequence.m_kTransitions.end();) {
      const auto& kSteps = kPos->second->m_kIntermediateAnims;
      const bool bThrough = std::any_of(kSteps.begin(), kSteps.end(), [uiSequenceID](const IntermediateAnim& kStep) {
        return kStep.m_uiSequenceID == uiSequenceID;
      });
      if (kPos->first == uiSequenceID || bThrough) {
        // The stamp goes first, because its key is read from kPos, whose entry the next line
        // erases.
        kSequence.m_kTransitionStamps.erase(kPos->first);
        kPos = kSequence.m_kTransitions.erase(kPos);
      } else {
        ++kPos;
      }
    }
  }
  for (auto& kEntry : m_kSequenceGroups) {
    std::vector<Layer>& kLayers = kEntry.second.m_pkGroup->m_kLayers;
    for (size_t i = 0; i < kLayers.size(); ++i) {
      if (kLayers[i].m_uiSequenceID != uiSequenceID) continue;
      // The last layer fills the gap, so layers A, B, C, D without B become A, D, C. The order of
      // the rest is not kept.
      kLayers[i] = kLayers.back();
      kLayers.pop_back();
      break;
    }
  }
  m_spEventSetMgr->RemoveSequence(uiSequenceID);
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID) {
  // Fails when the old id is missing, when the new one is taken or when both are equal. After the
  // move each mention of the old id has to follow, or lookups would miss the sequence.
  if (!MoveEntry(m_kSequences, uiOldID, uiNewID)) return KFM_ERR_SEQUENCE;
  // The sequence holds a copy of its key, which IsValidChainOnceStored uses as the start of a
  // chain.
  m_kSequences[uiNewID].m_pkSequence->m_uiSequenceID = uiNewID;
  for (auto& kEntry : m_kSequences) {
    Sequence& kSequence = *kEntry.second.m_pkSequence;
    auto kTransition = kSequence.m_kTransitions.find(uiOldID);
    if (kTransition != kSequence.m_kTransitions.end()) {
      // Replaces a transition already stored under the new id; there can be one, because targets
      // are not looked up when they are set. The stamp moves along unchanged.
      kSequence.m_kTransitions[uiNewID] = std::move(kTransition->second);
      kSequence.m_kTransitions.erase(uiOldID);
      kSequence.m_kTransitionStamps[uiNewID] = kSequence.m_kTransitionStamps[uiOldID];
      kSequence.m_kTransitionStamps.erase(uiOldID);
    }
    for (auto& kPair : kSequence.m_kTransitions) {
      for (IntermediateAnim& kStep : kPair.second->m_kIntermediateAnims) {
        if (kStep.m_uiSequenceID == uiOldID) kStep.m_uiSequenceID = uiNewID;
      }
    }
  }
  for (auto& kEntry : m_kSequenceGroups) {
    for (Layer& kLayer : kEntry.second.m_pkGroup->m_kLayers) {
      if (kLayer.m_uiSequenceID == uiOldID) kLayer.m_uiSequenceID = uiNewID;
      if (kLayer.m_uiSynchronizeSequenceID == uiOldID) kLayer.m_uiSynchronizeSequenceID = uiNewID;
    }
  }
  m_spEventSetMgr->ChangeSequenceID(uiOldID, uiNewID);
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::SetSequenceFile(uint32_t uiSequenceID, const char* pcFilename, int32_t iAnimIndex) {
  Sequence* pkSequence = GetSequence(uiSequenceID);
  if (!pkSequence) return KFM_ERR_SEQUENCE;
  pkSequence->m_kFilename = NiFixedString(pcFilename);
  pkSequence->m_iAnimIndex = iAnimIndex;
  return KFM_SUCCESS;
}

// The map keeps ownership. The pointer lasts until the sequence is removed or added again; a
// change of id moves the entry but not the sequence itself.
NiKFMTool::Sequence* NiKFMTool::GetSequence(uint32_t uiSequenceID) const {
  auto kFound = m_kSequences.find(uiSequenceID);
  return kFound == m_kSequences.end() ? nullptr : kFound->second.m_pkSequence.get();
}

std::vector<uint32_t> NiKFMTool::GetSequenceIDs() const {
  std::vector<uint32_t> kIDs;
  for (const auto& kEntry : m_kSequences) kIDs.push_back(kEntry.first);
  return kIDs;
}

uint32_t NiKFMTool::FindFreeSequenceID() const {
  // With ids 0, 1 and 3 in use the result is 2. The id is not reserved, and 0xFFFFFFFF means that
  // 0 to 59999 are all taken.
  for (uint32_t uiID = 0; uiID < FREE_ID_LIMIT; ++uiID) {
    if (!m_kSequences.count(uiID)) return uiID;
  }
  return 0xFFFFFFFF;
}

NiKFMTool::Transition* NiKFMTool::GetDefaultTransition(uint32_t uiWhich) const {
  return uiWhich == TYPE_DEFAULT_1 ? m_spDefaultTransition1.get() : m_spDefaultTransition2.get();
}

void NiKFMTool::StoreTransition(Sequence& kSequence, uint32_t uiDest, std::shared_ptr<Transition> spTransition) {
  // Transition and stamp are written together to keep the two maps on the same ids, as WriteBinary
  // needs. Replacing a transition gives it a new stamp.
  kSequence.m_kTransitions[uiDest] = std::move(spTransition);
  kSequence.m_kTransitionStamps[uiDest] = NextStamp();
}

NiKFMTool::KFM_RC NiKFMTool::SetTransition(uint32_t uiSource, uint32_t uiDest, uint32_t uiType, float fDuration) {
  Sequence* pkSequence = GetSequence(uiSource);
  if (!pkSequence) return KFM_ERR_SEQUENCE;
  // A default type ignores fDuration, since the shared object has its own. The target id is not
  // looked up, so a transition may be set before its target is added.
  if (uiType == TYPE_DEFAULT_1 || uiType == TYPE_DEFAULT_2) {
    StoreTransition(*pkSequence, uiDest, uiType == TYPE_DEFAULT_1 ? m_spDefaultTransition1 : m_spDefaultTransition2);
  } else {
    StoreTransition(*pkSequence, uiDest, std::make_shared<Transition>(uiType, fDuration));
  }
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::ChangeTransitionType(uint32_t uiSource, uint32_t uiDest, uint32_t uiType,
                                                  float fDuration) {
  // There are three cases. A default type swaps the entry for the shared object, and fDuration is
  // ignored. A default entry that gets another type is replaced by an owned transition without
  // keys or steps. An owned one is edited in place and keeps its keys and steps.
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC != KFM_SUCCESS) return eRC;
  if (uiType == TYPE_DEFAULT_1 || uiType == TYPE_DEFAULT_2) {
    StoreTransition(*GetSequence(uiSource), uiDest,
                    uiType == TYPE_DEFAULT_1 ? m_spDefaultTransition1 : m_spDefaultTransition2);
    return KFM_SUCCESS;
  }
  // Writing through pkTransition here would change the default for each sequence that shares it.
  // The raw pointer stays valid after the move, since the map then holds the object.
  if (pkTransition->m_eTag != TAG_OWNED) {
    auto spOwned = std::make_shared<Transition>(uiType, pkTransition->m_fDuration);
    pkTransition = spOwned.get();
    StoreTransition(*GetSequence(uiSource), uiDest, std::move(spOwned));
  }
  pkTransition->m_eType = uiType;
  pkTransition->m_fDuration = fDuration;
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::FindTransition(uint32_t uiSource, uint32_t uiDest, Transition*& pkTransition) const {
  // Tells a missing source apart from a missing transition. For an entry that uses a default the
  // pointer is the shared object, so an edit through it reaches each transition that shares it.
  if (!GetSequence(uiSource)) return KFM_ERR_SEQUENCE;
  pkTransition = GetTransition(uiSource, uiDest);
  return pkTransition ? KFM_SUCCESS : KFM_ERR_TRANSITION;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveTransition(uint32_t uiSource, uint32_t uiDest) {
  Sequence* pkSequence = GetSequence(uiSource);
  if (!pkSequence) return KFM_ERR_SEQUENCE;
  if (!pkSequence->m_kTransitions.erase(uiDest)) return KFM_ERR_TRANSITION;
  pkSequence->m_kTransitionStamps.erase(uiDest);
  return KFM_SUCCESS;
}

NiKFMTool::Transition* NiKFMTool::GetTransition(uint32_t uiSource, uint32_t uiDest) const {
  const Sequence* pkSequence = GetSequence(uiSource);
  if (!pkSequence) return nullptr;
  auto kFound = pkSequence->m_kTransitions.find(uiDest);
  return kFound == pkSequence->m_kTransitions.end() ? nullptr : kFound->second.get();
}

NiKFMTool::KFM_RC NiKFMTool::AddTextKeyPair(uint32_t uiSource, uint32_t uiDest, const NiFixedString& kStart,
                                            const NiFixedString& kTarget) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC != KFM_SUCCESS) return eRC;
  if (pkTransition->m_eType != TYPE_BLEND) return KFM_ERR_TRANSITION_TYPE;
  if (!kStart.Exists() && !kTarget.Exists()) return KFM_ERR_NULL_TEXT_KEYS;
  pkTransition->m_kTextKeyPairs.push_back({kStart, kTarget});
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveTextKeyPair(uint32_t uiSource, uint32_t uiDest, const NiFixedString& kStart,
                                               const NiFixedString& kTarget) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC != KFM_SUCCESS) return eRC;
  if (!kStart.Exists() && !kTarget.Exists()) return KFM_ERR_NULL_TEXT_KEYS;
  std::vector<TextKeyPair>& kPairs = pkTransition->m_kTextKeyPairs;
  for (size_t i = 0; i < kPairs.size(); ++i) {
    // Both keys have to match, and one pair goes for each call. The last pair takes the freed
    // place, so the order of pairs can change.
    if (kPairs[i].m_kStartKey != kStart || kPairs[i].m_kTargetKey != kTarget) continue;
    kPairs[i] = kPairs.back();
    kPairs.pop_back();
    return KFM_SUCCESS;
  }
  return KFM_ERR_TEXT_KEY_PAIR;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveAllTextKeyPairs(uint32_t uiSource, uint32_t uiDest) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC == KFM_SUCCESS) pkTransition->m_kTextKeyPairs.clear();
  return eRC;
}

// A step that would make the chain endless is taken back.
NiKFMTool::KFM_RC NiKFMTool::AddIntermediateAnim(uint32_t uiSource, uint32_t uiDest, uint32_t uiSequenceID,
                                                 float fDuration) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC != KFM_SUCCESS) return eRC;
  if (pkTransition->m_eType != TYPE_CHAIN) return KFM_ERR_TRANSITION_TYPE;
  pkTransition->m_kIntermediateAnims.push_back({uiSequenceID, fDuration});
  // The step is appended first because the check expands the chain through the map, where this
  // transition already stands.
  if (IsValidChain(uiSource, uiDest, pkTransition)) return KFM_SUCCESS;
  pkTransition->m_kIntermediateAnims.pop_back();
  return KFM_ERR_INFINITE_CHAIN;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveIntermediateAnim(uint32_t uiSource, uint32_t uiDest, uint32_t uiSequenceID) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC != KFM_SUCCESS) return eRC;
  std::vector<IntermediateAnim>& kSteps = pkTransition->m_kIntermediateAnims;
  for (auto kPos = kSteps.begin(); kPos != kSteps.end(); ++kPos) {
    if (kPos->m_uiSequenceID != uiSequenceID) continue;
    // Erases in place, since the order of the steps is the path of the chain; moving the last one
    // into the gap, as is done for key pairs, would change that path.
    kSteps.erase(kPos);
    return KFM_SUCCESS;
  }
  return KFM_ERR_INTERMEDIATE_ANIM;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveAllIntermediateAnims(uint32_t uiSource, uint32_t uiDest) {
  Transition* pkTransition = nullptr;
  const KFM_RC eRC = FindTransition(uiSource, uiDest, pkTransition);
  if (eRC == KFM_SUCCESS) pkTransition->m_kIntermediateAnims.clear();
  return eRC;
}

// The chain is expanded with the transition standing in the map, so that a
// step leading back through the transition itself is seen; the map is left
// as it was.
bool NiKFMTool::IsValidChainOnceStored(Sequence& kSource, uint32_t uiDest,
                                       const std::shared_ptr<Transition>& spTransition) const {
  auto kFound = kSource.m_kTransitions.find(uiDest);
  // Holding a copy of the pointer keeps the replaced transition alive until it is put back.
  const std::shared_ptr<Transition> spStanding = kFound == kSource.m_kTransitions.end() ? nullptr : kFound->second;
  kSource.m_kTransitions[uiDest] = spTransition;
  const bool bValid = IsValidChain(kSource.m_uiSequenceID, uiDest, spTransition.get());
  if (spStanding) {
    kSource.m_kTransitions[uiDest] = spStanding;
  } else {
    // An entry left here would have no stamp and would raise the count in WriteBinary without
    // being written.
    kSource.m_kTransitions.erase(uiDest);
  }
  return bValid;
}

void NiKFMTool::BuildChainIDList(uint32_t uiSource, uint32_t uiDest, const Transition* pkTransition,
                                 std::vector<uint32_t>& kList) const {
  // Lists the ids a chain passes through, opening steps that are chains themselves. A chain from 1
  // to 4 through 2 and 3 gives 1, 2, 3, 4. If the transition from 1 to 2 is a chain through 5, the
  // list is 1, 1, 5, 2, 3, 4, since the inner call adds its own start and target.
  if (!pkTransition || pkTransition->m_eType != TYPE_CHAIN || pkTransition->m_kIntermediateAnims.empty() ||
      kList.size() > MAX_CHAIN_STEPS) {
    return;
  }
  kList.push_back(uiSource);
  uint32_t uiPrevious = uiSource;
  for (const IntermediateAnim& kStep : pkTransition->m_kIntermediateAnims) {
    const Transition* pkStep = GetTransition(uiPrevious, kStep.m_uiSequenceID);
    if (pkStep && pkStep->m_eType == TYPE_CHAIN) {
      // Each level adds its source before going deeper, so even a chain that leads back to itself
      // ends once the list exceeds MAX_CHAIN_STEPS.
      BuildChainIDList(uiPrevious, kStep.m_uiSequenceID, pkStep, kList);
    } else {
      kList.push_back(kStep.m_uiSequenceID);
    }
    // The early end leaves the list over the limit, which is the sign IsValidChain looks for.
    if (kList.size() > MAX_CHAIN_STEPS) return;
    uiPrevious = kStep.m_uiSequenceID;
  }
  kList.push_back(uiDest);
}

bool NiKFMTool::IsValidChain(uint32_t uiSource, uint32_t uiDest, const Transition* pkTransition) const {
  std::vector<uint32_t> kList;
  BuildChainIDList(uiSource, uiDest, pkTransition, kList);
  // Length alone decides, so a long chain without a loop is refused too. A transition that is no
  // chain or has no steps gives an empty list and passes.
  return kList.size() <= MAX_CHAIN_STEPS;
}

// ---- Groups ------------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::AddSequenceGroup(uint32_t uiGroupID, const NiFixedString& kName) {
  // An existing group is replaced by a new one, so layers have to be added after this call.
  GroupEntry& kEntry = m_kSequenceGroups[uiGroupID];
  kEntry.m_pkGroup = std::make_unique<SequenceGroup>();
  kEntry.m_pkGroup->m_uiGroupID = uiGroupID;
  kEntry.m_pkGroup->m_kName = kName;
  kEntry.m_uiStamp = NextStamp();
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveSequenceGroup(uint32_t uiGroupID) {
  return m_kSequenceGroups.erase(uiGroupID) ? KFM_SUCCESS : KFM_ERR_SEQUENCE_GROUP;
}

NiKFMTool::KFM_RC NiKFMTool::ChangeSequenceGroupID(uint32_t uiOldID, uint32_t uiNewID) {
  if (!MoveEntry(m_kSequenceGroups, uiOldID, uiNewID)) return KFM_ERR_SEQUENCE_GROUP;
  m_kSequenceGroups[uiNewID].m_pkGroup->m_uiGroupID = uiNewID;
  return KFM_SUCCESS;
}

std::vector<uint32_t> NiKFMTool::GetSequenceGroupIDs() const {
  std::vector<uint32_t> kIDs;
  for (const auto& kEntry : m_kSequenceGroups) kIDs.push_back(kEntry.first);
  return kIDs;
}

NiKFMTool::SequenceGroup* NiKFMTool::GetSequenceGroup(uint32_t uiGroupID) const {
  auto kFound = m_kSequenceGroups.find(uiGroupID);
  return kFound == m_kSequenceGroups.end() ? nullptr : kFound->second.m_pkGroup.get();
}

uint32_t NiKFMTool::FindFreeSequenceGroupID() const {
  for (uint32_t uiID = 0; uiID < FREE_ID_LIMIT; ++uiID) {
    if (!m_kSequenceGroups.count(uiID)) return uiID;
  }
  return 0xFFFFFFFF;
}

NiKFMTool::KFM_RC NiKFMTool::AddLayer(uint32_t uiGroupID, uint32_t uiSequenceID, int32_t iPriority, float fWeight,
                                      float fEaseIn, float fEaseOut, uint32_t uiSynchronizeSequenceID) {
  SequenceGroup* pkGroup = GetSequenceGroup(uiGroupID);
  if (!pkGroup) return KFM_ERR_SEQUENCE_GROUP;
  // The sequence ids are not checked, and a sequence can be added to a group more than once.
  pkGroup->m_kLayers.push_back({uiSequenceID, iPriority, fWeight, fEaseIn, fEaseOut, uiSynchronizeSequenceID});
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveLayer(uint32_t uiGroupID, uint32_t uiSequenceID) {
  SequenceGroup* pkGroup = GetSequenceGroup(uiGroupID);
  if (!pkGroup) return KFM_ERR_SEQUENCE_GROUP;
  std::vector<Layer>& kLayers = pkGroup->m_kLayers;
  // Removes just the first layer that plays the sequence, with the last layer moving into its
  // place. A group without such a layer still gives KFM_SUCCESS.
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (kLayers[i].m_uiSequenceID != uiSequenceID) continue;
    kLayers[i] = kLayers.back();
    kLayers.pop_back();
    break;
  }
  return KFM_SUCCESS;
}

NiKFMTool::KFM_RC NiKFMTool::RemoveAllLayers(uint32_t uiGroupID) {
  SequenceGroup* pkGroup = GetSequenceGroup(uiGroupID);
  if (!pkGroup) return KFM_ERR_SEQUENCE_GROUP;
  pkGroup->m_kLayers.clear();
  return KFM_SUCCESS;
}

// ---- Events ------------------------------------------------------------------

NiKFMTool::KFM_RC NiKFMTool::AddAnimationEvent(NiAnimationEvent* pkEvent, uint32_t uiSequenceID) {
  if (!pkEvent) return KFM_ERR_EVENT;
  // Events are sorted into sets by type and sequence. The first event of a type for a sequence
  // creates its set, which is registered with the manager so that later calls find it.
  NiAnimationEventSet* pkSet = m_spEventSetMgr->FindEventSet(pkEvent->GetEventType(), uiSequenceID);
  if (!pkSet) {
    pkSet = new NiAnimationEventSet(pkEvent->GetEventType());
    m_spEventSetMgr->AddEventSet(pkEvent->GetEventType(), uiSequenceID, pkSet);
  }
  pkSet->AddEvent(pkEvent);
  return KFM_SUCCESS;
}

NiAnimationEventSet* NiKFMTool::FindAnimationEventSet(uint32_t uiEventType, uint32_t uiSequenceID) const {
  return m_spEventSetMgr->FindEventSet(uiEventType, uiSequenceID);
}

NiKFMTool::KFM_RC NiKFMTool::RemoveAnimationEvent(uint32_t uiEventType, const NiTextKey& kKey, uint32_t uiSequenceID) {
  NiAnimationEventSet* pkSet = FindAnimationEventSet(uiEventType, uiSequenceID);
  // A missing set and a missing event give the same error.
  return pkSet && pkSet->RemoveEvent(kKey) ? KFM_SUCCESS : KFM_ERR_EVENT;
}

NiKFMTool::KFM_RC NiKFMTool::SetAnimationEventTime(uint32_t uiEventType, const NiTextKey& kKey, uint32_t uiSequenceID,
                                                   float fTime) {
  NiAnimationEventSet* pkSet = FindAnimationEventSet(uiEventType, uiSequenceID);
  NiAnimationEvent* pkEvent = pkSet ? pkSet->FindEvent(kKey) : nullptr;
  if (!pkEvent) return KFM_ERR_EVENT;
  pkEvent->GetKey()->SetTime(fTime);
  return KFM_SUCCESS;
}
