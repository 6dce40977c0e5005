#include "console/text.h"

namespace consoledb::console {
namespace {

std::string filled(const std::string& text, std::string_view value) {
  const std::size_t place = text.find("{}");
  return place == std::string::npos ? text : std::string(text).replace(place, 2, value);
}

}  // namespace

Text Text::with(std::string_view value) const { return {.zh = filled(zh, value), .en = filled(en, value)}; }
Text Text::with(const Text& value) const { return {.zh = filled(zh, value.zh), .en = filled(en, value.en)}; }

}  // namespace consoledb::console
