// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a command's output to a file named on the command line.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ondulis::cli {

struct OutputFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes the text through a hidden temporary file beside the target, flushed and renamed over
// it, so a reader never sees half a file; temporaries an earlier killed run left are removed.
// A symbolic link is followed (as followLinks allows) and kept. A terminal, a pipe, a character
// device such as /dev/null or an open file named through /proc (/dev/stdout) is written into
// as it is; anything else that is not a regular file (a folder) is left alone. A new file gets the
// permissions the umask allows; a replaced one keeps its own. Throws OutputFileError naming
// the file.
void writeFileAtomically(const std::string& path, std::string_view text);

} // namespace ondulis::cli
