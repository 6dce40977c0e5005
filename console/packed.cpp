#include "console/packed.h"

namespace consoledb::console {
namespace {

constexpr char separator = '\x1f';

}  // namespace

std::string packed(const std::vector<std::string>& expressions) {
  std::string columns;
  for (std::size_t at = 0; at < expressions.size(); ++at) {
    const std::string value = "ifnull(" + expressions[at] + ",'')";
    const bool is_last = at + 1 == expressions.size();
    columns += is_last ? "," + value : ",replace(" + value + ",_gbk x'1f','')";
  }
  return "concat_ws(_gbk x'1f'" + columns + ")";
}

std::vector<CString> unpacked(const CString& text, std::size_t count) {
  std::vector<CString> parts;
  std::string_view rest = text.view();
  while (parts.size() + 1 < count) {
    const std::size_t end = rest.find(separator);
    if (end == std::string_view::npos) break;
    parts.emplace_back(std::string(rest.substr(0, end)));
    rest.remove_prefix(end + 1);
  }
  parts.emplace_back(std::string(rest));
  parts.resize(count);
  return parts;
}

}  // namespace consoledb::console
