#pragma once
// A database result of hand-given values, as the server framework's workers
// would return them.
#include <cstring>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "rules/realm/IDBResult.h"

class FakeDBResult : public IDBResult {
 public:
  using Value = std::variant<std::vector<uint8_t>, std::wstring>;

  explicit FakeDBResult(int32_t code) : code_(code) {}

  template <class T>
  FakeDBResult& Add(T number) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &number, sizeof(T));
    values_.push_back(bytes);
    return *this;
  }
  FakeDBResult& AddBytes(const std::vector<uint8_t>& bytes) {
    values_.push_back(bytes);
    return *this;
  }
  FakeDBResult& AddText(const std::wstring& text) {
    values_.push_back(text);
    return *this;
  }

  int32_t ResultCode() const override { return code_; }
  size_t Remaining() const override { return values_.size(); }
  bool Pop(void* destination, size_t size) override {
    if (values_.empty()) return false;
    const Value value = values_.front();
    values_.pop_front();
    const auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
    if (bytes == nullptr || bytes->size() != size) {
      std::memset(destination, 0, size);
      return false;
    }
    std::memcpy(destination, bytes->data(), size);
    return true;
  }
  bool Pop(std::wstring& text) override {
    text.clear();
    if (values_.empty()) return false;
    const Value value = values_.front();
    values_.pop_front();
    const auto* found = std::get_if<std::wstring>(&value);
    if (found == nullptr) return false;
    text = *found;
    return true;
  }

 private:
  int32_t code_;
  std::deque<Value> values_;
};
