#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/paths.h"
#include "platform/profile_text.h"

namespace consoledb::platform {
namespace {

constexpr std::size_t longest_value = 259;

class File {
 public:
  explicit File(int descriptor) : descriptor_(descriptor) {}
  ~File() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  [[nodiscard]] int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

struct Contents {
  std::string text;
  std::optional<struct stat> status;  ///< none where the file does not exist
};

/// The file's contents, empty ones where it does not exist, none where it cannot be read. Only a regular file is
/// read: a pipe in its place would stop the host.
std::optional<Contents> read_file() {
  const File file(::open(settings_path(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file) return errno == ENOENT ? std::optional(Contents{}) : std::nullopt;
  Contents contents;
  if (::fstat(file.get(), &contents.status.emplace()) != 0 || !S_ISREG(contents.status->st_mode)) return std::nullopt;

  char chunk[4096];
  while (true) {
    const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count == 0) return contents;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    contents.text.append(chunk, static_cast<std::size_t>(count));
  }
}

bool write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(descriptor, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

/// A new file beside another, and its name; what an interrupted write has left stays. A mode is asked of the system and
/// not set, so that the process's mask holds.
int create_beside(std::string& path, mode_t mode) {
  constexpr int attempts = 1000;
  const std::string stem = path + '.' + std::to_string(::getpid()) + '-';
  int descriptor = -1;
  for (int i = 0; i < attempts && descriptor < 0; ++i) {
    path = stem + std::to_string(i);
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0 && errno != EEXIST) break;
  }
  return descriptor;
}

/// Writes a new file beside the old one and puts it in its place, so that a failure leaves the old one whole. The new
/// file is the old one's: at the end of a link, with its owner and its rights; a read-only one stays.
bool replace_file(const Contents& contents) {
  std::error_code none;
  std::string path = std::filesystem::canonical(settings_path(), none).string();
  if (none) path = settings_path();
  if (contents.status && ::access(path.c_str(), W_OK) != 0) return false;

  std::string beside = path;
  const File file(create_beside(beside, contents.status ? 0600 : 0666));
  if (!file) return false;
  bool done = write_all(file.get(), contents.text) && ::fsync(file.get()) == 0;
  if (contents.status) {
    // Only root may give a file away; anybody else's new file is its writer's.
    static_cast<void>(::fchown(file.get(), contents.status->st_uid, contents.status->st_gid) == 0);
    done = done && ::fchmod(file.get(), contents.status->st_mode & 07777) == 0;
  }
  done = done && std::rename(beside.c_str(), path.c_str()) == 0;
  if (!done) ::unlink(beside.c_str());
  return done;
}

}  // namespace

std::string read_setting(const char* section, const char* key, const char* default_value) {
  const std::optional<Contents> contents = read_file();
  const auto value = contents ? find_profile_value(contents->text, section, key) : std::nullopt;
  return std::string(value.value_or(default_value)).substr(0, longest_value);
}

int read_setting_integer(const char* section, const char* key, int default_value) {
  const std::string value = read_setting(section, key, "");
  return value.empty() ? default_value : profile_integer(value);
}

bool write_setting(const char* section, const char* key, const std::string& value) {
  std::optional<Contents> contents = read_file();
  if (!contents) return false;
  contents->text = set_profile_value(std::move(contents->text), section, key, value);
  return replace_file(*contents);
}

}  // namespace consoledb::platform
