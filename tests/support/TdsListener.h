#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The tests' stand-in SQL Server (faketds.py beside this file) on a free port of 127.0.0.1: the real ODBC driver
// logs in to it, and a test reads what the server received. Stopped with the object.
class TdsListener
{
public:
    // The modes of faketds.py: "data:DIR", "database:NAME", "failon:TEXT", "refuse:NUMBER:TEXT", "dropon:TEXT",
    // "reseton:TEXT", "gone-after-drop", "row:TEXT=V,...", "norow:TEXT", "lockon:TEXT:SECONDS". A transaction request
    // counts as the statement "TM_BEGIN", "TM_COMMIT" or "TM_ROLLBACK". The databases are kept in the listener's own
    // folder unless "data:DIR" names another.
    explicit TdsListener(const QStringList &modes = {});
    // The mode "lockon:TEXT:SECONDS" for another user's lock held a little longer than the program waits for it in a
    // test, so that the program gives up on it.
    static QString lockOn(const QString &text);
    ~TdsListener();
    TdsListener(const TdsListener &) = delete;
    TdsListener &operator=(const TdsListener &) = delete;

    // Whether the listener came up; why not, otherwise.
    bool isListening() const;
    QString failure() const;
    // The host as the options dialog takes it: "127.0.0.1,PORT".
    QString host() const;
    // What arrived so far, one object an event ("login", "statement", "transaction", "refused", "dropped",
    // "unreadable", "error", "lockwait", "locktimeout", "unsupported", "close").
    QList<QJsonObject> events() const;
    // The logins that arrived, each as "user|password|database".
    QStringList logins() const;
    // The texts of the statements that ran, in order.
    QStringList statements() const;

private:
    QTemporaryDir folder;
    QProcess process;
    quint16 port = 0;
    QString why;
};
