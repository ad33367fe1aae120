#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

namespace ondulis {

// One running copy per settings file; a second start on the same file is refused.
std::unique_ptr<QLockFile> lockSettings(const QString& settingsFile);

} // namespace ondulis
