/*
 * Builds in memory the Win32 dialog template that RunDeviceDialog hands to
 * DialogBoxIndirectParamW. A table lists the controls, and TemplateBytes writes the header and
 * then each row as 16-bit words in the order Windows expects. The result is filled up with zeros
 * to a fixed size.
 */
#include "client/app/DeviceSelection.h"

#include <string>

namespace {

// The resize at the end would also cut longer data, so check this size when adding rows or longer
// texts.
constexpr size_t kDialogTemplateSize = 1800;
constexpr uint32_t kChildVisible = 0x50000000;
constexpr uint32_t kDropDownList = 0x00000003 | 0x00200000 | 0x00010000;
constexpr uint32_t kAutoCheckBox = 0x00000003 | 0x00010000;
constexpr uint32_t kPushButton = 0x00010000;

struct DialogItemRow {
  const char16_t* pcClass;
  uint32_t uiStyle;
  // Position and size are in dialog units, which scale with the dialog's font, not in pixels.
  int16_t x, y, cx, cy;
  int16_t iId;
  const char16_t* pcText;
};

// The ids must match those DeviceDialogProc handles, with 1 for OK and 2 for CANCEL. Labels share
// -1 because they are not addressed. The row order is also the order in which Tab moves through
// the controls.
constexpr DialogItemRow kDeviceDialogItems[] = {
    {u"STATIC", 0, 5, 5, 41, 13, -1, u"Locale:"},
    {u"COMBOBOX", kDropDownList, 55, 5, 133, 45, 1008, u""},
    {u"STATIC", 0, 5, 20, 41, 28, -1, u"Mode:"},
    {u"COMBOBOX", kDropDownList, 55, 20, 133, 45, 1001, u""},
    {u"STATIC", 0, 5, 35, 41, 13, -1, u"Resolution:"},
    {u"COMBOBOX", kDropDownList, 55, 35, 133, 45, 1002, u""},
    {u"STATIC", 0, 5, 50, 41, 13, -1, u"Adapter:"},
    {u"COMBOBOX", kDropDownList, 55, 50, 133, 45, 1000, u""},
    {u"STATIC", 0, 5, 65, 41, 13, -1, u"multi sample:"},
    {u"COMBOBOX", kDropDownList, 55, 65, 133, 45, 1004, u""},
    {u"BUTTON", kAutoCheckBox, 40, 80, 150, 14, 1003, u"Enable 24/32 bit z-buffer"},
    {u"BUTTON", kAutoCheckBox, 40, 90, 150, 14, 1005, u"bloom"},
    {u"BUTTON", kAutoCheckBox, 40, 100, 150, 14, 1006, u"Pack Data On/Off"},
    {u"BUTTON", kAutoCheckBox, 40, 110, 150, 14, 1007, u"Sound On/Off"},
    {u"BUTTON", kAutoCheckBox, 40, 120, 150, 14, 1009, u"Debug Info On/Off"},
    {u"BUTTON", kPushButton, 123, 135, 51, 14, 2, u"CANCEL"},
    {u"BUTTON", kPushButton, 40, 135, 51, 14, 1, u"OK"},
};

class TemplateBytes {
 public:
  void U16(uint16_t uiValue) {
    m_kBytes.push_back(static_cast<uint8_t>(uiValue & 0xFF));
    m_kBytes.push_back(static_cast<uint8_t>(uiValue >> 8));
  }
  // Low half first, and U16 writes its low byte first: 0x00010002 becomes 02 00 01 00.
  void U32(uint32_t uiValue) {
    U16(static_cast<uint16_t>(uiValue & 0xFFFF));
    U16(static_cast<uint16_t>(uiValue >> 16));
  }
  // An empty text still writes its closing zero word, which the reader of the template needs to
  // find the next field.
  void Text(const char16_t* pcText) {
    for (const char16_t* pc = pcText; *pc; ++pc) U16(static_cast<uint16_t>(*pc));
    U16(0);
  }
  void AlignTo4() {
    while (m_kBytes.size() % 4 != 0) m_kBytes.push_back(0);
  }
  std::vector<uint8_t>& Bytes() { return m_kBytes; }

 private:
  std::vector<uint8_t> m_kBytes;
};

}  // namespace

std::vector<uint8_t> BuildDeviceDialogTemplate() {
  TemplateBytes kOut;
  kOut.U32(0x90C80BC4);
  kOut.U32(0);
  // Taken from the table, so a new row is counted without a change here.
  kOut.U16(static_cast<uint16_t>(sizeof kDeviceDialogItems / sizeof kDeviceDialogItems[0]));
  kOut.U16(0);
  kOut.U16(0);
  kOut.U16(200);
  kOut.U16(160);
  // Two zero words: no menu and the standard dialog class. The title, font size and font name
  // follow.
  kOut.U16(0);
  kOut.U16(0);
  kOut.Text(u"Select Desired DirectX9 Device");
  kOut.U16(8);
  kOut.Text(u"Arial");
  for (const DialogItemRow& kItem : kDeviceDialogItems) {
    // Windows expects each item to start on a 4-byte boundary, and the texts before it can end off
    // one.
    kOut.AlignTo4();
    kOut.U32(kChildVisible | kItem.uiStyle);
    kOut.U32(0);
    kOut.U16(static_cast<uint16_t>(kItem.x));
    kOut.U16(static_cast<uint16_t>(kItem.y));
    kOut.U16(static_cast<uint16_t>(kItem.cx));
    kOut.U16(static_cast<uint16_t>(kItem.cy));
    kOut.U16(static_cast<uint16_t>(kItem.iId));
    kOut.Text(kItem.pcClass);
    kOut.Text(kItem.pcText);
    // No creation data follows the item.
    kOut.U16(0);
  }
  std::vector<uint8_t>& kBytes = kOut.Bytes();
  kBytes.resize(kDialogTemplateSize, 0);
  // kBytes is a reference into the local kOut, so the caller gets a copy made before kOut goes
  // away.
  return kBytes;
}
