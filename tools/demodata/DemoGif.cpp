/*
 * Reads the description into a picture held in memory and then has giflib encode it. The size line
 * comes first, as each frame is allocated from it; a frame line adds a filled frame and a rect
 * line paints into the last one. Pixels are indices into one palette that grows as colours turn
 * up, so the colour map can be written only after the last line is read. Reading stops at the
 * first broken line.
 */
#include "tools/demodata/DemoGif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr int64_t kLargestGifSide = 1024;
constexpr int64_t kLongestDelay = 65535;
// An index is one byte, so 256 entries, 0 to 255, are the most it can name.
constexpr size_t kPaletteLimit = 256;
constexpr const char* kSizeFault = "a picture starts with \"size WIDTH HEIGHT\" (1 to 1024 each)";
constexpr const char* kPaletteFault = "a picture holds at most 256 colours";

using GifColour = std::array<uint8_t, 3>;

struct GifFrame {
  int delay = 0;
  // One palette index a pixel, width times height of them, row after row from the top.
  std::vector<uint8_t> indices;
};

struct GifPicture {
  int width = 0;
  int height = 0;
  std::vector<GifColour> palette;
  std::vector<GifFrame> frames;
};

// The numbers after the line's first word: exactly count of them, each from 0 to its own entry in
// highs. On false, out may be partly filled.
bool ReadNumbers(const DemoLine& line, const int64_t* highs, int64_t* out, size_t count) {
  if (line.words.size() != 1 + count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!ParseDemoInteger(line.words[1 + i], 0, highs[i], out[i])) return false;
  }
  return true;
}

// The palette index of a colour, added when new; false when the palette
// is full.
bool IndexOf(GifPicture& picture, const int64_t* rgb, uint8_t& index) {
  const GifColour colour = {uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2])};
  auto found = std::find(picture.palette.begin(), picture.palette.end(), colour);
  if (found == picture.palette.end()) {
    // The limit matters only for a new colour; one already in a full palette is still found above.
    if (picture.palette.size() == kPaletteLimit) return false;
    found = picture.palette.insert(picture.palette.end(), colour);
  }
  index = static_cast<uint8_t>(found - picture.palette.begin());
  return true;
}

bool ReadSize(const std::string& file, const DemoLine& line, GifPicture& picture, DemoFaults& faults) {
  const int64_t highs[] = {kLargestGifSide, kLargestGifSide};
  int64_t size[2] = {};
  // ReadNumbers lets 0 through, so an empty side is turned down here.
  if (line.words[0].text != "size" || !ReadNumbers(line, highs, size, 2) || size[0] == 0 || size[1] == 0) {
    faults.Add(file, line.number, kSizeFault);
    return false;
  }
  picture.width = static_cast<int>(size[0]);
  picture.height = static_cast<int>(size[1]);
  return true;
}

bool ReadFrame(const std::string& file, const DemoLine& line, GifPicture& picture, DemoFaults& faults) {
  const int64_t highs[] = {kLongestDelay, 255, 255, 255};
  int64_t values[4] = {};
  uint8_t index = 0;
  if (!ReadNumbers(line, highs, values, 4)) {
    faults.Add(file, line.number, "a frame is \"frame DELAY RED GREEN BLUE\" (hundredths to 65535, colours to 255)");
    return false;
  }
  // The colour begins after the delay, at values[1].
  if (!IndexOf(picture, values + 1, index)) {
    faults.Add(file, line.number, kPaletteFault);
    return false;
  }
  const auto pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  picture.frames.push_back({static_cast<int>(values[0]), std::vector<uint8_t>(pixels, index)});
  return true;
}

bool ReadRect(const std::string& file, const DemoLine& line, GifPicture& picture, DemoFaults& faults) {
  const int64_t highs[] = {kLargestGifSide, kLargestGifSide, kLargestGifSide, kLargestGifSide, 255, 255, 255};
  int64_t v[7] = {};
  uint8_t index = 0;
  // The edges may touch: in a picture 16 wide, x 4 with width 12 fits and width 13 does not. The
  // test on ReadNumbers comes first, so the sums use only numbers in range. A width or height of 0
  // passes and paints nothing, but its colour still enters the palette.
  if (!ReadNumbers(line, highs, v, 7) || v[0] + v[2] > picture.width || v[1] + v[3] > picture.height) {
    faults.Add(file, line.number, "a rect is \"rect X Y WIDTH HEIGHT RED GREEN BLUE\" inside the picture");
    return false;
  }
  // Must come before frames.back() below, which needs a frame.
  if (picture.frames.empty()) {
    faults.Add(file, line.number, "a rect paints into the frame above it");
    return false;
  }
  if (!IndexOf(picture, v + 4, index)) {
    faults.Add(file, line.number, kPaletteFault);
    return false;
  }
  std::vector<uint8_t>& indices = picture.frames.back().indices;
  for (int64_t y = v[1]; y < v[1] + v[3]; ++y) {
    // For "rect 4 4 8 8" in a picture 16 wide the first run starts at 4 * 16 + 4 = 68 and covers
    // the indices 68 to 75.
    std::fill_n(indices.begin() + y * picture.width + v[0], v[2], index);
  }
  return true;
}

// The write callback of giflib: UserData is the Bytes pointer given to EGifOpen, and giflib takes
// a return value other than count as a failed write.
int AppendGifBytes(GifFileType* gif, const GifByteType* data, int count) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + count);
  return count;
}

// The smallest power of two, at least 2, that holds the colours.
int PaletteSize(size_t colours) {
  // GifMakeMapObject accepts only powers of two: 1 colour gives 2, 3 give 4 and 200 give 256.
  int size = 2;
  while (static_cast<size_t>(size) < colours) size *= 2;
  return size;
}

bool WriteFrames(GifFileType* gif, const GifPicture& picture) {
  for (const GifFrame& frame : picture.frames) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = frame.delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, block));
    // A graphic control block applies to the image that follows it, so it goes out before the
    // image descriptor.
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, block) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK)
      return false;
    // EGifPutLine wants a line it may change, so each row is copied out of the const frame.
    std::vector<GifPixelType> row(static_cast<size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(frame.indices.begin() + y * picture.width, picture.width, row.begin());
      if (EGifPutLine(gif, row.data(), picture.width) != GIF_OK) return false;
    }
  }
  return true;
}

bool WriteGif(const GifPicture& picture, Bytes& out) {
  int error = 0;
  GifFileType* gif = EGifOpen(&out, &AppendGifBytes, &error);
  if (gif == nullptr) return false;
  // The version is written with the screen descriptor, so it has to be set before that.
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(PaletteSize(picture.palette.size()), nullptr);
  bool written = map != nullptr;
  for (size_t i = 0; written && i < picture.palette.size(); ++i) {
    map->Colors[i] = GifColorType{picture.palette[i][0], picture.palette[i][1], picture.palette[i][2]};
  }
  // giflib keeps its own copy of the map, so ours is freed below on success and failure alike;
  // freeing a null map does nothing.
  written = written && EGifPutScreenDesc(gif, picture.width, picture.height, map->BitsPerPixel, 0, map) == GIF_OK &&
            WriteFrames(gif, picture);
  GifFreeMapObject(map);
  // The close comes first in the test so that it runs even after a failed write; it also writes
  // the trailer, so its own result counts.
  return EGifCloseFile(gif, &error) == GIF_OK && written;
}

}  // namespace

bool BuildDemoGif(const std::string& file, const std::string& text, Bytes& gif, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  if (lines.empty()) {
    faults.Add(file, 0, kSizeFault);
    return false;
  }
  GifPicture picture;
  if (!ReadSize(file, lines[0], picture, faults)) return false;
  for (size_t i = 1; i < lines.size(); ++i) {
    const DemoLine& line = lines[i];
    bool read = false;
    if (line.words[0].text == "frame") {
      read = ReadFrame(file, line, picture, faults);
    } else if (line.words[0].text == "rect") {
      read = ReadRect(file, line, picture, faults);
    } else {
      faults.Add(file, line.number, "a line is a frame or a rect");
    }
    if (!read) return false;
  }
  if (picture.frames.empty()) {
    faults.Add(file, lines[0].number, "a picture holds at least one frame");
    return false;
  }
  // AppendGifBytes only appends, so old bytes would end up before the header.
  gif.clear();
  if (!WriteGif(picture, gif)) {
    faults.Add(file, 0, "the picture could not be written");
    return false;
  }
  return true;
}

}  // namespace demodata
