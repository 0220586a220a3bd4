/*
 * Decodes a PNG file through libpng's simplified interface: the first call reads the header, which
 * gives the size for the pixel buffer that the second call fills.
 */
#include "testing/PngImage.h"

#include <png.h>

#include <cstring>

namespace vtest {

bool ReadPng(const std::string& path, PngImage& image, std::string& error) {
  png_image decoder;
  std::memset(&decoder, 0, sizeof(decoder));
  decoder.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&decoder, path.c_str())) {
    error = decoder.message;
    return false;
  }
  // Bytes blue, green, red, alpha: little-endian words 0xAARRGGBB.
  decoder.format = PNG_FORMAT_BGRA;
  image.uiWidth = decoder.width;
  image.uiHeight = decoder.height;
  image.kPixels.assign(static_cast<size_t>(decoder.width) * decoder.height, 0);
  // A row stride of 0 means rows packed without gaps, as PngImage::At expects. On failure here the
  // image already has its new size.
  if (!png_image_finish_read(&decoder, nullptr, image.kPixels.data(), 0, nullptr)) {
    error = decoder.message;
    png_image_free(&decoder);
    return false;
  }
  return true;
}

}  // namespace vtest
