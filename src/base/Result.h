#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace tredlix {

// The error of a failed call, wrapped so that a result can tell it from a value of the same type.
template <class E>
struct Failure {
  E Error;
};

template <class E>
Failure<E> Fail(E error) {
  return {std::move(error)};
}

// What a fallible call gives back: its value, or an error that says what went wrong.
template <class T, class E>
class [[nodiscard]] Result {
 public:
  Result(T value) : contents_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure<E> failure) : contents_(std::in_place_index<1>, std::move(failure.Error)) {}

  bool Ok() const { return contents_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Only when Ok().
  T& Value() & { return std::get<0>(contents_); }
  const T& Value() const& { return std::get<0>(contents_); }
  T&& Value() && { return std::get<0>(std::move(contents_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }

  // Only when !Ok().
  const E& Error() const { return std::get<1>(contents_); }

 private:
  std::variant<T, E> contents_;
};

// A call that gives nothing back but may fail.
template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(Failure<E> failure) : error_(std::move(failure.Error)) {}

  bool Ok() const { return !error_.has_value(); }
  explicit operator bool() const { return Ok(); }
  // Only when !Ok().
  const E& Error() const { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace tredlix
