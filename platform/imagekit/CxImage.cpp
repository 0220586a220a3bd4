#include "platform/imagekit/CxImage.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

struct GifBytes {
  const uint8_t* data;
  size_t size;
  size_t at;
};

int ReadGifBytes(GifFileType* pkGif, GifByteType* pBuffer, int length) {
  auto* pkBytes = static_cast<GifBytes*>(pkGif->UserData);
  const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), pkBytes->size - pkBytes->at);
  std::memcpy(pBuffer, pkBytes->data + pkBytes->at, count);
  pkBytes->at += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* pkGif) const {
    int error = 0;
    DGifCloseFile(pkGif, &error);
  }
};

}  // namespace

// Renders one saved image of a slurped GIF onto the picture's canvas.
class GifFrameReader {
 public:
  static void Read(const GifFileType& kGif, int32_t frame, CxImage& kImage) {
    const SavedImage& kSaved = kGif.SavedImages[frame];
    const ColorMapObject* pkColors = kSaved.ImageDesc.ColorMap != nullptr ? kSaved.ImageDesc.ColorMap : kGif.SColorMap;
    kImage.palette_.clear();
    if (pkColors != nullptr) {
      for (int i = 0; i < pkColors->ColorCount; ++i) {
        const GifColorType& kColor = pkColors->Colors[i];
        kImage.palette_.push_back(RGBQUAD{kColor.Blue, kColor.Green, kColor.Red, 0});
      }
    }
    GraphicsControlBlock kControl{};
    kControl.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(const_cast<GifFileType*>(&kGif), frame, &kControl);
    kImage.transIndex_ = kControl.TransparentColor;
    kImage.delay_ = static_cast<uint32_t>(std::max(kControl.DelayTime, 0));
    kImage.width_ = kGif.SWidth;
    kImage.height_ = kGif.SHeight;
    const uint8_t fill = static_cast<uint8_t>(kImage.transIndex_ >= 0 ? kImage.transIndex_ : kGif.SBackGroundColor);
    kImage.indices_.assign(static_cast<size_t>(kImage.width_) * static_cast<size_t>(kImage.height_), fill);
    const GifImageDesc& kDesc = kSaved.ImageDesc;
    if (kSaved.RasterBits == nullptr) return;
    for (int row = 0; row < kDesc.Height; ++row) {
      const int y = kDesc.Top + row;
      if (y < 0 || y >= kImage.height_) continue;
      for (int col = 0; col < kDesc.Width; ++col) {
        const int x = kDesc.Left + col;
        if (x < 0 || x >= kImage.width_) continue;
        kImage.indices_[static_cast<size_t>(y) * static_cast<size_t>(kImage.width_) + static_cast<size_t>(x)] =
            kSaved.RasterBits[static_cast<size_t>(row) * static_cast<size_t>(kDesc.Width) + static_cast<size_t>(col)];
      }
    }
  }
};

CxImage::CxImage(const char* pcPath, uint32_t type) { Load(pcPath, type); }

CxImage::CxImage(const uint8_t* pData, size_t size, uint32_t type) { Decode(pData, size, type); }

void CxImage::Reset() {
  width_ = height_ = 0;
  indices_.clear();
  palette_.clear();
  transIndex_ = -1;
  delay_ = 0;
  numFrames_ = 0;
  frames_.clear();
}

bool CxImage::Load(const char* pcPath, uint32_t type) {
  std::ifstream kFile(pcPath != nullptr ? pcPath : "", std::ios::binary);
  if (!kFile) {
    Reset();
    return false;
  }
  const std::vector<uint8_t> kBytes((std::istreambuf_iterator<char>(kFile)), std::istreambuf_iterator<char>());
  return Decode(kBytes.data(), kBytes.size(), type);
}

bool CxImage::Decode(const uint8_t* pData, size_t size, uint32_t type) {
  Reset();
  if (type != CXIMAGE_FORMAT_GIF || pData == nullptr || size == 0) return false;
  return DecodeGif(pData, size);
}

bool CxImage::DecodeGif(const uint8_t* pData, size_t size) {
  GifBytes kBytes{pData, size, 0};
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> pkGif(DGifOpen(&kBytes, &ReadGifBytes, &error));
  if (pkGif == nullptr || DGifSlurp(pkGif.get()) != GIF_OK || pkGif->ImageCount <= 0) return false;
  if (pkGif->SWidth <= 0 || pkGif->SHeight <= 0 || pkGif->SWidth > MAX_SIDE || pkGif->SHeight > MAX_SIDE) return false;
  numFrames_ = pkGif->ImageCount;
  const int32_t frame = std::clamp(selectedFrame_, 0, numFrames_ - 1);
  GifFrameReader::Read(*pkGif, frame, *this);
  if (retrieveAll_) {
    for (int32_t i = 0; i < numFrames_; ++i) {
      auto pkFrame = std::make_unique<CxImage>();
      GifFrameReader::Read(*pkGif, i, *pkFrame);
      pkFrame->numFrames_ = 1;
      frames_.push_back(std::move(pkFrame));
    }
  }
  return true;
}

CxImage* CxImage::GetFrame(int32_t frame) const {
  if (frame < 0 || static_cast<size_t>(frame) >= frames_.size()) return nullptr;
  return frames_[static_cast<size_t>(frame)].get();
}

uint8_t CxImage::GetPixelIndex(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const size_t row = static_cast<size_t>(height_ - 1 - y);
  return indices_[row * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

RGBQUAD CxImage::GetPixelColor(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return RGBQUAD{};
  const uint8_t index = GetPixelIndex(x, y);
  return index < palette_.size() ? palette_[index] : RGBQUAD{};
}
