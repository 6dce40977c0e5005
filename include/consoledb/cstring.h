#pragma once

/// @file
/// The text types of the interface: a value that holds GBK (code page 936) bytes, and an array of such values.

#include <compare>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace consoledb {

/// A text of GBK bytes. Header-only and passed by value across the interface, so a host is built with the
/// compiler and standard library that built the module.
class CString {
 public:
  /// An empty text.
  CString() noexcept = default;
  /// Copies a zero-terminated text; a null pointer gives an empty one.
  CString(const char* text) : bytes_(text != nullptr ? text : "") {}
  /// Takes over bytes as they are.
  explicit CString(std::string bytes) noexcept : bytes_(std::move(bytes)) {}

  /// The length in bytes.
  [[nodiscard]] int GetLength() const noexcept { return static_cast<int>(bytes_.size()); }
  /// @return whether there are no bytes.
  [[nodiscard]] bool IsEmpty() const noexcept { return bytes_.empty(); }
  /// The bytes, zero-terminated; valid until the text is changed or destroyed.
  [[nodiscard]] const char* GetString() const noexcept { return bytes_.c_str(); }
  /// The bytes, valid as GetString's.
  [[nodiscard]] std::string_view view() const noexcept { return bytes_; }
  /// Makes the text empty.
  void Empty() noexcept { bytes_.clear(); }

  /// Replaces the text by a printf-formatted one. The arguments may be parts of the text itself.
  /// @throws std::length_error where the result would pass 2^31-1 bytes.
  __attribute__((format(printf, 2, 3))) void Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string formatted;
    const bool fits = append_formatted(formatted, format, arguments);
    va_end(arguments);
    if (!fits) throw std::length_error("CString::Format");
    bytes_ = std::move(formatted);
  }

  /// Appends a printf-formatted text; otherwise as Format.
  __attribute__((format(printf, 2, 3))) void AppendFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string formatted;
    const bool fits = append_formatted(formatted, format, arguments);
    va_end(arguments);
    if (!fits) throw std::length_error("CString::AppendFormat");
    bytes_ += formatted;
  }

  /// Appends bytes.
  CString& operator+=(std::string_view more) {
    bytes_ += more;
    return *this;
  }
  /// Appends zero-terminated bytes; null appends nothing.
  CString& operator+=(const char* more) { return *this += std::string_view(more != nullptr ? more : ""); }
  /// Appends a text.
  CString& operator+=(const CString& more) { return *this += more.view(); }

  /// Texts are compared byte by byte.
  friend bool operator==(const CString&, const CString&) noexcept = default;
  /// Texts are ordered by unsigned bytes.
  friend std::strong_ordering operator<=>(const CString&, const CString&) noexcept = default;
  /// Compares with a zero-terminated text.
  friend bool operator==(const CString& left, const char* right) noexcept { return left.bytes_ == right; }

 private:
  __attribute__((format(printf, 2, 0))) static bool append_formatted(std::string& to, const char* format,
                                                                     va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    if (length >= 0) {
      to.resize(static_cast<std::size_t>(length));
      std::vsnprintf(to.data(), to.size() + 1, format, again);
    }
    va_end(again);
    return length >= 0;
  }

  std::string bytes_;
};

/// A growing array of texts, counted from 0; passed across the interface as CString is.
class CStringArray {
 public:
  /// Appends a text. @return its index.
  int Add(CString text) {
    texts_.push_back(std::move(text));
    return GetSize() - 1;
  }
  /// @return the number of texts.
  [[nodiscard]] int GetSize() const noexcept { return static_cast<int>(texts_.size()); }
  /// @return a text. @throws std::out_of_range where there is no such index.
  [[nodiscard]] const CString& GetAt(int index) const { return texts_.at(static_cast<std::size_t>(index)); }
  /// As GetAt.
  [[nodiscard]] const CString& operator[](int index) const { return GetAt(index); }
  /// As GetAt, to be changed.
  [[nodiscard]] CString& operator[](int index) { return texts_.at(static_cast<std::size_t>(index)); }
  /// Removes everything.
  void RemoveAll() noexcept { texts_.clear(); }

 private:
  std::vector<CString> texts_;
};

}  // namespace consoledb
