#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace consoledb::console {

enum class Language { english, chinese };

/// A text that a person reads, in UTF-8.
struct Text {
  std::string zh;
  std::string en;
  std::size_t zh_filled = 0;  ///< where the last value that was filled in ends: a "{}" in a value is no place
  std::size_t en_filled = 0;

  [[nodiscard]] const std::string& in(Language language) const { return language == Language::chinese ? zh : en; }
  /// The text with a value in place of the first "{}".
  [[nodiscard]] Text with(std::string_view value) const;
  [[nodiscard]] Text with(long long value) const { return with(std::to_string(value)); }
  /// So for a value that is a text in both languages.
  [[nodiscard]] Text with(const Text& value) const;
  [[nodiscard]] bool empty() const { return en.empty(); }
};

/// A failure in words for the user; it ends the request.
class Failure : public std::runtime_error {
 public:
  enum class Kind {
    failed,   ///< it was tried
    wrong,    ///< what was asked for cannot be understood
    refused,  ///< the account may not
  };
  Failure(Kind kind, const Text& text) : std::runtime_error(text.en), kind_(kind), text_(text) {}
  explicit Failure(const Text& text) : Failure(Kind::failed, text) {}

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] const Text& text() const { return text_; }

 private:
  Kind kind_;
  Text text_;
};

/// A failure behind which something was changed already, so that it stands in the operation log.
class HalfDone : public Failure {
 public:
  using Failure::Failure;
};

[[noreturn]] inline void wrong(const Text& text) { throw Failure(Failure::Kind::wrong, text); }
[[noreturn]] inline void refuse(const Text& text) { throw Failure(Failure::Kind::refused, text); }

}  // namespace consoledb::console
