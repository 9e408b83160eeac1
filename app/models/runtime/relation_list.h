#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A list relation of a relation object: null (the relation was not sent), or a list. The
// empty lists of a relation object built without "edges" all share one unmodifiable constant,
// so an entity with many relations costs a pointer per relation until a list is filled. That
// list is marked by a value, not by an object's address: app.so keeps its static libraries'
// symbols to itself, so it has its own copy of any function-local constant, and an address
// taken there would not be the one the models library marks its lists with.
template <class T>
class RelationList {
 public:
  RelationList() = default;  // null
  static RelationList empty() { return RelationList(sharedEmptyMark()); }
  explicit RelationList(std::vector<T> items) : items_(new std::vector<T>(std::move(items))) {}
  RelationList(RelationList&& other) noexcept : items_(std::exchange(other.items_, nullptr)) {}
  RelationList& operator=(RelationList&& other) noexcept {
    if (this != &other) {
      release();
      items_ = std::exchange(other.items_, nullptr);
    }
    return *this;
  }
  RelationList(const RelationList&) = delete;
  RelationList& operator=(const RelationList&) = delete;
  ~RelationList() { release(); }

  bool isNull() const { return items_ == nullptr; }
  explicit operator bool() const { return items_ != nullptr; }
  // The items; a null relation reads as no items.
  const std::vector<T>& items() const { return ownsItems() ? *items_ : noItems(); }
  std::size_t size() const { return items().size(); }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  // The list to change in place; a null or shared empty list becomes a list of its own.
  std::vector<T>& edit() {
    if (!ownsItems()) items_ = new std::vector<T>();
    return *const_cast<std::vector<T>*>(items_);
  }
  void setNull() {
    release();
    items_ = nullptr;
  }
  // A copy whose items are made by `copy`: null stays null, the shared empty constant stays
  // shared, and a list of its own (even an empty one) gets a list of its own.
  template <class F>
  RelationList copied(F&& copy) const {
    if (!items_) return {};
    if (items_ == sharedEmptyMark()) return empty();
    std::vector<T> out;
    out.reserve(items_->size());
    for (const T& item : *items_) out.push_back(copy(item));
    return RelationList(std::move(out));
  }

 private:
  explicit RelationList(const std::vector<T>* items) : items_(items) {}
  // Never read through: items() answers for it with noItems().
  static const std::vector<T>* sharedEmptyMark() {
    return reinterpret_cast<const std::vector<T>*>(alignof(std::vector<T>));
  }
  static const std::vector<T>& noItems() {
    static const std::vector<T> none;
    return none;
  }
  bool ownsItems() const { return items_ && items_ != sharedEmptyMark(); }
  void release() {
    if (ownsItems()) delete items_;
  }

  const std::vector<T>* items_ = nullptr;
};

namespace models {
// Tag of a relation object's constructor that leaves every relation null, as reading an
// "edges" object does before it meets the relations it holds.
struct NullRelations {};
}  // namespace models
