// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification_daemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace ondulis::e2e {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");

// Runs dunstctl; false when it failed (dunst not there, a bad command).
bool dunstctl(const QStringList& args, QString* answer = nullptr) {
    QProcess p;
    p.start(QStringLiteral("dunstctl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (answer) *answer = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

} // namespace

Dunst::~Dunst() {
    stop();
}

bool Dunst::start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A configuration folder of its own: the built-in defaults, whatever the user has.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("HOME"), home_.path());
    proc_.setProcessEnvironment(env);
    // A file, not a pipe: dunst's printing is not held back in a pipe's buffer.
    proc_.setStandardOutputFile(home_.path() + QStringLiteral("/printed"));
    proc_.setStandardErrorFile(home_.path() + QStringLiteral("/errors"));
    proc_.start(QStringLiteral("dunst"), {QStringLiteral("-print")});
    if (!proc_.waitForStarted(30000)) {
        log_ = QStringLiteral("dunst did not start: ") + proc_.errorString();
        return false;
    }
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QDeadlineTimer deadline(60000);
    while (proc_.state() == QProcess::Running && !deadline.hasExpired()) {
        // Owned by this dunst, not by a leftover server.
        if (bus->isServiceRegistered(kService) &&
            bus->servicePid(kService).value() == quint32(proc_.processId()))
            return true;
        QTest::qWait(50);
    }
    log_ = QStringLiteral("dunst did not take %1 on the bus").arg(kService);
    stop();
    return false;
}

void Dunst::stop() {
    if (proc_.state() != QProcess::NotRunning) {
        proc_.terminate();
        if (!proc_.waitForFinished(30000)) {
            proc_.kill();
            proc_.waitForFinished(30000);
        }
    }
}

QList<QMap<QString, QString>> Dunst::received() const {
    QFile f(home_.path() + QStringLiteral("/printed"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Blocks of "\tfield: 'value'" lines between braces; the actions nested one level deeper.
    static const QRegularExpression field(QStringLiteral(R"(^\t(\w[\w ]*): ?(.*)$)"));
    static const QRegularExpression action(QStringLiteral(R"re(^\t\t"(.*)": "(.*)"$)re"));
    QList<QMap<QString, QString>> out;
    QString open; // the field whose value goes on over more lines
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line == QStringLiteral("{")) {
            out.append(QMap<QString, QString>());
            open.clear();
            continue;
        }
        if (out.isEmpty()) continue;
        if (line == QStringLiteral("}")) {
            for (QString& value : out.last())
                while (value.endsWith('\n'))
                    value.chop(1);
            open.clear();
            continue;
        }
        QMap<QString, QString>& n = out.last();
        if (const auto a = action.match(line); a.hasMatch()) {
            QString& actions = n[QStringLiteral("actions")];
            actions += (actions.isEmpty() ? QString() : QStringLiteral("\n")) + a.captured(1) +
                       '=' + a.captured(2);
        } else if (const auto m = field.match(line); m.hasMatch()) {
            QString value = m.captured(2);
            if (value.startsWith('\'')) value.remove(0, 1);
            if (value.endsWith('\'')) value.chop(1);
            open = m.captured(1);
            if (value == QStringLiteral("{")) value.clear(); // the actions follow
            n[open] = value;
        } else if (!open.isEmpty() && line != QStringLiteral("\t}")) {
            // A formatted text over several lines.
            QString value = line;
            if (value.endsWith('\'')) value.chop(1);
            n[open] += '\n' + value;
        }
    }
    return out;
}

int Dunst::displayed() const {
    QString text;
    if (!dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}, &text)) return -1;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

QList<QVariantMap> Dunst::history() const {
    // {"type": "aa{sv}", "data": [[{field: {"type": ..., "data": value}, ...}, ...]]}
    QString text;
    if (!dunstctl({QStringLiteral("history")}, &text)) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    QList<QVariantMap> out;
    for (const QJsonValue entry :
         doc.object().value(QStringLiteral("data")).toArray().at(0).toArray()) {
        QVariantMap n;
        const QJsonObject fields = entry.toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            n.insert(it.key(), it.value().toObject().value(QStringLiteral("data")).toVariant());
        out << n;
    }
    return out;
}

bool Dunst::clickFirst() const {
    return dunstctl({QStringLiteral("action"), QStringLiteral("0")});
}

bool Dunst::closeAll() const {
    return dunstctl({QStringLiteral("close-all")});
}

QString Dunst::log() const {
    QFile f(home_.path() + QStringLiteral("/errors"));
    const QString errors = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    return log_ + (errors.isEmpty() ? QString() : QStringLiteral("\n") + errors);
}

} // namespace ondulis::e2e
