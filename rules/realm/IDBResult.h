#pragma once
// The servers' database results and queries as the game rules see them: the
// server framework hands its workers' results in through this seam and takes
// query parameters out of it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Kt {
class GUID;
}

// The values of one result, row after row.
class IDBResult {
 public:
  // Result codes of a query.
  static constexpr int32_t kRows = 1;
  static constexpr int32_t kNoRows = 2;

  virtual ~IDBResult() = default;
  virtual int32_t ResultCode() const = 0;
  // Values not yet taken.
  virtual size_t Remaining() const = 0;
  // Takes the next value into a destination of exactly its size; a value of
  // another size zero-fills the destination and gives false.
  virtual bool Pop(void* destination, size_t size) = 0;
  // Takes the next value as text; false, text empty, when it is none.
  virtual bool Pop(std::wstring& text) = 0;
};

// The parameters of a query being built.
class IDBQuery {
 public:
  virtual ~IDBQuery() = default;
  // One parameter made of raw bytes (the query shows them in hexadecimal).
  virtual void PushParam(const void* bytes, size_t size) = 0;
  // One parameter given as query text (Kt::SqlNumber and the like).
  virtual void PushParam(const std::wstring& text) = 0;
  // A GUID the query concerns.
  virtual void AddGuid(const Kt::GUID& guid) = 0;
};
