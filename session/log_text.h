#pragma once

#include <string>
#include <string_view>

namespace consoledb {

/// What printf makes of a text that it is given as a format without arguments, except that it reads nothing outside
/// the text: a whole conversion (%[flags][width][.precision][length]letter) is dropped, "%%" gives "%", and one that
/// is incomplete at the end stays.
std::string without_conversions(std::string_view text);

}  // namespace consoledb
