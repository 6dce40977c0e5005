#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace consoledb::platform {
namespace {

std::string convert(const char* to, const char* from, std::string_view input, std::string_view replacement) {
  const iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<std::intptr_t>(converter) == -1)
    throw std::system_error(errno, std::generic_category(), "iconv_open");

  std::string output;
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  while (in_left > 0) {
    char chunk[4096];
    char* out = chunk;
    std::size_t out_left = sizeof chunk;
    const std::size_t result = iconv(converter, &in, &in_left, &out, &out_left);
    const bool stuck = result == std::size_t(-1) && errno != E2BIG;
    output.append(chunk, sizeof chunk - out_left);
    if (!stuck) continue;
    output += replacement;
    do {  // the rest of a character that cannot be shown
      ++in;
      --in_left;
    } while (in_left > 0 && std::string_view(from) == "UTF-8" && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
  }
  iconv_close(converter);
  return output;
}

}  // namespace

std::string gbk_to_utf8(std::string_view gbk) { return convert("UTF-8", "GBK", gbk, "\xEF\xBF\xBD"); }
std::string utf8_to_gbk(std::string_view utf8) { return convert("GBK", "UTF-8", utf8, "?"); }

}  // namespace consoledb::platform
