#include "console/text.h"

namespace consoledb::console {
namespace {

void fill(std::string& text, std::size_t& filled, std::string_view value) {
  const std::size_t place = text.find("{}", filled);
  if (place == std::string::npos) return;
  text.replace(place, 2, value);
  filled = place + value.size();
}

}  // namespace

Text Text::with(std::string_view value) const {
  const std::string text(value);
  return with(Text{text, text});
}

Text Text::with(const Text& value) const {
  Text text = *this;
  fill(text.zh, text.zh_filled, value.zh);
  fill(text.en, text.en_filled, value.en);
  return text;
}

}  // namespace consoledb::console
