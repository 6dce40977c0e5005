#include "web/page_files.h"

#include <fstream>
#include <iterator>

namespace consoledb::web {

namespace fs = std::filesystem;

namespace {

const std::map<std::string, std::string>& types() {
  static const std::map<std::string, std::string> all = {{".html", "text/html; charset=utf-8"},
                                                         {".css", "text/css; charset=utf-8"},
                                                         {".js", "text/javascript; charset=utf-8"},
                                                         {".json", "application/json"},
                                                         {".svg", "image/svg+xml"},
                                                         {".png", "image/png"}};
  return all;
}

}  // namespace

PageFiles::PageFiles(const fs::path& folder) {
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    const auto type = types().find(file.path().extension().string());
    if (!file.is_regular_file() || type == types().end()) continue;
    files_["/" + fs::relative(file.path(), folder).generic_string()] = {.path = file.path(), .type = type->second};
  }
  const auto index = files_.find("/index.html");
  if (index != files_.end()) files_["/"] = index->second;
}

Answer PageFiles::find(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return failure(404, "there is no such page", "没有此页面");
  std::ifstream file(found->second.path, std::ios::binary);
  return {.body = {std::istreambuf_iterator<char>(file), {}}, .type = found->second.type};
}

}  // namespace consoledb::web
