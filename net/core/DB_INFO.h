#pragma once
// Which database a database worker opens: its id in the core's database
// registry (at least 1; 0 is the eraser) and four texts of at most 29
// UTF-16 units each.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

namespace Tesk {

class DB_INFO {
 public:
  static constexpr size_t kFieldUnits = 30;  // terminator included
  // Size of the block in a registration stream.
  static constexpr size_t kBlockSize = 248;

  DB_INFO() = default;
  DB_INFO(const DB_INFO&) = default;
  DB_INFO& operator=(const DB_INFO&) = default;
  virtual ~DB_INFO() = default;

  // Note the order: the catalog comes before the data source. Longer texts
  // are cut to 29 units.
  void Set(int32_t id, const std::wstring& catalog, const std::wstring& dataSource, const std::wstring& userId,
           const std::wstring& password);

  std::wstring GetDataSource() const;
  std::wstring GetCatalog() const;
  std::wstring GetUserId() const;
  std::wstring GetPassword() const;
  // "[Source = ... Catalog = ... ID = ...]": never the password.
  std::wstring Text() const;

  // 4 bytes of no meaning, the id as u32, then the four fields of 30 units.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  int32_t DBId = 0;
  char16_t DataSource[kFieldUnits] = {};
  char16_t Catalog[kFieldUnits] = {};
  char16_t UserId[kFieldUnits] = {};
  char16_t Password[kFieldUnits] = {};
};

}  // namespace Tesk
