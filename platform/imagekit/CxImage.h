#pragma once
// The image kit's picture: a GIF decoded over giflib into palette indices,
// with its palette, transparent index and frame delay. One frame is decoded
// at a time (the selected one); told to keep all frames, the picture also
// holds every frame as a picture of its own. Rows are read bottom-up, as
// the kit's callers expect.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr uint32_t CXIMAGE_FORMAT_GIF = 2;

struct RGBQUAD {
  uint8_t rgbBlue = 0;
  uint8_t rgbGreen = 0;
  uint8_t rgbRed = 0;
  uint8_t rgbReserved = 0;
};

class CxImage {
 public:
  // Pictures larger than this on a side are refused as undecodable.
  static constexpr int32_t MAX_SIDE = 4096;

  CxImage() = default;
  CxImage(const char* pcPath, uint32_t type);
  CxImage(const uint8_t* pData, size_t size, uint32_t type);

  bool Load(const char* pcPath, uint32_t type);
  bool Decode(const uint8_t* pData, size_t size, uint32_t type);

  bool IsValid() const { return width_ > 0 && height_ > 0; }
  int32_t GetNumFrames() const { return numFrames_; }
  void SetRetreiveAllFrames(bool on) { retrieveAll_ = on; }
  // The frame the next decoding selects.
  void SetFrame(int32_t frame) { selectedFrame_ = frame; }
  // Frame i when all frames were kept, else null.
  CxImage* GetFrame(int32_t frame) const;
  // Hundredths of a second.
  uint32_t GetFrameDelay() const { return delay_; }
  uint32_t GetWidth() const { return static_cast<uint32_t>(width_); }
  uint32_t GetHeight() const { return static_cast<uint32_t>(height_); }
  // Row 0 is the bottom row; outside the picture the colour is black.
  RGBQUAD GetPixelColor(int32_t x, int32_t y) const;
  uint8_t GetPixelIndex(int32_t x, int32_t y) const;
  bool IsTransparent() const { return transIndex_ >= 0; }
  int32_t GetTransIndex() const { return transIndex_; }

 private:
  void Reset();
  bool DecodeGif(const uint8_t* pData, size_t size);

  int32_t width_ = 0;
  int32_t height_ = 0;
  // Palette indices, top row first.
  std::vector<uint8_t> indices_;
  std::vector<RGBQUAD> palette_;
  int32_t transIndex_ = -1;
  uint32_t delay_ = 0;
  int32_t numFrames_ = 0;
  int32_t selectedFrame_ = 0;
  bool retrieveAll_ = false;
  std::vector<std::unique_ptr<CxImage>> frames_;

  friend class GifFrameReader;
};
