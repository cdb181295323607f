#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// Named values per user in table UserSetting, and the window geometry kept in them.
class FormHelper
{
public:
    // The stored value, or the integer 0 when there is no row or the statement fails.
    static QVariant getUserSetting(const QString &name, const QString &userName);
    // The same, telling a failed statement (ok false) apart from a missing row (ok true, the integer 0),
    // for the settings that must fail closed.
    static QVariant readUserSetting(const QString &name, const QString &userName, bool *ok);
    // Replaces the row in one transaction (joining the caller's): either the new value is stored, or the
    // old row stays as it was and the result is false. Inside a caller's transaction a failure rolls that
    // whole transaction back.
    static bool setUserSetting(const QString &name, const QString &userName, const QVariant &value);
    // The same; kept for the callers that were written against this name.
    static bool writeUserSetting(const QString &name, const QString &userName, const QVariant &value);
    // Whether a value read by getUserSetting counts as absent (no row, a failure or the text "0").
    static bool isAbsent(const QVariant &value);

    // A window's geometry is worth no wait: both give up at once on another user's lock, as a timer's turn does, and
    // leave the action under way as they found it. A geometry that could not be read is not stored when it closes.
    static void restoreState(QWidget *widget);
    static void storeState(QWidget *widget);
};
