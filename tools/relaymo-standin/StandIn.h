#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QShowEvent;

// The stand-in's window: says what it was asked to do. A session started with "-i <ID>" lasts from the window's
// first showing to its closing; when it closes, the session is appended to the product's connection log in the
// log's own line format.
class StandIn : public QWidget
{
    Q_OBJECT

public:
    explicit StandIn(const QStringList &arguments, QWidget *parent = nullptr);

    // The log line of a session: ID, start, finish (UTC, "dd-MM-yyyy hh:mm:ss"), user, mode word and session GUID,
    // separated by tabs.
    static QString sessionLine(const QString &relaymoId, const QDateTime &start, const QDateTime &finish,
                               const QString &user, const QString &modeWord, const QString &guid);
    // The mode word the log gives a session started with "--mode <name>" (RemoteControl when none).
    static QString modeWord(const QString &modeName);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void appendSession();

    QStringList arguments;
    QDateTime opened;
    bool sessionWritten = false;
};

// Records the version the stand-in advertises in the product's preference file, as an installed product has it.
void writeVersionPreference(const QString &version);
// Writes the arguments, one a line, to ~/Library/Logs/Relaymo/standin-arguments.txt for tests to read.
void recordArguments(const QStringList &arguments);
// Lets SIGTERM close the window as the user would, so that the session is still logged.
void closeOnTermination(QWidget &window);
