#pragma once

#include <memory>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "AppSettings.h"
#include "ChangeLog.h"
#include "DBObjectManager.h"
#include "RYManager.h"
#include "ScriptedSeams.h"
#include "TdsListener.h"
#include "TestProfile.h"

// The two kinds of database a user works on, for tests that run the same work
// on each and compare what it left: the user's own SQLite file, and a SQL
// Server database that the first start's set-up creates on the stand-in server
// (faketds.py, which keeps its data), reached through unixODBC and the FreeTDS
// driver as a real server would be.
namespace BackendFixture
{

inline const QString kSQLite = QStringLiteral("SQLite");
inline const QString kSqlServer = QStringLiteral("SQL Server");

// The login and database of the set-up; the quote and semicolon must reach the
// server unchanged.
inline const QString kDatabase = QStringLiteral("rymday");
inline const QString kUser = QStringLiteral("rymuser");
inline const QString kPassword = QStringLiteral("Pw'1;x");

inline bool haveFreeTds()
{
    QFile drivers(QStringLiteral("/etc/odbcinst.ini"));
    return drivers.open(QIODevice::ReadOnly) && drivers.readAll().contains("[FreeTDS]");
}

// What the user enters in the first start's options: a new database on the
// server, made by the program's set-up.
inline QString setUpHost;

inline int createDatabaseOnServer(QDialog &dialog)
{
    const auto edit = [&dialog](const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name)); };
    auto *createNew = dialog.findChild<QRadioButton *>(QStringLiteral("radioButtonCreateNewRYMdb"));
    if (!createNew || !edit("lineEditHost") || !edit("lineUser")) {
        qWarning("the first start's options show no SQL Server set-up");
        return QDialog::Rejected;
    }
    createNew->click();
    edit("lineEditHost")->setText(setUpHost);
    edit("lineEditDatabase")->setText(kDatabase);
    edit("lineEditUserName")->setText(kUser);
    edit("lineEditPassword")->setText(kPassword);
    edit("lineUser")->setText(QStringLiteral("sa"));
    edit("linePasswordUser")->setText(QStringLiteral("admin"));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
    return dialog.result();
}

// A fresh user with the product stand-in installed whose first start uses the
// given kind of database. On SQL Server the stand-in server runs as long as the
// object, and every window and process of the test reaches the same data.
class Backend
{
public:
    explicit Backend(const QString &kind, const QVariantMap &settings = {}, const QStringList &serverModes = {})
        : kind(kind)
    {
        if (!settings.isEmpty())
            TestProfile::writeIni(profile.profileDir(), settings);
        if (onServer()) {
            server = std::make_unique<TdsListener>(serverModes);
            TestProfile::writeIni(profile.workDir(), {{QStringLiteral("showsqlconfig"), true}});
        }
        profile.initSettings();
        if (!profile.installStandIn())
            qWarning("The Relaymo stand-in could not be installed");
        ChangeLog::reset();
    }

    bool onServer() const
    {
        return kind == kSqlServer;
    }

    // Why the test cannot run here; empty when it can. A test fails on it rather than skip, so that a broken stand-in
    // or a driver the install script did not register cannot pass unseen.
    QString missing() const
    {
        if (!onServer())
            return QString();
        if (!haveFreeTds())
            return QStringLiteral("The FreeTDS driver is not registered with "
                                  "unixODBC (/etc/odbcinst.ini); run "
                                  "scripts/install-deps.sh.");
        return server->isListening() ? QString() : server->failure();
    }

    // Opens a window as a start of the program does. The first start on SQL
    // Server runs the set-up, which creates the database on the server and
    // switches the program to it before the window reads anything.
    std::unique_ptr<RYManager> openWindow()
    {
        DBObjectManager::dispose();
        ChangeLog::reset();
        if (onServer() && AppSettings::isShowOptionsOnStart()) {
            setUpHost = server->host();
            ScriptedSeams::answerDialogs(createDatabaseOnServer);
        }
        auto window = std::make_unique<RYManager>();
        ScriptedSeams::answerDialogs(nullptr);
        return window;
    }

    // Whether the open database is the kind asked for: a test that ran on the
    // file by mistake proves nothing.
    bool isOpenOnItsKind() const
    {
        if (!DBObjectManager::isInitialized())
            return false;
        const QString driver = DBObjectManager::current()->getDB().driverName();
        return onServer() ? driver == QLatin1String("QODBC") && AppSettings::getUseSqlServer()
                          : driver == QLatin1String("QSQLITE");
    }

    // What went wrong, for a failed check: the boxes shown, the program's logged errors and the server's refusals.
    QString diagnosis() const
    {
        QStringList lines;
        for (const ScriptedSeams::ShownBox &box : ScriptedSeams::shownBoxes())
            lines << QStringLiteral("box: ") + box.text;
        lines << TestProfile::readFile(profile.logFile()).split(QLatin1Char('\n')).filter(QStringLiteral("[ERROR]"));
        if (server) {
            lines << QStringLiteral("events: %1").arg(server->events().size());
            for (const QJsonObject &event : server->events()) {
                const QString kind = event.value(QLatin1String("event")).toString();
                if (qEnvironmentVariableIsSet("RYM_DEBUG_SERVER") || kind == QLatin1String("unreadable") ||
                    kind == QLatin1String("error") || kind == QLatin1String("unsupported"))
                    lines << QStringLiteral("server %1: %2 [%3] %4")
                                 .arg(kind, event.value(QLatin1String("error")).toString(),
                                      event.value(QLatin1String("text")).toString(),
                                      QJsonDocument(event).toJson(QJsonDocument::Compact));
            }
        }
        if (qEnvironmentVariableIsSet("RYM_DEBUG_SERVER"))
            fprintf(stderr, "%s\n", qPrintable(lines.join(QLatin1Char('\n'))));
        return lines.join(QLatin1Char('\n'));
    }

    // The stand-in server's log of what the program sent that it could not read
    // as T-SQL.
    QStringList unreadStatements() const
    {
        QStringList texts;
        if (!server)
            return texts;
        for (const QJsonObject &event : server->events()) {
            if (event.value(QLatin1String("event")).toString() == QLatin1String("unreadable"))
                texts << event.value(QLatin1String("text")).toString();
        }
        return texts;
    }

    const QString kind;
    TestProfile profile;
    std::unique_ptr<TdsListener> server;
};

} // namespace BackendFixture
