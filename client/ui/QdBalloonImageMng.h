#pragma once
// The frame styles (patterns) of framed balloons, read from the patterns
// file ("BALLOON_FORM"): each pattern is one image cut into ten pieces,
// with the sizes derived from them. One program-wide object.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"
#include "engine/system/NiPoint2.h"

class TiXmlElement;
class TiXmlNode;

namespace BalloonUtil {

enum BalloonPiece : int32_t {
  PIECE_LEFT_TOP,
  PIECE_TOP,
  PIECE_RIGHT_TOP,
  PIECE_LEFT,
  PIECE_CENTER,
  PIECE_RIGHT,
  PIECE_LEFT_BOTTOM,
  PIECE_BOTTOM,
  PIECE_RIGHT_BOTTOM,
  PIECE_TAIL,
  PIECE_COUNT
};

struct PieceRect {
  NiPoint2 position;
  NiPoint2 size;
};

struct BalloonPattern {
  std::string imagePath;
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  int32_t stepX = 0;
  int32_t stepY = 0;
  int32_t tailSpan = 0;
  NiPoint2 textOffset;
  NiPoint2 gap;
  NiPoint2 nameOffset;
  std::map<int32_t, PieceRect> pieces;

  // All zero when absent.
  PieceRect GetPiece(int32_t iIndex) const;
  bool HasPiece(int32_t iIndex) const { return pieces.count(iIndex) != 0; }
};

class QdBalloonImageMng : public QdIXmlObject {
 public:
  static QdBalloonImageMng& Instance();

  // The XML loader's object for the patterns file. True when the file had
  // no error; every error is shown after the whole file was read, and the
  // valid patterns stay usable.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArg = nullptr, bool bUtf8 = false) override;
  // The pattern of the ID, else pattern 0, else an empty pattern.
  BalloonPattern GetPattern(int32_t iID) const;
  bool HasPattern(int32_t iID) const { return m_kPatterns.count(iID) != 0; }
  void Clear() { m_kPatterns.clear(); }

 private:
  void ReadBalloon(const TiXmlElement& kBalloon, std::vector<std::string>& kErrors);

  std::map<int32_t, BalloonPattern> m_kPatterns;
};

}  // namespace BalloonUtil
