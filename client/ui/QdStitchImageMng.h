#pragma once
// The stitched background images of the full-screen dialog: each a set of
// pictures and text labels placed relative to the image's position, read
// from the "STITCH_IMAGE" document and found by id in any case.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/app/QdIXmlObject.h"

class TiXmlElement;

class QdStitchImageMng : public QdIXmlObject {
 public:
  struct Position {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
  };
  struct Piece {
    std::wstring kPath;
    Position kPosition;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
  };
  // Style flags of the window library: 8 outline, 16 centred, 32 right.
  struct Text {
    int32_t iTextNo = 0;
    Position kPosition;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    std::wstring kFont;
    int32_t iStyle = 0;
    uint32_t uiColor = 0xFF000000;
    uint32_t uiOutlineColor = 0xFFFFFFFF;
  };
  struct Image {
    std::wstring kID;
    Position kPosition;
    std::vector<Piece> kPieces;
    std::vector<Text> kTexts;
  };

  static QdStitchImageMng& Instance();

  // Every sibling from the first "IMAGE" child on is read as an image;
  // incomplete entries and repeated ids are skipped silently.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  bool Find(const std::wstring& kID, Image& kOut) const;
  // Reads the document of "STITCH_IMAGE" anew.
  void Reload();

 private:
  static Image ReadImage(const TiXmlElement* pkElement);

  std::map<std::wstring, Image> m_kImages;
};
