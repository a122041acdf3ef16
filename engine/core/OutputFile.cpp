/*
 * Writes bytes to a file through a POSIX descriptor, throwing OutputFileError when a step fails.
 * The constructor creates or truncates the file, Write may then run repeatedly, and Close reports
 * late errors that the destructor would ignore.
 */
#include "engine/core/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

OutputFile::OutputFile(std::filesystem::path path, std::string what)
    : path_(std::move(path)), what_(std::move(what)) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail("create", errno);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::Write(std::string_view bytes) {
  // A write may be partial: if 4 of 10 bytes are taken, the next pass offers the remaining 6.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("write", errno);
    if (n == 0) Fail("write", ENOSPC);  // a regular file that takes nothing more is full
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void OutputFile::Close() {
  const int fd = fd_;
  // Cleared first, so if Fail throws, the destructor does not close a number that may already be
  // reused.
  fd_ = -1;
  // Linux frees the descriptor even when close fails, so it is never retried.
  if (::close(fd) != 0 && errno != EINTR) Fail("write", errno);
}

void OutputFile::WriteAll(const std::filesystem::path& path, std::string what, std::string_view bytes) {
  OutputFile file(path, std::move(what));
  file.Write(bytes);
  file.Close();
}

void OutputFile::Fail(std::string_view action, int error) const {
  throw OutputFileError("cannot " + std::string(action) + " " + what_ + " '" + path_.string() +
                        "': " + std::strerror(error));
}

}  // namespace engine
