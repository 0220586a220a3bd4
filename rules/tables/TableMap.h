#pragma once
// The container of a definition table: its rows in one array sorted by key,
// behind the interface of the std::map its readers use (the same finds,
// bounds and key order; a key is held once, and the first row of a key
// stays). Tables are filled in one pass, in key order, and then only read:
// rows lie side by side, with no allocation of their own, and a table is
// freed in one step. Unlike a map's, an insertion before the end moves the
// rows after it, and any insertion or erasure may move every row: iterators
// and references do not survive either.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <typename K, typename V, typename Compare = std::less<K>>
class TableMap {
  // The bytes of a key followed by its row's, the row's memory image.
  struct RowImage {
    const uint8_t* bytes;
  };

  // The allocator of the rows: as std::allocator, but a row made from its
  // image is copied straight into its place, with nothing made before.
  template <typename T>
  struct RowAllocator {
    using value_type = T;
    RowAllocator() = default;
    template <typename U>
    RowAllocator(const RowAllocator<U>&) {}  // NOLINT: allocators convert implicitly
    T* allocate(std::size_t count) { return std::allocator<T>().allocate(count); }
    void deallocate(T* rows, std::size_t count) { std::allocator<T>().deallocate(rows, count); }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    void construct(U* at, RowImage image) {
      static_assert(std::is_trivially_copyable_v<K> && std::is_trivially_copyable_v<V>, "a row image is plain bytes");
      auto* row = reinterpret_cast<unsigned char*>(at);
      std::memcpy(row, image.bytes, sizeof(K));
      std::memcpy(row + offsetof(U, second), image.bytes + sizeof(K), sizeof(V));
    }
    friend bool operator==(const RowAllocator&, const RowAllocator&) { return true; }
    friend bool operator!=(const RowAllocator&, const RowAllocator&) { return false; }
  };

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using key_compare = Compare;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = value_type&;
  using const_reference = const value_type&;
  using Rows = std::vector<value_type, RowAllocator<value_type>>;
  using iterator = typename Rows::iterator;
  using const_iterator = typename Rows::const_iterator;
  using reverse_iterator = typename Rows::reverse_iterator;
  using const_reverse_iterator = typename Rows::const_reverse_iterator;

  TableMap() = default;
  TableMap(std::initializer_list<value_type> rows) { insert(rows.begin(), rows.end()); }
  template <typename It>
  TableMap(It first, It last) {
    insert(first, last);
  }

  iterator begin() { return m_rows.begin(); }
  iterator end() { return m_rows.end(); }
  const_iterator begin() const { return m_rows.begin(); }
  const_iterator end() const { return m_rows.end(); }
  const_iterator cbegin() const { return m_rows.begin(); }
  const_iterator cend() const { return m_rows.end(); }
  reverse_iterator rbegin() { return m_rows.rbegin(); }
  reverse_iterator rend() { return m_rows.rend(); }
  const_reverse_iterator rbegin() const { return m_rows.rbegin(); }
  const_reverse_iterator rend() const { return m_rows.rend(); }

  bool empty() const { return m_rows.empty(); }
  size_type size() const { return m_rows.size(); }
  size_type max_size() const { return m_rows.max_size(); }
  key_compare key_comp() const { return key_compare(); }

  // Frees the rows' storage, as a map frees its nodes.
  void clear() { Rows().swap(m_rows); }
  void swap(TableMap& other) noexcept { m_rows.swap(other.m_rows); }

  iterator find(const K& key) { return Found(lower_bound(key), end(), key); }
  const_iterator find(const K& key) const { return Found(lower_bound(key), end(), key); }
  size_type count(const K& key) const { return find(key) == end() ? 0 : 1; }
  iterator lower_bound(const K& key) { return std::lower_bound(begin(), end(), key, KeyBefore()); }
  const_iterator lower_bound(const K& key) const { return std::lower_bound(begin(), end(), key, KeyBefore()); }
  iterator upper_bound(const K& key) { return std::upper_bound(begin(), end(), key, BeforeKey()); }
  const_iterator upper_bound(const K& key) const { return std::upper_bound(begin(), end(), key, BeforeKey()); }
  std::pair<iterator, iterator> equal_range(const K& key) {
    const iterator first = lower_bound(key);
    return {first, first != end() && !Less(key, first->first) ? std::next(first) : first};
  }
  std::pair<const_iterator, const_iterator> equal_range(const K& key) const {
    const const_iterator first = lower_bound(key);
    return {first, first != end() && !Less(key, first->first) ? std::next(first) : first};
  }

  V& at(const K& key) { return FoundOrThrow(find(key), end())->second; }
  const V& at(const K& key) const { return FoundOrThrow(find(key), end())->second; }
  V& operator[](const K& key) { return try_emplace(key).first->second; }
  V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    return TryEmplace(key, std::forward<Args>(args)...);
  }
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
    return TryEmplace(std::move(key), std::forward<Args>(args)...);
  }
  // Builds the row first, as a map does; a row whose key is held is dropped.
  template <typename... Args>
  std::pair<iterator, bool> emplace(Args&&... args) {
    value_type row(std::forward<Args>(args)...);
    const iterator at = lower_bound(row.first);
    if (at != end() && !Less(row.first, at->first)) return {at, false};
    return {m_rows.insert(at, std::move(row)), true};
  }
  template <typename... Args>
  iterator emplace_hint(const_iterator, Args&&... args) {
    return emplace(std::forward<Args>(args)...).first;
  }
  std::pair<iterator, bool> insert(const value_type& row) { return emplace(row); }
  std::pair<iterator, bool> insert(value_type&& row) { return emplace(std::move(row)); }
  template <typename P, typename = std::enable_if_t<std::is_constructible_v<value_type, P&&>>>
  std::pair<iterator, bool> insert(P&& row) {
    return emplace(std::forward<P>(row));
  }
  iterator insert(const_iterator, const value_type& row) { return emplace(row).first; }
  template <typename It>
  void insert(It first, It last) {
    for (; first != last; ++first) emplace(*first);
  }
  void insert(std::initializer_list<value_type> rows) { insert(rows.begin(), rows.end()); }

  iterator erase(const_iterator at) { return m_rows.erase(at); }
  iterator erase(iterator at) { return m_rows.erase(at); }
  iterator erase(const_iterator first, const_iterator last) { return m_rows.erase(first, last); }
  size_type erase(const K& key) {
    const iterator at = find(key);
    if (at == end()) return 0;
    m_rows.erase(at);
    return 1;
  }

  // Moves in the rows of keys this table lacks; the others stay in source.
  // Nothing to take moves nothing: a table a refill leaves alone (its rows
  // are read as empty) keeps its rows where they are.
  void merge(TableMap& source) {
    if (source.empty()) return;
    if (empty()) {
      swap(source);
      return;
    }
    Rows merged;
    Rows left;
    merged.reserve(m_rows.size() + source.m_rows.size());
    auto mine = m_rows.begin();
    for (auto& row : source.m_rows) {
      for (; mine != m_rows.end() && Less(mine->first, row.first); ++mine) merged.push_back(std::move(*mine));
      if (mine != m_rows.end() && !Less(row.first, mine->first)) {
        left.push_back(std::move(row));
      } else {
        merged.push_back(std::move(row));
      }
    }
    std::move(mine, m_rows.end(), std::back_inserter(merged));
    m_rows.swap(merged);
    source.m_rows.swap(left);
  }
  void merge(TableMap&& source) { merge(source); }

  // The reader's side: room for rows to come, a row at the end whatever its
  // key, and the order and uniqueness of a map made again afterwards.
  void reserve(size_type rows) { m_rows.reserve(rows); }
  template <typename Key, typename... Args>
  V& AppendUnsorted(Key&& key, Args&&... row) {
    return m_rows.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                               std::forward_as_tuple(std::forward<Args>(row)...))
        .second;
  }
  // A row appended whatever its key, from the memory images of its key and
  // row that lie one after the other at bytes.
  void AppendImage(const uint8_t* bytes) { m_rows.emplace_back(RowImage{bytes}); }
  // Whether the row appended last comes after the one before it.
  bool LastInOrder() const { return m_rows.size() < 2 || Less(m_rows[m_rows.size() - 2].first, m_rows.back().first); }
  // Sorts rows appended out of key order; of rows with equal keys the first
  // appended stays, as the first inserted stays in a map.
  void SortAppended() {
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const value_type& a, const value_type& b) { return key_compare()(a.first, b.first); });
    // Sorted, a row's key is below the next one's unless the two are equal.
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end(),
                             [](const value_type& a, const value_type& b) { return !key_compare()(a.first, b.first); }),
                 m_rows.end());
  }

  friend bool operator==(const TableMap& a, const TableMap& b) { return a.m_rows == b.m_rows; }
  friend bool operator!=(const TableMap& a, const TableMap& b) { return !(a == b); }

 private:
  bool Less(const K& a, const K& b) const { return key_compare()(a, b); }
  struct KeyBefore {
    bool operator()(const value_type& row, const K& key) const { return key_compare()(row.first, key); }
  };
  struct BeforeKey {
    bool operator()(const K& key, const value_type& row) const { return key_compare()(key, row.first); }
  };

  template <typename It>
  static It Found(It at, It last, const K& key) {
    return at != last && !key_compare()(key, at->first) ? at : last;
  }
  template <typename It>
  static It FoundOrThrow(It at, It last) {
    if (at == last) throw std::out_of_range("TableMap::at: no row of this key");
    return at;
  }
  template <typename Key, typename... Args>
  std::pair<iterator, bool> TryEmplace(Key&& key, Args&&... args) {
    const iterator at = lower_bound(key);
    if (at != end() && !Less(key, at->first)) return {at, false};
    return {m_rows.emplace(at, std::piecewise_construct, std::forward_as_tuple(std::forward<Key>(key)),
                           std::forward_as_tuple(std::forward<Args>(args)...)),
            true};
  }

  Rows m_rows;
};
