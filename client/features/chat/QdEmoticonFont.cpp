/*
 * Opens the emoticon pictures while the XML document is parsed, but converts a frame to 16-bit
 * pixels only when it is first drawn. ParseXML fills the map, and each entry loads its picture in
 * its constructor. Measuring and drawing look the character up in that map and treat an entry
 * without a picture as absent. DrawChar picks a frame by the clock, takes it from the entry's
 * cache or has CacheImage make it, and copies the visible part into the caller's buffer. The
 * cached frames belong to their entry, so parsing again frees them.
 */
#include "client/features/chat/QdEmoticonFont.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/files/QdDataPackManager.h"
#include "base/text/TextConvert.h"
#include "base/util/Clock.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "engine/system/NiLogger.h"
#include "platform/imagekit/CxImage.h"

namespace {

constexpr uint32_t kFrameUnitMs = 12;
constexpr uint32_t kZeroDelayMs = 108;
constexpr size_t kPackFolderChars = 12;

// Keeps the upper four bits of each colour channel; alpha is either full or zero. Red 255, green
// 128, blue 16 gives 0xFF81 when opaque and 0x0F81 when transparent.
uint16_t ToA4R4G4B4(const RGBQUAD& kColor, bool bTransparent) {
  const uint16_t alpha = bTransparent ? 0 : 0xF;
  return static_cast<uint16_t>(alpha << 12 | (kColor.rgbRed >> 4) << 8 | (kColor.rgbGreen >> 4) << 4 |
                               (kColor.rgbBlue >> 4));
}

// The picture of an emoticon path: from the UI pack when packs are used
// (the folder "../Data/6_UI" becomes its pack), else from the disk.
std::unique_ptr<CxImage> LoadEmoticonImage(const std::string& kPath, bool bAllFrames, int32_t frame) {
  auto pkImage = std::make_unique<CxImage>();
  pkImage->SetRetreiveAllFrames(bAllFrames);
  pkImage->SetFrame(frame);
  if (!ClientSwitches().bUsePack) {
    pkImage->Load(kPath.c_str(), CXIMAGE_FORMAT_GIF);
    return pkImage;
  }
  // A path shorter than the folder part cannot be split into pack and entry, and substr would
  // throw for a start beyond its end. "../Data/6_UI/a.gif" becomes pack "../Data/6_UI.DAT" and
  // entry "./a.gif".
  if (kPath.size() < kPackFolderChars) return nullptr;
  const std::wstring kPack = UNI(kPath.substr(0, kPackFolderChars)) + L".DAT";
  const std::wstring kEntry = L"." + UNI(kPath.substr(kPackFolderChars));
  std::vector<uint8_t> kBytes;
  if (!Kt::QdDataPackManager::LoadFile(kPack, kEntry, kBytes, true) || kBytes.empty()) return nullptr;
  // The result of the decoding is not looked at here; the constructor of stEmoticonData tests
  // IsValid, as it does for a picture from the disk.
  pkImage->Decode(kBytes.data(), kBytes.size(), CXIMAGE_FORMAT_GIF);
  return pkImage;
}

}  // namespace

// Loads in two passes: the first finds the number of frames, and only an animated picture is
// loaded again with all of them. Afterwards a picture that is not null implies frameCount of at
// least 1 and one empty cache slot a frame, which DrawChar relies on when it indexes the slots.
QdEmoticonFont::stEmoticonData::stEmoticonData(int32_t iId, std::string kPath) : id(iId), path(std::move(kPath)) {
  m_pkImage = LoadEmoticonImage(path, false, 0);
  if (m_pkImage == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) m_pkImage\n", "QdEmoticonFont::stEmoticonData::stEmoticonData", __LINE__);
    return;
  }
  if (!m_pkImage->IsValid() || m_pkImage->GetNumFrames() <= 0) {
    m_pkImage.reset();
    return;
  }
  frameCount = m_pkImage->GetNumFrames();
  frameCaches.resize(static_cast<size_t>(frameCount));
  if (frameCount > 1) {
    m_pkImage = LoadEmoticonImage(path, true, frameCount - 1);
    // If the second load fails, frameCount stays above 1 with no picture, so users of an entry
    // must test m_pkImage and not the count.
    if (m_pkImage != nullptr && !m_pkImage->IsValid()) m_pkImage.reset();
  }
}

QdEmoticonFont::stEmoticonData::~stEmoticonData() = default;

QdEmoticonFont::QdEmoticonFont(const std::wstring& kFontName, const std::string& kDocument) : CXUI_Font(kFontName) {
  ParseXML(kDocument);
}

QdEmoticonFont::~QdEmoticonFont() = default;

bool QdEmoticonFont::ParseXML(const std::string& kDocument) {
  // The old entries and height go before the document is opened, so a failed load leaves an empty
  // font of the default height.
  m_kEmoticons.clear();
  m_iFontHeight = DEFAULT_HEIGHT;
  TiXmlDocument kXml;
  if (!QdXmlLoader::LoadFile(kXml, UNI(kDocument))) {
    QdError("QdEmoticonFont::ParseXML", "Parse Failed [%s]", kDocument.c_str());
    return false;
  }
  const TiXmlElement* pkRoot = kXml.RootElement();
  if (pkRoot == nullptr) return false;
  for (const TiXmlAttribute* pkAttr = pkRoot->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "FONT_HEIGHT") == 0) {
      m_iFontHeight = std::atoi(pkAttr->Value());
    } else {
      QdXmlError("QdEmoticonFont::ParseXML", pkRoot, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
    }
  }
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild != nullptr;
       pkChild = pkChild->NextSiblingElement()) {
    if (std::strcmp(pkChild->Value(), "EMOTICON") != 0) continue;
    int32_t iId = 0;
    std::string kPath;
    for (const TiXmlAttribute* pkAttr = pkChild->FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
      if (std::strcmp(pkAttr->Name(), "ID") == 0) {
        iId = std::atoi(pkAttr->Value());
      } else if (std::strcmp(pkAttr->Name(), "PATH") == 0) {
        kPath = pkAttr->Value();
      } else {
        QdXmlError("QdEmoticonFont::ParseXML", pkChild, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
      }
    }
    if (kPath.size() > MAX_PATH_CHARS) {
      QdXmlError("QdEmoticonFont::ParseXML", pkChild, "XmlParse: PATH longer than %zu characters", MAX_PATH_CHARS);
      continue;
    }
    // The first element with an id wins. Testing before the entry is built avoids loading a
    // picture that would be thrown away.
    if (m_kEmoticons.count(iId) == 0) m_kEmoticons.emplace(iId, std::make_unique<stEmoticonData>(iId, kPath));
  }
  return true;
}

const QdEmoticonFont::stEmoticonData* QdEmoticonFont::Find(wchar_t ch) const {
  // The lookup uses 16 bits, so only ids from 0 to 65535 can be reached by a character.
  auto it = m_kEmoticons.find(static_cast<uint16_t>(ch));
  return it != m_kEmoticons.end() && it->second->m_pkImage != nullptr ? it->second.get() : nullptr;
}

int32_t QdEmoticonFont::CharWidth(wchar_t ch) {
  const stEmoticonData* pkData = Find(ch);
  return pkData != nullptr ? static_cast<int32_t>(pkData->m_pkImage->GetWidth()) : 0;
}

int32_t QdEmoticonFont::CharHeight(wchar_t ch) {
  const stEmoticonData* pkData = Find(ch);
  return pkData != nullptr ? static_cast<int32_t>(pkData->m_pkImage->GetHeight()) : 0;
}

// The result is never below the line height, which is also the answer for an empty text.
int32_t QdEmoticonFont::TextHeight(const std::wstring& text) {
  int32_t iHeight = LineHeight();
  for (wchar_t ch : text) iHeight = std::max(iHeight, CharHeight(ch));
  return iHeight;
}

bool QdEmoticonFont::IsAnimatedGlyph(wchar_t ch) {
  const stEmoticonData* pkData = Find(ch);
  return pkData != nullptr && pkData->frameCount > 1;
}

// Takes the time modulo the length of one cycle and subtracts frame durations until nothing is
// left. Delays 10 and 0 last 120 and 108 ms, a cycle of 228; time 380 leaves 152, then 32 after
// frame 0, so frame 1 shows. The exact end of a duration still belongs to its frame.
int32_t QdEmoticonFont::FrameAt(const CxImage& kImage, int32_t frameCount, uint32_t now) {
  if (frameCount <= 1) return 0;
  std::vector<uint32_t> kDurations;
  uint32_t total = 0;
  for (int32_t i = 0; i < frameCount; ++i) {
    const CxImage* pkFrame = kImage.GetFrame(i);
    const uint32_t delay = pkFrame != nullptr ? pkFrame->GetFrameDelay() : 0;
    kDurations.push_back(delay == 0 ? kZeroDelayMs : delay * kFrameUnitMs);
    total += kDurations.back();
  }
  int64_t t = now % std::max<uint32_t>(total, 1);
  int32_t frame = 0;
  for (; frame < frameCount; ++frame) {
    t -= kDurations[static_cast<size_t>(frame)];
    if (t <= 0) break;
  }
  return std::clamp(frame, 0, frameCount - 1);
}

// The entry owns the returned cache. Calling again for the same index frees the earlier one, so an
// old pointer to it must not be kept.
QdEmoticonFont::stImageCache* QdEmoticonFont::CacheImage(stEmoticonData& kData, int32_t index, const CxImage& kFrame) {
  if (index < 0 || index >= kData.frameCount) return nullptr;
  auto pkCache = std::make_unique<stImageCache>();
  pkCache->width = static_cast<int32_t>(kFrame.GetWidth());
  pkCache->height = static_cast<int32_t>(kFrame.GetHeight());
  pkCache->m_sColorBuffer.assign(static_cast<size_t>(pkCache->width) * static_cast<size_t>(pkCache->height), 0);
  for (int32_t i = 0; i < pkCache->height; ++i) {
    for (int32_t j = 0; j < pkCache->width; ++j) {
      // CxImage counts rows from the bottom, while the buffer starts with the top row, so the row
      // is flipped.
      const int32_t y = pkCache->height - 1 - i;
      const bool bTransparent = kFrame.IsTransparent() && kFrame.GetPixelIndex(j, y) == kFrame.GetTransIndex();
      pkCache->m_sColorBuffer[static_cast<size_t>(i) * static_cast<size_t>(pkCache->width) + static_cast<size_t>(j)] =
          ToA4R4G4B4(kFrame.GetPixelColor(j, y), bTransparent);
    }
  }
  kData.frameCaches[static_cast<size_t>(index)] = std::move(pkCache);
  return kData.frameCaches[static_cast<size_t>(index)].get();
}

// Returns the frame's width even when nothing is written, so a call with a null buffer can be used
// for measuring. The colour argument has no effect, since the pixels carry their own colours.
int32_t QdEmoticonFont::DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch, wchar_t ch,
                                 uint16_t) {
  auto it = m_kEmoticons.find(static_cast<uint16_t>(ch));
  if (it == m_kEmoticons.end() || it->second->m_pkImage == nullptr) return 0;
  stEmoticonData& kData = *it->second;
  const int32_t frame = FrameAt(*kData.m_pkImage, kData.frameCount, Kt::TimeGetTime());
  stImageCache* pkCache = kData.frameCaches[static_cast<size_t>(frame)].get();
  if (pkCache == nullptr) {
    const CxImage* pkFrame = kData.m_pkImage->GetFrame(frame);
    // When the picture has no separate object for this frame, the picture itself supplies the
    // pixels.
    pkCache = CacheImage(kData, frame, pkFrame != nullptr ? *pkFrame : *kData.m_pkImage);
  }
  if (pkCache == nullptr || pkCache->m_sColorBuffer.empty()) return 0;
  if (buffer == nullptr || pitch <= 0) return pkCache->width;
  // Aligns a low picture with the bottom of the line: height 15 in a line of 19 starts 4 rows
  // down. A taller picture starts at y and reaches below the line.
  const int32_t yoff = std::max(m_iFontHeight - pkCache->height, 0);
  // Both bufferLen and pitch count 16-bit pixels, and a partial last row is left out: 1000 pixels
  // at pitch 300 give 3 rows.
  const int64_t rows = static_cast<int64_t>(bufferLen) / pitch;
  // Only the columns inside the target's row are written.
  const int32_t first = std::max(0, -x);
  // With width 16 and pitch 100, x of -3 copies columns 3 to 15, and x of 90 copies columns 0 to
  // 9. When the picture lies wholly outside the row, first is not below last and the loop is
  // skipped.
  const int32_t last = std::min(pkCache->width, pitch - x);
  for (int32_t r = 0; r < pkCache->height && first < last; ++r) {
    const int64_t row = static_cast<int64_t>(y) + yoff + r;
    if (row < 0 || row >= rows) continue;
    std::memcpy(buffer + row * pitch + x + first,
                &pkCache->m_sColorBuffer[static_cast<size_t>(r) * static_cast<size_t>(pkCache->width) +
                                         static_cast<size_t>(first)],
                static_cast<size_t>(last - first) * sizeof(uint16_t));
  }
  return pkCache->width;
}
