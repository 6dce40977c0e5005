#include "console/parameter.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>

#include "console/border.h"

namespace consoledb::console {
namespace {

/// A number that takes all of the text. @return whether it is one
bool read_number(std::string_view text, int& number) {
  const bool leading_zero = text.starts_with("-0") || (text.starts_with('0') && text != "0");
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return !leading_zero && error == std::errc() && end == text.data() + text.size();
}

/// Digits alone, with leading zeros.
bool read_digits(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return !text.empty() && text[0] != '-' && error == std::errc() && end == text.data() + text.size();
}

bool begins_character(char byte) { return (byte & 0xC0) != 0x80; }

bool is_looked_up(Kind kind) { return kind >= Kind::client; }

void check_choice(const Parameter& parameter, const std::string& text) {
  if (std::ranges::find(parameter.choices, text, &Choice::name) != parameter.choices.end()) return;
  Text known;
  for (const Choice& choice : parameter.choices) {
    known.zh += "\n  " + choice.name + "  " + choice.title.zh;
    known.en += "\n  " + choice.name + "  " + choice.title.en;
  }
  wrong(Text{"没有“{}”；可选：{}", "there is no \"{}\"; there are:{}"}.with(printable(text)).with(known));
}

void check_length(const Parameter& parameter, const std::string& text) {
  if (parameter.kind == Kind::password && flaw_of(text) != Flaw::none) {  // nothing of it is shown
    wrong(Text{"密码含有不能保存的字符", "the password holds a character that cannot be stored"});
  }
  typed(text);
  const int length = length_of(text);
  if (length >= parameter.lowest && length <= parameter.highest) return;
  wrong(Text{"{}：应有 {} 到 {} 个字符", "{}: it has {} to {} characters"}
            .with(parameter.name)
            .with(parameter.lowest)
            .with(parameter.highest));
}

}  // namespace

std::string Day::written() const {
  return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

int number_of(const std::string& text, int lowest, int highest) {
  int number = 0;
  if (!read_number(text, number)) {
    wrong(Text{"“{}”不是十进制数", "\"{}\" is no decimal number"}.with(printable(text)));
  }
  if (number < lowest || number > highest) {
    wrong(Text{"{} 不在 {} 到 {} 之间", "{} is not between {} and {}"}.with(number).with(lowest).with(highest));
  }
  return number;
}

Day day_of(const std::string& text) {
  Day day{};
  const std::string_view view(text);
  const bool read = view.size() == 10 && view[4] == '-' && view[7] == '-' && read_digits(view.substr(0, 4), day.year) &&
                    read_digits(view.substr(5, 2), day.month) && read_digits(view.substr(8, 2), day.day);
  const std::chrono::year_month_day date{std::chrono::year(day.year),
                                         std::chrono::month(static_cast<unsigned>(day.month)),
                                         std::chrono::day(static_cast<unsigned>(day.day))};
  if (!read || day.year < 1000 || !date.ok()) {
    wrong(Text{"“{}”不是日期，应写作 2026-01-31", "\"{}\" is no day; write it as 2026-01-31"}.with(printable(text)));
  }
  return day;
}

const std::string& address_of(const std::string& text) {
  std::string_view rest(text);
  bool is_address = true;
  for (int part = 0; part < 4; ++part) {
    const std::string_view octet = rest.substr(0, part < 3 ? rest.find('.') : rest.size());
    int number = 0;
    is_address = is_address && read_number(octet, number) && number >= 0 && number <= 255;
    rest.remove_prefix(std::min(octet.size() + 1, rest.size()));
  }
  if (!is_address) {
    wrong(Text{"“{}”不是地址，应写作 10.1.0.27", "\"{}\" is no address; write it as 10.1.0.27"}.with(printable(text)));
  }
  return text;
}

int length_of(const std::string& utf8) { return static_cast<int>(std::ranges::count_if(utf8, begins_character)); }

std::string beginning_of(const std::string& utf8, int characters) {
  const auto end = std::ranges::find_if(utf8, [&](char c) { return begins_character(c) && characters-- == 0; });
  return {utf8.begin(), end};
}

Arguments::Arguments(const Parameters& parameters, const Given& given) {
  for (const auto& [name, values] : given) {
    const auto known = std::ranges::find(parameters, name, &Parameter::name);
    if (known == parameters.end()) wrong(Text{"没有参数“{}”", "there is no parameter \"{}\""}.with(printable(name)));
    if (values.empty()) continue;
    if (values.size() > 1 && !known->many) wrong(Text{"{}：只能给一个", "{}: give one alone"}.with(name));
    texts_[name] = values;
    for (const std::string& text : values) check(*known, text);
  }
  for (const Parameter& parameter : parameters) {
    if (parameter.required && !has(parameter.name)) {
      wrong(Text{"缺少 {}：{}", "{} is missing: {}"}.with(parameter.name).with(parameter.help));
    }
  }
}

void Arguments::check(const Parameter& parameter, const std::string& text) {
  if (parameter.kind == Kind::number || is_looked_up(parameter.kind)) {
    std::vector<int>& numbers = numbers_[parameter.name];
    const int lowest = is_looked_up(parameter.kind) ? 1 : parameter.lowest;
    numbers.push_back(number_of(text, lowest, parameter.highest));
    if (std::ranges::count(numbers, numbers.back()) > 1) {
      wrong(Text{"{} 给了两次", "{} is given twice"}.with(numbers.back()));
    }
  } else if (parameter.kind == Kind::text || parameter.kind == Kind::password) {
    check_length(parameter, text);
  } else if (parameter.kind == Kind::lines) {
    std::string line = text;
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    typed(line);
  } else if (parameter.kind == Kind::day) {
    day_of(text);
  } else if (parameter.kind == Kind::address) {
    address_of(text);
  } else if (parameter.kind == Kind::choice) {
    check_choice(parameter, text);
  }
}

const std::vector<std::string>& Arguments::texts(const std::string& name) const {
  static const std::vector<std::string> none;
  const auto found = texts_.find(name);
  return found != texts_.end() ? found->second : none;
}

const std::string& Arguments::text(const std::string& name) const {
  static const std::string none;
  return has(name) ? texts(name).front() : none;
}

const std::vector<int>& Arguments::numbers(const std::string& name) const {
  static const std::vector<int> none;
  const auto found = numbers_.find(name);
  return found != numbers_.end() ? found->second : none;
}

int Arguments::number(const std::string& name) const {
  const std::vector<int>& all = numbers(name);
  return all.empty() ? 0 : all.front();
}

}  // namespace consoledb::console
