#pragma once
// One mapped view of a file mapping (MapViewOfFile); unmapped when it goes
// away or on Unmap (UnmapViewOfFile). A view stays usable after its mapping
// is closed or replaced, as on Windows.
#include <cstddef>
#include <cstdint>

namespace win32 {

class MappedView {
 public:
  MappedView() = default;
  ~MappedView();
  MappedView(const MappedView&) = delete;
  MappedView& operator=(const MappedView&) = delete;
  MappedView(MappedView&& other) noexcept;
  MappedView& operator=(MappedView&& other) noexcept;

  bool IsMapped() const { return m_data != nullptr; }
  // The view's bytes; writable only in a view of a read-write mapping.
  uint8_t* Data() const { return m_data; }
  size_t Size() const { return m_size; }
  void Unmap();

 private:
  friend class FileMapping;
  MappedView(uint8_t* data, size_t size) : m_data(data), m_size(size) {}

  uint8_t* m_data = nullptr;
  size_t m_size = 0;
};

}  // namespace win32
