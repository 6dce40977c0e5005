#include "web/worker/given.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "console/border.h"

namespace consoledb::web {

namespace fs = std::filesystem;
using namespace console;

namespace {

constexpr std::size_t id_digits = 32;
constexpr std::size_t most_values = 5000;

std::string new_id() {
  std::random_device random;
  constexpr const char* digits = "0123456789abcdef";
  std::string id;
  while (id.size() < id_digits) id += digits[random() & 15];
  return id;
}

/// The file that was uploaded under an ID.
std::string uploaded(const std::string& id) {
  const bool is_id = id.size() == id_digits && id.find_first_not_of("0123456789abcdef") == std::string::npos;
  std::error_code none;
  if (is_id) {
    for (const fs::directory_entry& file : fs::directory_iterator(fs::path("in") / id, none)) {
      return fs::absolute(file.path()).string();
    }
  }
  wrong({"没有此上传文件", "there is no such upload any more"});
}

/// The name of a file that is made: its ending counts, the browser gives it the name that the person sees.
std::string name_of_made(const std::string& wanted) {
  const std::string ending = fs::path(wanted).extension().string();
  const bool is_plain = std::ranges::all_of(ending, [](char c) {
    return c == '.' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  constexpr std::size_t longest = 10;
  return "file" + (is_plain && ending.size() <= longest ? ending : "");
}

}  // namespace

std::string GivenFiles::place_for(const std::string& parameter, const std::string& name) {
  const std::string id = new_id();
  const fs::path path = fs::absolute("out") / id / name_of_made(name);
  fs::create_directory(path.parent_path());
  files_.push_back({.parameter = parameter, .id = id, .path = path, .name = printable(name), .is_made = true});
  return path.string();
}

Given GivenFiles::take(const Json& asked, const Parameters& parameters) {
  Given given;
  const auto all = asked.find("given");
  if (all == asked.end()) return given;
  if (!all->is_object()) wrong({"无法理解请求", "the request is not understood"});
  for (const auto& [name, values] : all->items()) {
    std::vector<std::string>& texts = given[name] = values.get<std::vector<std::string>>();
    if (texts.size() > most_values) {
      wrong(Text{"{}：一次最多 {} 个", "{}: {} at once at most"}
                .with(printable(name))
                .with(static_cast<long long>(most_values)));
    }
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    if (parameter == parameters.end() || (texts.size() > 1 && !parameter->many)) continue;  // the session refuses it
    for (std::string& text : texts) {
      if (parameter->kind == Kind::file_to_read) {
        const fs::path path = uploaded(text);
        files_.push_back(
            {.parameter = name, .id = text, .path = path, .name = path.filename().string(), .is_made = false});
        text = path.string();
      }
      if (parameter->kind == Kind::file_to_write) text = place_for(name, text);
    }
  }
  return given;
}

void GivenFiles::add_made(Json& answer) const {
  for (const File& file : files_) {
    if (!file.is_made) continue;
    std::error_code none;
    const auto size = fs::file_size(file.path, none);
    if (none) continue;
    answer["files"].push_back({{"parameter", file.parameter}, {"file", file.id}, {"name", file.name}, {"size", size}});
  }
}

std::string GivenFiles::with_names(std::string text) const {
  for (const File& file : files_) {
    const std::string path = file.path.string();
    const std::size_t at = text.find(path);
    if (at != std::string::npos) text.replace(at, path.size(), file.name);
  }
  return text;
}

void GivenFiles::put_names(Json& answer) const {
  if (files_.empty()) return;
  if (answer.is_string()) {
    answer = with_names(answer.get<std::string>());
  } else if (answer.is_structured()) {
    for (Json& part : answer) put_names(part);
  }
}

}  // namespace consoledb::web
