#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/paths.h"
#include "platform/profile_text.h"

namespace consoledb::platform {
namespace {

constexpr std::size_t longest_value = 259;

class File {
 public:
  File(const char* path, int flags, mode_t mode = 0) : descriptor_(::open(path, flags | O_CLOEXEC, mode)) {}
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
  mode_t mode = 0666;
};

/// The file's contents, empty ones where it does not exist, none where it cannot be read. Only a regular file is
/// read: a pipe in its place would stop the host.
std::optional<Contents> read_file() {
  const File file(settings_path(), O_RDONLY | O_NONBLOCK);
  if (!file) return errno == ENOENT ? std::optional(Contents{}) : std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

  Contents contents{.text = {}, .mode = status.st_mode & 07777};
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

/// Writes a new file beside the old one and puts it in its place, so that a failure leaves the old one whole.
bool replace_file(const Contents& contents) {
  const std::string beside = std::string(settings_path()) + ".new";
  bool written = false;
  {
    const File file(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, contents.mode);
    written = file && write_all(file.get(), contents.text) && ::fsync(file.get()) == 0;
  }
  if (written && std::rename(beside.c_str(), settings_path()) == 0) return true;
  ::unlink(beside.c_str());
  return false;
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
