#pragma once

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QShowEvent;

// The stand-in's window: says what it was asked to do. A session started with "-i <ID>" lasts from the window's
// first showing to its closing; when it closes, the session is appended to the product's connection log in the
// log's own line format and, when a recording folder is set, recorded there. Started with "--play <file>", it shows
// the header lines of that recording.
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
    // The header of a recording as the product writes it: the lines up to and including "BEGIN".
    static QString recordingHeader(const QDateTime &start, const QString &guid, const QString &relaymoId,
                                   const QString &ownId);
    // What the window shows for "--play <file>": the path and the recording's header lines (at most 20, up to the
    // line holding "BEGIN"), or why the file could not be read.
    static QString playText(const QString &path);

    // The text the window shows.
    QString shownText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void appendSession();
    void writeRecording(const QDateTime &start, const QString &relaymoId, const QString &guid) const;

    QStringList arguments;
    QString text;
    QDateTime opened;
    bool sessionWritten = false;
};

// Records the version the stand-in advertises in the product's preference file, as an installed product has it.
void writeVersionPreference(const QString &version);
// Writes the arguments, one a line, to ~/Library/Logs/Relaymo/standin-arguments.txt (readable by the user alone) for
// tests to read, when the environment variable RELAYMO_STANDIN_RECORD_ARGUMENTS is 1.
void recordArguments(const QStringList &arguments);
// Writes what the window shows to ~/Library/Logs/Relaymo/standin-window.txt for tests to read.
void recordWindowText(const QString &text);
// Lets SIGTERM close the window as the user would, so that the session is still logged.
void closeOnTermination(QWidget &window);
