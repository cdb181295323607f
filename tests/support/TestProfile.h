#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// A fresh user for one test: a temporary HOME, a working directory inside it, LOGNAME, and the
// program's singletons and seams put back to their state at program start. Restores on destruction.
class TestProfile
{
public:
    explicit TestProfile(const QString &userName = QStringLiteral("testuser"));
    ~TestProfile();
    TestProfile(const TestProfile &) = delete;
    TestProfile &operator=(const TestProfile &) = delete;

    // How long the program's statements wait for another user's lock in a test: long enough for a colleague's short
    // write to pass, short enough that a test counts the waits of a lock held for good rather than sitting out the
    // program's ten seconds each time.
    static constexpr int kLockWaitMs = 1000;

    QString home() const;
    QString workDir() const;
    // ~/Library/Logs/Relaymo Manager, the default profile folder.
    QString profileDir() const;
    QString logFile() const;

    // Writes keys into an ini file ("rymanager.ini" of the given folder).
    static void writeIni(const QString &folder, const QVariantMap &values);
    // Runs the settings start-up (AppSettings::Init) as the program's start does.
    void initSettings();
    // Puts a copy of the product stand-in bundle at $HOME/Relaymo.app.
    bool installStandIn() const;

    static QString readFile(const QString &path);

private:
    QTemporaryDir root;
    QString previousDir;
    QByteArray previousHome;
    QByteArray previousLogName;
};
