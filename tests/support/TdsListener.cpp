#include "TdsListener.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include "TestProfile.h"

QString TdsListener::lockOn(const QString &text)
{
    // One and a half times the program's wait, in seconds: a wait of 200 ms would give 0.3.
    return QStringLiteral("lockon:%1:%2").arg(text).arg(1.5 * TestProfile::kLockWaitMs / 1000);
}

TdsListener::TdsListener(const QStringList &modes)
{
    // The databases live in the listener's folder unless a mode names another, so that nothing outlives the test.
    QStringList arguments{QStringLiteral(RYM_FAKE_TDS), folder.filePath(QStringLiteral("server.log"))};
    // The folder is added only if no mode starts with "data:", so a test's own choice stands
    // alone.
    if (modes.filter(QRegularExpression(QStringLiteral("^data:"))).isEmpty())
        arguments << QStringLiteral("data:") + folder.filePath(QStringLiteral("data"));
    process.start(QStringLiteral(RYM_PYTHON), arguments + modes);
    QByteArray output;
    // The line may arrive in pieces, so output is gathered up to the newline. Each wait lasts at
    // most 20 seconds, and a script that ends early also stops the loop.
    while (!output.contains('\n') && process.waitForReadyRead(20000))
        output += process.readAllStandardOutput();
    const QList<QByteArray> words = output.trimmed().split(' ');
    // "LISTEN 50123" sets the port to 50123; other words, or a number toUShort() cannot read,
    // leave it 0.
    if (words.size() == 2 && words.first() == "LISTEN")
        port = words.last().toUShort();
    if (port == 0)
        why = QStringLiteral("the listener did not start: %1 %2")
                  .arg(process.errorString(), QString::fromLocal8Bit(output + process.readAllStandardError()));
}

TdsListener::~TdsListener()
{
    process.kill();
    // Waits for the end of the process, so that it no longer writes into the folder when that is
    // removed.
    process.waitForFinished();
}

bool TdsListener::isListening() const
{
    return port != 0;
}

QString TdsListener::failure() const
{
    return why;
}

QString TdsListener::host() const
{
    // SQL Server's drivers take the port after a comma, not a colon.
    return QStringLiteral("127.0.0.1,%1").arg(port);
}

QList<QJsonObject> TdsListener::events() const
{
    QFile log(folder.filePath(QStringLiteral("server.log")));
    QList<QJsonObject> result;
    if (!log.open(QIODevice::ReadOnly))
        return result;
    // The log is read afresh at each call, so events that arrive later show up in the next one.
    // The newline at the end leaves an empty last piece, which is skipped.
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty())
            result << QJsonDocument::fromJson(line).object();
    }
    return result;
}

QStringList TdsListener::logins() const
{
    QStringList result;
    for (const QJsonObject &event : events()) {
        if (event.value(QLatin1String("event")).toString() == QLatin1String("login"))
            result << event.value(QLatin1String("user")).toString() + QLatin1Char('|') +
                          event.value(QLatin1String("password")).toString() + QLatin1Char('|') +
                          event.value(QLatin1String("database")).toString();
    }
    return result;
}

QStringList TdsListener::statements() const
{
    QStringList result;
    for (const QJsonObject &event : events()) {
        if (event.value(QLatin1String("event")).toString() == QLatin1String("statement"))
            result << event.value(QLatin1String("text")).toString();
    }
    return result;
}
