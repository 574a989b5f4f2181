#pragma once

#include <memory>
#include <utility>

#include "util/error.h"

namespace tarnwick {

/// An optional part of an Entity, copied with it. Using one that is absent is an Error.
template <class T>
class Component {
 public:
  Component() = default;
  Component(const Component& other) : value_{other.value_ ? std::make_unique<T>(*other.value_) : nullptr} {}
  Component& operator=(const Component&) = delete;
  Component& operator=(T value) {
    ensure() = std::move(value);
    return *this;
  }

  explicit operator bool() const { return value_ != nullptr; }
  T* operator->() { return checked(); }
  const T* operator->() const { return checked(); }
  T& operator*() { return *checked(); }
  const T& operator*() const { return *checked(); }

  /// For reading from any entity: an absent component reads as its defaults.
  const T& view() const {
    static const T absent{};
    return value_ ? *value_ : absent;
  }
  /// For writing to any entity: adds the component if it is absent.
  T& ensure() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }
  void reset() { value_.reset(); }

 private:
  T* checked() const {
    if (!value_) fail(T::missing);
    return value_.get();
  }

  std::unique_ptr<T> value_;
};

}  // namespace tarnwick
