#pragma once
// Writing a command's output to a file named on the command line.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ondulis::cli {

struct OutputFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the text through a temporary file beside the target, flushed and renamed over it, so
// a reader never sees half a file. A target that exists and is not a regular file (a folder, a
// device, a pipe, a symbolic link) is left alone. A new file gets the permissions the umask
// allows; a replaced one keeps its own. Throws OutputFileError naming the file.
void writeFileAtomically(const std::string& path, std::string_view text);

} // namespace ondulis::cli
