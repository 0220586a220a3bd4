/*
 * Reads each image with its pieces and labels into a map keyed by the upper-cased id, and hands
 * out copies. ParseXml drives the reading: ReadImage fills position, pieces and texts through the
 * helpers, then the id is set and the image stored. The helpers overwrite a field only when its
 * attribute can be read, so the defaults of the structs hold for whatever the document leaves out.
 */
#include "client/ui/QdStitchImageMng.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/ui/XmlDefinitionReload.h"
#include "platform/crt/CaseMapping.h"

namespace {

// Separate bits, joined with |: a centred text with an outline has 8 + 16 = 24.
constexpr int32_t kStyleOutline = 8;
constexpr int32_t kStyleCenter = 16;
constexpr int32_t kStyleRight = 32;

std::wstring UpperCased(std::wstring text) {
  crt::ToUpperCase(text);
  return text;
}

// An absent attribute leaves the value as it was.
void ReadInt(const TiXmlElement* pkElement, const char* pcName, int32_t& value) {
  int read = 0;
  if (pkElement->QueryIntAttribute(pcName, &read) == TIXML_SUCCESS) value = read;
}

void ReadPosition(const TiXmlElement* pkElement, QdStitchImageMng::Position& kPosition) {
  ReadInt(pkElement, "X", kPosition.x);
  ReadInt(pkElement, "Y", kPosition.y);
  ReadInt(pkElement, "Z", kPosition.z);
}

// A hexadecimal colour, with or without 0x; unreadable keeps the default.
void ReadColor(const TiXmlElement* pkElement, const char* pcName, uint32_t& color) {
  const char* pcValue = pkElement->Attribute(pcName);
  unsigned int read = 0;
  // The digits are taken as they stand: "FF0000" gives 0x00FF0000, so the top byte has to be
  // written out to be set.
  if (pcValue && std::sscanf(pcValue, "%x", &read) == 1) color = read;
}

void ReadPieces(const TiXmlElement* pkImage, QdStitchImageMng::Image& kImage) {
  // Only the first element is chosen by name; after it, every sibling element is visited and PATH
  // decides. In the row PEICE, TEXT, PEICE the middle one is passed over here as long as it has no
  // PATH.
  for (const TiXmlElement* pkObject = pkImage->FirstChildElement("PEICE"); pkObject;
       pkObject = pkObject->NextSiblingElement()) {
    const char* pcPath = pkObject->Attribute("PATH");
    if (!pcPath) continue;
    QdStitchImageMng::Piece kPiece;
    kPiece.kPath = UNI(pcPath);
    ReadPosition(pkObject, kPiece.kPosition);
    ReadInt(pkObject, "W", kPiece.iWidth);
    ReadInt(pkObject, "H", kPiece.iHeight);
    kImage.kPieces.push_back(kPiece);
  }
}

void ReadTexts(const TiXmlElement* pkImage, QdStitchImageMng::Image& kImage) {
  for (const TiXmlElement* pkText = pkImage->FirstChildElement("TEXT"); pkText;
       pkText = pkText->NextSiblingElement()) {
    QdStitchImageMng::Text kText;
    ReadInt(pkText, "TEXT_ID", kText.iTextNo);
    const char* pcFont = pkText->Attribute("FONT");
    // Also passes over the pieces that stand between or after the texts, since they carry no
    // TEXT_ID.
    if (kText.iTextNo == 0 || !pcFont) continue;
    kText.kFont = UNI(pcFont);
    const char* pcAlign = pkText->Attribute("ALIGN");
    const char* pcOutline = pkText->Attribute("OUTLINE");
    // Any value but exactly "0" switches the outline on, even an empty one.
    if (pcOutline && std::strcmp(pcOutline, "0") != 0) kText.iStyle |= kStyleOutline;
    if (pcAlign && std::strcmp(pcAlign, "CENTER") == 0) kText.iStyle |= kStyleCenter;
    if (pcAlign && std::strcmp(pcAlign, "RIGHT") == 0) kText.iStyle |= kStyleRight;
    ReadColor(pkText, "COLOR", kText.uiColor);
    ReadColor(pkText, "OUTLINE_COLOR", kText.uiOutlineColor);
    ReadPosition(pkText, kText.kPosition);
    ReadInt(pkText, "W", kText.iWidth);
    ReadInt(pkText, "H", kText.iHeight);
    kImage.kTexts.push_back(kText);
  }
}

}  // namespace

QdStitchImageMng& QdStitchImageMng::Instance() { return Kt::TSingleton<QdStitchImageMng>::Instance(); }

bool QdStitchImageMng::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  if (!pkNode) return false;
  for (const TiXmlElement* pkImage = pkNode->FirstChildElement("IMAGE"); pkImage;
       pkImage = pkImage->NextSiblingElement()) {
    const char* pcID = pkImage->Attribute("ID");
    if (!pcID) continue;
    Image kImage = ReadImage(pkImage);
    kImage.kID = UNI(pcID);
    // The key is upper-cased while kID keeps the document's spelling. "Hall" and "HALL" are one
    // key, and the first image read keeps it.
    m_kImages.emplace(UpperCased(kImage.kID), kImage);
  }
  return true;
}

QdStitchImageMng::Image QdStitchImageMng::ReadImage(const TiXmlElement* pkElement) {
  Image kImage;
  // Only X and Y are read for the image itself; its Z stays 0.
  ReadInt(pkElement, "X", kImage.kPosition.x);
  ReadInt(pkElement, "Y", kImage.kPosition.y);
  ReadPieces(pkElement, kImage);
  ReadTexts(pkElement, kImage);
  return kImage;
}

bool QdStitchImageMng::Find(const std::wstring& kID, Image& kOut) const {
  auto found = m_kImages.find(UpperCased(kID));
  if (found == m_kImages.end()) return false;
  kOut = found->second;
  return true;
}

void QdStitchImageMng::Reload() {
  // Cleared first, because emplace would keep an old image over a newly read one of the same id.
  m_kImages.clear();
  ReloadXmlDefinition("STITCH_IMAGE");
}
