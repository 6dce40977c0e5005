#include "web/run_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace consoledb::web {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t id_bytes = 16;
constexpr std::size_t most_files = 5;
constexpr auto kept_for = std::chrono::minutes(10);

void make_private(const fs::path& folder) {
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
}

bool is_id(const std::string& text) {
  return text.size() == 2 * id_bytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// When something in the folder was written last.
fs::file_time_type last_written(const fs::path& folder) {
  std::error_code none;
  fs::file_time_type last = fs::last_write_time(folder, none);
  for (const fs::directory_entry& file : fs::directory_iterator(folder, none)) {
    last = std::max(last, file.last_write_time(none));
  }
  return last;
}

/// A name that means nothing to a file system or to the module.
std::string harmless(const std::string& name) {
  constexpr std::size_t longest = 100;
  std::string plain = name.substr(name.size() - std::min(name.size(), longest));
  std::ranges::replace_if(
      plain,
      [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-');
      },
      '_');
  return plain.empty() || plain[0] == '.' ? "file" + plain : plain;
}

}  // namespace

std::string random_name(std::size_t bytes) {
  std::string random(bytes, '\0');
  if (getrandom(random.data(), bytes, 0) != static_cast<ssize_t>(bytes)) throw std::runtime_error("no random numbers");
  constexpr const char* digits = "0123456789abcdef";
  std::string name;
  for (const char c : random) {
    name += digits[static_cast<unsigned char>(c) >> 4];
    name += digits[static_cast<unsigned char>(c) & 15];
  }
  return name;
}

RunFolders::RunFolders(fs::path folder) : folder_(std::move(folder)) {
  make_private(folder_);
  lock_ = open((folder_ / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("another server uses the folder " + folder_.string());
  }
  for (const fs::directory_entry& left : fs::directory_iterator(folder_)) {
    if (left.path().filename() != "lock") fs::remove_all(left.path());
  }
}

RunFolders::~RunFolders() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
  close(lock_);
}

RunFolder::RunFolder(const fs::path& all, const fs::path& settings_file) : folder_(all / random_name(id_bytes)) {
  make_private(folder_);
  fs::create_directory(folder_ / "in");
  fs::create_directory(folder_ / "out");
  fs::copy_file(settings_file, folder_ / "QDSet.ini");
  fs::permissions(folder_ / "QDSet.ini", fs::perms::owner_read | fs::perms::owner_write);
}

RunFolder::~RunFolder() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

fs::path RunFolder::new_upload(const std::string& name) {
  const fs::path folder = folder_ / "in" / random_name(id_bytes);
  fs::create_directory(folder);
  return folder / harmless(name);
}

std::optional<fs::path> RunFolder::made(const std::string& id) const {
  if (!is_id(id)) return std::nullopt;
  std::error_code none;
  for (const fs::directory_entry& file : fs::directory_iterator(folder_ / "out" / id, none)) {
    if (file.is_regular_file()) return file.path();
  }
  return std::nullopt;
}

void RunFolder::remove_old() const {
  for (const char* kind : {"in", "out"}) {
    std::vector<std::pair<fs::file_time_type, fs::path>> all;
    std::error_code none;
    for (const fs::directory_entry& one : fs::directory_iterator(folder_ / kind, none)) {
      all.emplace_back(last_written(one.path()), one.path());
    }
    std::ranges::sort(all, std::greater());
    const auto oldest = fs::file_time_type::clock::now() - kept_for;
    for (std::size_t at = 0; at < all.size(); ++at) {
      if (at >= most_files || all[at].first < oldest) fs::remove_all(all[at].second, none);
    }
  }
}

}  // namespace consoledb::web
