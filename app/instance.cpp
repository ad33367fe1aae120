#include "app/instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace ondulis {

std::unique_ptr<QLockFile> lockSettings(const QString& settingsFile) {
    // Without XDG_RUNTIME_DIR the temporary folder serves (and Qt stays quiet about it).
    QString folder = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                         ? QDir::tempPath()
                         : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(settingsFile).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    auto lock =
        std::make_unique<QLockFile>(folder + QStringLiteral("/ondulis-") +
                                    QString::fromLatin1(key.left(16)) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

} // namespace ondulis
