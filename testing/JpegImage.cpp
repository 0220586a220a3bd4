/*
 * Decodes a JPEG file into packed opaque pixels, turning libjpeg's fatal errors into a false
 * return. ReadJpeg owns the file, the decoder and the row buffer, while DecodeJpeg does the work
 * that may jump out. Cleanup follows in ReadJpeg on both outcomes, and the image is changed only
 * after a full decode.
 */
#include "testing/JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace vtest {
namespace {

// libjpeg ends the program on a fault unless its handler jumps back.
struct JpegFault {
  // Must stay the first member: OnJpegFault casts libjpeg's pointer to it back to the whole
  // JpegFault.
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char text[JMSG_LENGTH_MAX] = {};
};

void OnJpegFault(j_common_ptr info) {
  auto* fault = reinterpret_cast<JpegFault*>(info->err);
  info->err->format_message(info, fault->text);
  std::longjmp(fault->back, 1);
}

// The decoded rows, RGB; false on a fault of the file.
bool DecodeJpeg(std::FILE* file, jpeg_decompress_struct& info, JpegFault& fault, std::vector<uint8_t>& rgb) {
  // Returns 0 when set and 1 when OnJpegFault jumps back. The jump runs no destructors, so the row
  // buffer belongs to the caller.
  if (setjmp(fault.back) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const size_t stride = static_cast<size_t>(info.output_width) * 3;
  rgb.assign(stride * info.output_height, 0);
  while (info.output_scanline < info.output_height) {
    // libjpeg advances output_scanline as it reads, which moves this pointer on and ends the loop.
    JSAMPROW row = rgb.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool ReadJpeg(const std::string& path, PngImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open " + path;
    return false;
  }
  jpeg_decompress_struct info;
  JpegFault fault;
  info.err = jpeg_std_error(&fault.manager);
  fault.manager.error_exit = OnJpegFault;
  std::vector<uint8_t> rgb;
  const bool decoded = DecodeJpeg(file, info, fault, rgb);
  if (decoded) {
    image.uiWidth = info.output_width;
    image.uiHeight = info.output_height;
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  if (!decoded) {
    error = fault.text;
    return false;
  }
  image.kPixels.assign(static_cast<size_t>(image.uiWidth) * image.uiHeight, 0);
  for (size_t i = 0; i < image.kPixels.size(); ++i) {
    // Red, green, blue bytes 0x12, 0x34, 0x56 become 0xFF123456.
    image.kPixels[i] = 0xFF000000u | uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  }
  return true;
}

}  // namespace vtest
