// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/language.h"

namespace {

// The folder of this program, which is also the tray program's folder (both are built and
// installed into the same bin folder).
std::string programFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) self = fs::weakly_canonical(fs::path(argv0), ec);
    if (ec || self.empty()) return ".";
    return self.parent_path().string();
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    ondulis::cli::useUserLanguage();
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ondulis::cli::run(args, programFolder(argc > 0 ? argv[0] : nullptr), std::cout,
                             std::cerr);
}
