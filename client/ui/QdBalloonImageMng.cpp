/*
 * Turns the BALLOON elements under a BALLOON_FORM root into patterns keyed by ID and hands out
 * copies of them. ParseXml walks the children and passes each BALLOON to ReadBalloon, which either
 * stores a pattern with all its pieces or adds a message to an error list shared by the whole
 * pass. A bad balloon therefore does not stop the ones after it. Reading adds to the patterns
 * already held, so reading the same file again needs Clear first, or its IDs are reported as
 * duplicates.
 */
#include "client/ui/QdBalloonImageMng.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/ui/QdUIReport.h"
#include "engine/system/NiLogger.h"

namespace BalloonUtil {

namespace {

// The order must match BalloonPiece, because the position of a name here is used as the enum
// value: "TAIL" stands at 9, which is PIECE_TAIL.
constexpr const char* kBalloonPieceNames[PIECE_COUNT] = {"LEFT_TOP",    "TOP",    "RIGHT_TOP", "LEFT",
                                                          "CENTER",      "RIGHT",  "LEFT_BOTTOM",
                                                          "BOTTOM",      "RIGHT_BOTTOM", "TAIL"};

// Wider than any screen.
constexpr float kMostPixels = 65536.0f;

// Names must match exactly, case included. A null or unknown name gives -1, which ReadBalloon
// reports.
int32_t BalloonPieceIndex(const char* pcName) {
  for (int32_t i = 0; i < PIECE_COUNT; ++i)
    if (pcName && std::strcmp(pcName, kBalloonPieceNames[i]) == 0) return i;
  return -1;
}

// An absent attribute and text that does not start with a number both read as 0, and "12px" reads
// as 12. Since strtof also accepts "nan" and "inf", the results need the check in
// HasPixelMeasures.
float BalloonNumber(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue ? std::strtof(pcValue, nullptr) : 0.0f;
}

// Absent, empty or "0" is false; any other text is true.
bool BalloonFlag(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue && *pcValue && std::strcmp(pcValue, "0") != 0;
}

// The measures of a pattern become whole pixels on the screen.
bool IsPixelMeasure(float fValue) { return std::fabs(fValue) <= kMostPixels; }

// A NaN compares false with the limit, so it fails just as an infinity does. The limit also keeps
// the frame sums far inside int32_t: two corners of 65536 make 131072.
bool HasPixelMeasures(const BalloonPattern& kPattern) {
  bool bAll = IsPixelMeasure(kPattern.textOffset.x) && IsPixelMeasure(kPattern.textOffset.y) &&
              IsPixelMeasure(kPattern.gap.x) && IsPixelMeasure(kPattern.gap.y) &&
              IsPixelMeasure(kPattern.nameOffset.x) && IsPixelMeasure(kPattern.nameOffset.y);
  for (const auto& kPiece : kPattern.pieces) {
    const PieceRect& kRect = kPiece.second;
    bAll = bAll && IsPixelMeasure(kRect.position.x) && IsPixelMeasure(kRect.position.y) &&
           IsPixelMeasure(kRect.size.x) && IsPixelMeasure(kRect.size.y);
  }
  return bAll;
}

// The line is the place in this source that raised the error (the callers pass __LINE__), not a
// line of the XML file.
std::string BalloonError(int iLine, const std::string& kText) {
  return "[BalloonUtil::QdBalloonImageMng::ParseXml]-[" + std::to_string(iLine) + "] " + kText;
}

}  // namespace

// ReadBalloon calls this before it knows that all pieces are present, so a missing piece must give
// a usable result and not fail.
PieceRect BalloonPattern::GetPiece(int32_t iIndex) const {
  const auto kFound = pieces.find(iIndex);
  return kFound == pieces.end() ? PieceRect() : kFound->second;
}

QdBalloonImageMng& QdBalloonImageMng::Instance() { return Kt::TSingleton<QdBalloonImageMng>::Instance(); }

bool QdBalloonImageMng::ParseXml(const TiXmlNode* pkNode, void* pvArg, bool) {
  const TiXmlElement* pkElement = pkNode ? pkNode->ToElement() : nullptr;
  if (pvArg)
    NiLogger(9, "[ASSERT](%s-%d) 0 && \"pArg not use\"\n", "BalloonUtil::QdBalloonImageMng::ParseXml", __LINE__);
  // A missing node or another root name returns false without a message box; the errors below are
  // the ones shown.
  if (!pkElement || std::strcmp(pkElement->Value(), "BALLOON_FORM") != 0) return false;
  std::vector<std::string> kErrors;
  for (const TiXmlElement* pkChild = pkElement->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement()) {
    if (std::strcmp(pkChild->Value(), "BALLOON") != 0) {
      kErrors.push_back(BalloonError(__LINE__, std::string("Wrong element name[") + pkChild->Value() + "]"));
      continue;
    }
    ReadBalloon(*pkChild, kErrors);
  }
  for (const std::string& kError : kErrors) QdUIReport::MessageBox("BalloonForm.xml Error", kError);
  return kErrors.empty();
}

void QdBalloonImageMng::ReadBalloon(const TiXmlElement& kBalloon, std::vector<std::string>& kErrors) {
  const char* pcID = kBalloon.Attribute("ID");
  // A missing ID or one that is not a number becomes 0, which is also the pattern GetPattern falls
  // back to.
  const int32_t iID = pcID ? static_cast<int32_t>(std::strtol(pcID, nullptr, 10)) : 0;
  const std::string kID = std::to_string(iID);
  const char* pcImage = kBalloon.Attribute("IMG");
  if (!pcImage) {
    kErrors.push_back(BalloonError(__LINE__, "image path is NULL, ID[" + kID + "]"));
    return;
  }
  BalloonPattern kPattern;
  kPattern.imagePath = pcImage;
  if (const TiXmlElement* pkText = kBalloon.FirstChildElement("TEXT_OFFSET")) {
    kPattern.textOffset = NiPoint2(BalloonNumber(*pkText, "X"), BalloonNumber(*pkText, "Y"));
    kPattern.gap = NiPoint2(BalloonNumber(*pkText, "GAP_RIGHT"), BalloonNumber(*pkText, "GAP_BOTTOM"));
  }
  if (const TiXmlElement* pkName = kBalloon.FirstChildElement("NAME_OFFSET"))
    kPattern.nameOffset = NiPoint2(BalloonNumber(*pkName, "X"), BalloonNumber(*pkName, "Y"));
  for (const TiXmlElement* pkObject = kBalloon.FirstChildElement("PIECE"); pkObject;
       pkObject = pkObject->NextSiblingElement("PIECE")) {
    const char* pcName = pkObject->Attribute("NAME");
    const int32_t iIndex = BalloonPieceIndex(pcName);
    const std::string kName = pcName ? pcName : "";
    if (iIndex < 0) {
      kErrors.push_back(BalloonError(__LINE__, "wrong piece name[" + kName + "] ID[" + kID + "]"));
    } else if (kPattern.pieces.count(iIndex)) {
      // The first piece of a name stays and the pattern can still be stored. ParseXml returns
      // false all the same, because the list is no longer empty.
      kErrors.push_back(BalloonError(__LINE__, "duplicate piece name[" + kName + "] ID[" + kID + "]"));
    } else {
      kPattern.pieces[iIndex] = PieceRect{NiPoint2(BalloonNumber(*pkObject, "X"), BalloonNumber(*pkObject, "Y")),
                                          NiPoint2(BalloonNumber(*pkObject, "W"), BalloonNumber(*pkObject, "H"))};
    }
  }
  // A number no pixel count holds (or none at all) would not fit the frame.
  if (!HasPixelMeasures(kPattern)) {
    kErrors.push_back(BalloonError(__LINE__, "a measure is no pixel count, ID[" + kID + "]"));
    return;
  }
  const PieceRect kTop = kPattern.GetPiece(PIECE_TOP);
  // The frame's width is its two upper corners side by side, so corners 16 and 20 wide give 36.
  // The height adds the two left corners in the same way.
  kPattern.frameWidth = static_cast<int32_t>(kPattern.GetPiece(PIECE_LEFT_TOP).size.x +
                                             kPattern.GetPiece(PIECE_RIGHT_TOP).size.x);
  kPattern.frameHeight = static_cast<int32_t>(kPattern.GetPiece(PIECE_LEFT_TOP).size.y +
                                              kPattern.GetPiece(PIECE_LEFT_BOTTOM).size.y);
  // How many whole top pieces fit in the width of the tail: a tail of 28 over a top of 8 gives 3.
  // A top of width 0 gives 0 instead of a division by zero.
  kPattern.tailSpan = kTop.size.x != 0.0f ? static_cast<int32_t>(kPattern.GetPiece(PIECE_TAIL).size.x / kTop.size.x) : 0;
  // Without its flag a step stays 0, so a zero step means that the pattern has none in that
  // direction.
  if (BalloonFlag(kBalloon, "PATTERN_TOP")) kPattern.stepX = static_cast<int32_t>(kTop.size.x);
  if (BalloonFlag(kBalloon, "PATTERN_LEFT")) kPattern.stepY = static_cast<int32_t>(kPattern.GetPiece(PIECE_LEFT).size.y);
  // The keys come from BalloonPieceIndex and lie between 0 and 9, so a count of PIECE_COUNT proves
  // that each piece is there.
  if (kPattern.pieces.size() != PIECE_COUNT) {
    kErrors.push_back(BalloonError(
        __LINE__, "image all piece is not in, current count[" + std::to_string(kPattern.pieces.size()) + "]"));
    return;
  }
  // emplace does not overwrite, so the first pattern with an ID wins.
  if (!m_kPatterns.emplace(iID, kPattern).second)
    kErrors.push_back(BalloonError(__LINE__, "duplicate ID[" + kID + "]"));
}

// The result is a copy, so it stays valid after Clear.
BalloonPattern QdBalloonImageMng::GetPattern(int32_t iID) const {
  auto kFound = m_kPatterns.find(iID);
  if (kFound == m_kPatterns.end()) kFound = m_kPatterns.find(0);
  return kFound == m_kPatterns.end() ? BalloonPattern() : kFound->second;
}

}  // namespace BalloonUtil
