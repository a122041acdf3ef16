#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file the game was asked to write could not be written. The message names the file and
// says why: "cannot write the report '/mnt/full/run.json': No space left on device".
class OutputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file written straight through to the system (a report, a recording, a screenshot), with
// every write and the close checked: a full disk or a missing folder is an OutputFileError,
// never a short or empty file that passes for success. `what` names the file in errors
// ("the report").
class OutputFile {
 public:
  // Creates the file, or empties the one there.
  OutputFile(std::filesystem::path path, std::string what);
  // Closes without a check, for a file given up after an error; call Close() otherwise.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);
  // Some file systems only report a failed write here.
  void Close();

  const std::filesystem::path& Path() const { return path_; }

  // The file holds exactly `bytes` afterwards, or this throws.
  static void WriteAll(const std::filesystem::path& path, std::string what, std::string_view bytes);

 private:
  [[noreturn]] void Fail(std::string_view action, int error) const;

  std::filesystem::path path_;
  std::string what_;
  int fd_ = -1;
};

}  // namespace engine
