#include "platform/win32/DialogTemplate.h"

namespace win32 {
namespace {

// Reads the template's fields in order, refusing to pass its end.
class TemplateReader {
 public:
  TemplateReader(const uint8_t* bytes, size_t size) : m_pBytes(bytes), m_uiSize(size) {}

  bool U16(uint16_t& out) {
    if (m_uiAt + 2 > m_uiSize) return false;
    out = static_cast<uint16_t>(m_pBytes[m_uiAt] | (m_pBytes[m_uiAt + 1] << 8));
    m_uiAt += 2;
    return true;
  }
  bool U32(uint32_t& out) {
    uint16_t low = 0, high = 0;
    if (!U16(low) || !U16(high)) return false;
    out = low | (static_cast<uint32_t>(high) << 16);
    return true;
  }
  bool I16(int16_t& out) {
    uint16_t value = 0;
    if (!U16(value)) return false;
    out = static_cast<int16_t>(value);
    return true;
  }
  bool Text(std::u16string& out) {
    out.clear();
    for (uint16_t unit = 0;;) {
      if (!U16(unit)) return false;
      if (unit == 0) return true;
      out.push_back(static_cast<char16_t>(unit));
    }
  }
  // 0x0000: empty; 0xFFFF: an ordinal follows; else a text.
  bool Name(DialogName& out) {
    out = DialogName{};
    if (m_uiAt + 2 > m_uiSize) return false;
    const uint16_t first = static_cast<uint16_t>(m_pBytes[m_uiAt] | (m_pBytes[m_uiAt + 1] << 8));
    if (first == 0xFFFF) {
      m_uiAt += 2;
      out.isOrdinal = true;
      return U16(out.ordinal);
    }
    return Text(out.text);
  }
  bool Bytes(size_t count, std::vector<uint8_t>& out) {
    if (count > m_uiSize - m_uiAt) return false;
    out.assign(m_pBytes + m_uiAt, m_pBytes + m_uiAt + count);
    m_uiAt += count;
    return true;
  }
  void AlignTo4() { m_uiAt = (m_uiAt + 3) & ~size_t{3}; }

 private:
  const uint8_t* m_pBytes;
  size_t m_uiSize;
  size_t m_uiAt = 0;
};

bool ReadDialogItem(TemplateReader& reader, DialogItem& item) {
  reader.AlignTo4();
  uint16_t extra = 0;
  if (!reader.U32(item.style) || !reader.U32(item.exStyle) || !reader.I16(item.x) || !reader.I16(item.y) ||
      !reader.I16(item.cx) || !reader.I16(item.cy) || !reader.U16(item.id) || !reader.Name(item.className) ||
      !reader.Name(item.title) || !reader.U16(extra))
    return false;
  return reader.Bytes(extra, item.creationData);
}

}  // namespace

bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate& out) {
  out = DialogTemplate{};
  if (!bytes) return false;
  TemplateReader reader(bytes, size);
  uint16_t count = 0;
  if (!reader.U32(out.style) || !reader.U32(out.exStyle) || !reader.U16(count) || !reader.I16(out.x) ||
      !reader.I16(out.y) || !reader.I16(out.cx) || !reader.I16(out.cy) || !reader.Name(out.menu) ||
      !reader.Name(out.className) || !reader.Text(out.title))
    return false;
  if ((out.style & DS_SETFONT) && (!reader.U16(out.pointSize) || !reader.Text(out.font))) return false;
  out.items.resize(count);
  for (DialogItem& item : out.items) {
    if (!ReadDialogItem(reader, item)) return false;
  }
  return true;
}

std::wstring DialogClassName(const DialogName& name) {
  if (!name.isOrdinal) return std::wstring(name.text.begin(), name.text.end());
  switch (name.ordinal) {
    case 0x0080: return L"BUTTON";
    case 0x0081: return L"EDIT";
    case 0x0082: return L"STATIC";
    case 0x0083: return L"LISTBOX";
    case 0x0084: return L"SCROLLBAR";
    case 0x0085: return L"COMBOBOX";
    default: return std::wstring();
  }
}

}  // namespace win32
