// Custom data: the bytes a window carries for later events. Values are
// stored as their little-endian bytes, a text as UTF-16 code units and a
// packet as all its bytes; a typed read needs exactly its type's size.
#include "client/uiscript/lwUIWnd.h"

#include <cstring>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

void StoreLittleEndian(XUI::CXUI_Wnd* window, uint32_t value, size_t size) {
  uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                      static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  window->SetCustomData(bytes, size);
}

// The block read as an unsigned little-endian number of the size; false
// when the block has another size.
bool LoadLittleEndian(const XUI::CXUI_Wnd* window, size_t size, uint32_t& value) {
  uint8_t bytes[4] = {};
  if (window == nullptr || !window->CopyCustomDataTo(bytes, size)) return false;
  value = 0;
  for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return true;
}

}  // namespace

void lwUIWnd::SetCustomDataAsBYTE(int32_t value) {
  if (window_ != nullptr) StoreLittleEndian(window_, static_cast<uint32_t>(value), 1);
}

void lwUIWnd::SetCustomDataAsShort(int32_t value) {
  if (window_ != nullptr) StoreLittleEndian(window_, static_cast<uint32_t>(value), 2);
}

void lwUIWnd::SetCustomDataAsInt(int32_t value) {
  if (window_ != nullptr) StoreLittleEndian(window_, static_cast<uint32_t>(value), 4);
}

void lwUIWnd::SetCustomDataAsSize_t(uint32_t value) {
  if (window_ != nullptr) StoreLittleEndian(window_, value, 4);
}

void lwUIWnd::SetCustomDataAsFloat(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  if (window_ != nullptr) StoreLittleEndian(window_, bits, 4);
}

void lwUIWnd::SetCustomDataAsBool(bool value) {
  if (window_ != nullptr) StoreLittleEndian(window_, value ? 1 : 0, 1);
}

void lwUIWnd::SetCustomDataAsGuid(lwGUID guid) {
  if (window_ == nullptr) {
    LogNoSelf("SetCustomDataAsGuid");
    return;
  }
  window_->SetCustomData(&guid.GetGUID(), sizeof(Kt::GUID));
}

void lwUIWnd::SetCustomDataAsStr(const char* text) {
  if (window_ != nullptr && text != nullptr) window_->SetCustomDataAsStr(UNI(text));
}

void lwUIWnd::SetCustomDataAsPacket(lwPacket packet) {
  if (window_ != nullptr && packet.GetPacket() != nullptr && !packet.GetPacket()->IsEmpty()) {
    window_->SetCustomDataAsPacket(*packet.GetPacket());
  }
}

int32_t lwUIWnd::GetCustomDataAsBYTE() const {
  uint32_t value = 0;
  return LoadLittleEndian(window_, 1, value) ? static_cast<int32_t>(value) : 0;
}

int32_t lwUIWnd::GetCustomDataAsShort() const {
  uint32_t value = 0;
  return LoadLittleEndian(window_, 2, value) ? static_cast<int16_t>(value) : 0;
}

int32_t lwUIWnd::GetCustomDataAsInt() const {
  uint32_t value = 0;
  return LoadLittleEndian(window_, 4, value) ? static_cast<int32_t>(value) : 0;
}

uint32_t lwUIWnd::GetCustomDataAsSize_t() const {
  uint32_t value = 0;
  return LoadLittleEndian(window_, 4, value) ? value : 0;
}

float lwUIWnd::GetCustomDataAsFloat() const {
  uint32_t bits = 0;
  if (!LoadLittleEndian(window_, 4, bits)) return 0.0f;
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool lwUIWnd::GetCustomDataAsBool() const {
  uint32_t value = 0;
  return LoadLittleEndian(window_, 1, value) && value != 0;
}

lwGUID lwUIWnd::GetCustomDataAsGuid() const {
  if (window_ == nullptr) {
    LogNoSelf("GetCustomDataAsGuid");
    return lwGUID();
  }
  Kt::GUID guid;
  if (!window_->CopyCustomDataTo(&guid, sizeof guid)) return lwGUID();
  return lwGUID(guid);
}

lwWString lwUIWnd::GetCustomDataAsStr() const {
  std::wstring text;
  if (window_ != nullptr) window_->GetCustomDataAsStr(text);
  return lwWString(text);
}

lwPacket lwUIWnd::GetCustomDataAsPacket() const {
  if (window_ == nullptr || window_->GetCustomDataSize() == 0) return lwPacket();
  auto* stream = new Kt::Stream;
  window_->GetCustomDataAsPacket(*stream);
  return lwPacket(stream, true);
}

int32_t lwUIWnd::GetCustomDataSize() const {
  return window_ != nullptr ? static_cast<int32_t>(window_->GetCustomDataSize()) : 0;
}

void lwUIWnd::ClearCustomData() {
  if (window_ != nullptr) window_->ClearCustomData();
}

void lwUIWnd::CopyCustomData(lwUIWnd target) const {
  if (window_ == nullptr || target.window_ == nullptr) return;
  std::vector<uint8_t> bytes;
  window_->GetCustomDataVector(bytes);
  target.window_->SetCustomDataVector(bytes);
}

void lwUIWnd::SetCustomDataAsSItem(const QdBase_Item& item) {
  if (window_ == nullptr) return;
  Kt::Stream stream;
  item.WriteToPacket(stream);
  window_->SetCustomDataVector(stream.Data());
}

bool lwUIWnd::GetCustomDataAsSItem(QdBase_Item& item) const {
  if (window_ == nullptr) {
    LogNoSelf("GetCustomDataAsSItem");
    return false;
  }
  if (window_->GetCustomDataSize() == 0) return false;
  Kt::Stream stream;
  window_->GetCustomDataAsPacket(stream);
  return item.ReadFromPacket(stream);
}
