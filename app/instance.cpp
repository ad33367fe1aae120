#include "app/instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace ondulis {

std::unique_ptr<QLockFile> lockSettings(const QString& settingsFile) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(settingsFile).toUtf8(), QCryptographicHash::Sha1).toHex();
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/ondulis-") +
                                            QString::fromLatin1(key.left(16)) + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

} // namespace ondulis
