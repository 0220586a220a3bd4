/*
 * Draws a texture in memory from a text description and encodes it as a DDS or TGA image.
 * BuildDemoTexture checks the target's extension and the size line, then passes the remaining
 * lines in order to DrawCommand, all painting on one TexturePixels, so later commands lie over
 * earlier ones. A failing command gives its reason back through why, and BuildDemoTexture files it
 * with the line number. The image is encoded after the last command, and just when none failed.
 */
#include "tools/demodata/DemoTexture.h"

#include <array>
#include <cstring>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoFreeArt.h"
#include "tools/demodata/DemoModelScene.h"
#include "tools/demodata/DemoGlyphs.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr int64_t kMaxTextureSide = 4096;

// Pixel (x, y) lies at y * width + x. Neither Paint nor Cover clips, so the caller must have
// checked that the box lies inside the image.
struct TexturePixels {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<std::array<uint8_t, 4>> rgba;  // top row first

  // Overwrites all four parts, alpha included; nothing is blended. A width or height of 0 paints
  // nothing.
  void Paint(int32_t x, int32_t y, int32_t w, int32_t h, const std::array<uint8_t, 4>& colour) {
    for (int32_t row = y; row < y + h; ++row) {
      for (int32_t column = x; column < x + w; ++column) rgba[static_cast<size_t>(row) * width + column] = colour;
    }
  }

  // The colour laid over the box, each pixel by its coverage times the
  // colour's alpha.
  void Cover(int32_t x, int32_t y, int32_t w, const std::vector<uint8_t>& coverage,
             const std::array<uint8_t, 4>& colour) {
    // The coverage holds rows of w values, so entry 25 of a box 10 wide is row 2, column 5. w must
    // not be 0.
    for (size_t i = 0; i < coverage.size(); ++i) {
      const int32_t row = y + static_cast<int32_t>(i) / w, column = x + static_cast<int32_t>(i) % w;
      std::array<uint8_t, 4>& pixel = rgba[static_cast<size_t>(row) * width + column];
      // Half coverage of an opaque colour, 128 * 255 / 255, gives a = 128: white over black
      // becomes (255 * 128 + 127) / 255 = 128. The 127 rounds to nearest.
      const uint32_t a = coverage[i] * colour[3] / 255u;
      for (size_t part = 0; part < 3; ++part)
        pixel[part] = static_cast<uint8_t>((colour[part] * a + pixel[part] * (255u - a) + 127u) / 255u);
      // Alpha adds up instead of being replaced, so an opaque pixel stays opaque: 128 + (255 * 127
      // + 127) / 255 = 255.
      pixel[3] = static_cast<uint8_t>(a + (pixel[3] * (255u - a) + 127u) / 255u);
    }
  }
};

// Reads numbers from the words after the command; false at the first bad one.
bool ReadNumbers(const DemoLine& line, size_t first, int64_t low, int64_t high, std::vector<int64_t>& out) {
  for (size_t i = first; i < line.words.size(); ++i) {
    int64_t value = 0;
    if (!ParseDemoInteger(line.words[i], low, high, value)) return false;
    out.push_back(value);
  }
  return true;
}

// Applies one drawing command; false with the reason.
// "tile FILE": the package's PNG repeated over the whole texture from its
// top left corner.
bool TileCommand(const DemoLine& line, const std::string& packageFolder, TexturePixels& pixels, std::string& why) {
  // The usage text is the default reason; a more exact one replaces it below. It stays set on
  // success too, so why means something after a false result only.
  why = "a tile is \"tile FILE\", a PNG of the free art";
  std::string path;
  DemoFaults missing;
  if (line.words.size() != 2 || !FreeArtFile("", line.number, packageFolder, line.words[1].text, path, missing)) {
    // Keeps what follows the fault's first blank, as BuildDemoTexture files the reason again under
    // the real file name. Without a blank, npos + 1 wraps to 0 and the whole text is kept.
    if (!missing.Empty()) why = missing.All().front().substr(missing.All().front().find(' ') + 1);
    return false;
  }
  NiPointer<NiPixelData> tile = ReadDemoPng(path, NiColor(1.0f, 1.0f, 1.0f), why);
  if (tile == nullptr) return false;
  const uint32_t width = tile->GetWidth(), height = tile->GetHeight();
  for (int32_t row = 0; row < pixels.height; ++row) {
    for (int32_t column = 0; column < pixels.width; ++column) {
      // The remainder repeats the tile: with a tile 16 wide, column 20 reads texel column 4.
      // Texels are four bytes with blue first, hence the swap of 2 and 0 below.
      const uint8_t* texel = tile->GetPixels() + 4 * ((row % height) * width + column % width);
      pixels.rgba[static_cast<size_t>(row) * pixels.width + column] = {texel[2], texel[1], texel[0], texel[3]};
    }
  }
  return true;
}

bool DrawCommand(const DemoLine& line, const std::string& packageFolder, TexturePixels& pixels, std::string& why) {
  const std::string& command = line.words[0].text;
  if (command == "tile") return TileCommand(line, packageFolder, pixels, why);
  std::vector<int64_t> values;
  const bool text = command == "text";
  // Counts the numbers after the command: a colour is 4, a box 4 and a frame's thickness 1. 0
  // marks an unknown command.
  const size_t expected = command == "fill" ? 4 : command == "rect" || text ? 8 : command == "frame" ? 9 : 0;
  if (expected == 0) {
    why = "unknown command " + command + " (fill, rect, frame, text, tile)";
    return false;
  }
  // The text is dropped from a copy, because ReadNumbers reads up to the last word and would
  // refuse it; the original line still holds it for Render.
  DemoLine numbers = line;
  if (text && numbers.words.size() == expected + 2) numbers.words.pop_back();
  if (line.words.size() != expected + 1 + (text ? 1 : 0) || !ReadNumbers(numbers, 1, 0, kMaxTextureSide, values)) {
    why = command + " takes " + std::to_string(expected) + " whole numbers" + (text ? " and a text" : "");
    return false;
  }
  // The colour is the last four numbers in each form, so it starts at 0 for fill, 4 for rect and
  // text, 5 for frame.
  const size_t at = expected - 4;
  std::array<uint8_t, 4> colour{};
  for (size_t i = 0; i < 4; ++i) {
    if (values[at + i] > 255) {
      why = "a colour part is 0 to 255";
      return false;
    }
    colour[i] = static_cast<uint8_t>(values[at + i]);
  }
  if (command == "fill") {
    pixels.Paint(0, 0, pixels.width, pixels.height, colour);
    return true;
  }
  const auto x = static_cast<int32_t>(values[0]), y = static_cast<int32_t>(values[1]);
  const auto w = static_cast<int32_t>(values[2]), h = static_cast<int32_t>(values[3]);
  // Each number is at most 4096, so these sums cannot overflow. This check is what Paint and Cover
  // rely on.
  if (x + w > pixels.width || y + h > pixels.height) {
    why = "the rectangle leaves the image";
    return false;
  }
  if (command == "rect") {
    pixels.Paint(x, y, w, h, colour);
    return true;
  }
  if (text) {
    std::vector<uint8_t> coverage;
    // An empty box is refused before Render is called, so why is still empty then and gets its
    // text below.
    if (w == 0 || h == 0 || !DemoGlyphs::Render(line.words.back().text, w, h, coverage, why)) {
      if (why.empty()) why = "a text needs a box";
      return false;
    }
    pixels.Cover(x, y, w, coverage, colour);
    return true;
  }
  const auto t = static_cast<int32_t>(values[4]);
  if (t <= 0 || 2 * t > w || 2 * t > h) {
    why = "the frame is thicker than half its rectangle";
    return false;
  }
  // The four bars share their corners, which does no harm since Paint overwrites.
  pixels.Paint(x, y, w, t, colour);
  pixels.Paint(x, y + h - t, w, t, colour);
  pixels.Paint(x, y, t, h, colour);
  pixels.Paint(x + w - t, y, t, h, colour);
  return true;
}

// Writes the low byte first by shifting, so the result does not depend on the host's byte order.
void PutLittle32(Bytes& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBgra(Bytes& out, const TexturePixels& pixels) {
  for (const auto& pixel : pixels.rgba) out.insert(out.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
}

// The parts add up to the 4-byte magic and a 124-byte header: 32 + 44 + 36 + 16 = 128 bytes before
// the pixels.
Bytes DdsImage(const TexturePixels& pixels) {
  Bytes out;
  for (uint32_t value : {0x20534444u, 124u, 0x100Fu, uint32_t(pixels.height), uint32_t(pixels.width),
                         uint32_t(pixels.width) * 4, 0u, 0u}) {
    PutLittle32(out, value);  // magic, size, flags, height, width, pitch, depth, levels
  }
  out.insert(out.end(), 44, 0);
  // Read as a little-endian number, a pixel's bytes blue, green, red, alpha match these masks;
  // they and PutBgra must change together.
  for (uint32_t value : {32u, 0x41u, 0u, 32u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, 0x1000u}) {
    PutLittle32(out, value);  // pixel format: size, RGB + alpha, no code, 32 bits, masks; caps: texture
  }
  out.insert(out.end(), 16, 0);
  PutBgra(out, pixels);
  return out;
}

Bytes TgaImage(const TexturePixels& pixels) {
  Bytes out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // true colour, no colour map, origin 0
  // Sizes are 16-bit, low byte first: a width of 300 is written as 44, 1. The side limit of 4096
  // fits.
  out.insert(out.end(), {uint8_t(pixels.width), uint8_t(pixels.width >> 8), uint8_t(pixels.height),
                         uint8_t(pixels.height >> 8), 32, 0x28});  // 32 bits, 8 alpha bits, top row first
  PutBgra(out, pixels);
  return out;
}

}  // namespace

bool BuildDemoTexture(const std::string& file, const std::string& target, const std::string& text,
                      const std::string& packageFolder, Bytes& image, DemoFaults& faults) {
  const bool dds = HasSuffix(target, ".dds");
  if (!dds && !HasSuffix(target, ".tga")) {
    faults.Add(file, 0, "a texture is made as .dds or .tga, not " + target);
    return false;
  }
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  std::vector<int64_t> size;
  // The lower limit of 1 keeps empty images out. Lines without words are not in the list, so
  // comments may stand before the size.
  if (lines.empty() || lines[0].words[0].text != "size" || lines[0].words.size() != 3 ||
      !ReadNumbers(lines[0], 1, 1, kMaxTextureSide, size)) {
    faults.Add(file, lines.empty() ? 0 : lines[0].number, "a texture starts with \"size WIDTH HEIGHT\" (1 to 4096)");
    return false;
  }
  TexturePixels pixels;
  pixels.width = static_cast<int32_t>(size[0]);
  pixels.height = static_cast<int32_t>(size[1]);
  pixels.rgba.assign(static_cast<size_t>(pixels.width) * pixels.height, {0, 0, 0, 0});
  bool drawn = true;
  // Goes on after a bad command, so one run lists the faults of all drawing lines.
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string why;
    if (!DrawCommand(lines[i], packageFolder, pixels, why)) {
      faults.Add(file, lines[i].number, why);
      drawn = false;
    }
  }
  if (!drawn) return false;
  image = dds ? DdsImage(pixels) : TgaImage(pixels);
  return true;
}

}  // namespace demodata
