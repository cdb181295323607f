#include "FormHelper.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QWidget>

#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "Logging.h"
#include "NativeAPI.h"

namespace
{

const QString kMaximized = QStringLiteral("Maximized");
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");

// Rows of a window are named after its class, so that every instance of one window shares them.
QString prefixOf(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('.');
}

const QString kTag = QStringLiteral("FormHelper");
const char *const kUnreadProperty = "rymGeometryUnread";

} // namespace

QVariant FormHelper::getUserSetting(const QString &name, const QString &userName)
{
    bool ok = false;
    return readUserSetting(name, userName, &ok);
}

QVariant FormHelper::readUserSetting(const QString &name, const QString &userName, bool *ok)
{
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Value FROM UserSetting WHERE Name=:name AND UserName=:user"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":user"), userName);
    const bool ran = DBObjectManager::ExecQueryAndRetry(query, QStringLiteral("Relaymo"));
    if (ok)
        *ok = ran;
    // Callers compare with the integer 0 to tell a missing value, as the program always did.
    if (!ran || !query.next())
        return QVariant(0);
    return query.value(0);
}

bool FormHelper::setUserSetting(const QString &name, const QString &userName, const QVariant &value)
{
    return writeUserSetting(name, userName, value);
}

bool FormHelper::writeUserSetting(const QString &name, const QString &userName, const QVariant &value)
{
    // Delete and insert rather than update, so that a name never has two rows even when an older program
    // version left some behind. Both run in one transaction: a failed insert after the delete must not lose
    // the row, which may be the administrator digest or the login flag.
    DBTransaction transaction;
    QSqlQuery remove = DBObjectManager::current()->getNewQuery();
    remove.prepare(QStringLiteral("DELETE FROM UserSetting WHERE Name=:name AND UserName=:user"));
    remove.bindValue(QStringLiteral(":name"), name);
    remove.bindValue(QStringLiteral(":user"), userName);
    if (!DBObjectManager::ExecQueryAndRetry(remove, kTag))
        return false;

    QSqlQuery insert = DBObjectManager::current()->getNewQuery();
    insert.prepare(QStringLiteral("INSERT INTO UserSetting (UniqueID , UserName , Name , Value ) VALUES ( :uuid , "
                                  ":user , :name , :value )"));
    insert.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString(QUuid::WithBraces));
    insert.bindValue(QStringLiteral(":user"), userName);
    insert.bindValue(QStringLiteral(":name"), name);
    insert.bindValue(QStringLiteral(":value"), value.toString());
    return DBObjectManager::ExecQueryAndRetry(insert, kTag) && transaction.commit();
}

bool FormHelper::isAbsent(const QVariant &value)
{
    // Qt 4 compared a read value with the integer 0 in the value's own type: a number 0, or the text "0".
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() == 0;
    case QMetaType::Double:
        return value.toDouble() == 0.0;
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::QString:
        return value.toString() == QLatin1String("0");
    default:
        return false;
    }
}

void FormHelper::restoreState(QWidget *widget)
{
    if (!widget)
        return;
    const DBSeparateAction turn(DBAction::GiveUp);
    const QString user = NativeAPI::getEnvironmentUserName();
    const QString prefix = prefixOf(widget);
    widget->setProperty(kUnreadProperty, false);
    const auto stored = [&](const QString &key) {
        bool read = false;
        const QVariant value = readUserSetting(prefix + key, user, &read);
        // A geometry that could not be read is not stored over the stored one when the window closes.
        if (!read)
            widget->setProperty(kUnreadProperty, true);
        return value;
    };

    const QVariant maximized = stored(kMaximized);
    if (isAbsent(maximized))
        return;
    if (maximized.toBool()) {
        widget->showMaximized();
        return;
    }

    const QVariant height = stored(kHeight);
    const QVariant width = stored(kWidth);
    if (isAbsent(height) || isAbsent(width))
        return;
    widget->resize(width.toInt(), height.toInt());
    // A stored position of 0 is a position: only the size decides whether the geometry was stored.
    const int top = stored(kTop).toInt();
    const int left = stored(kLeft).toInt();
    widget->move(left, top);
}

void FormHelper::storeState(QWidget *widget)
{
    if (!widget || widget->property(kUnreadProperty).toBool())
        return;
    const DBSeparateAction turn(DBAction::GiveUp);
    DBTransaction transaction;
    const QString user = NativeAPI::getEnvironmentUserName();
    const QString prefix = prefixOf(widget);

    const bool maximized = widget->isMaximized();
    setUserSetting(prefix + kMaximized, user, maximized);
    // A maximized window keeps its last normal geometry stored.
    if (maximized)
        return;
    setUserSetting(prefix + kHeight, user, widget->height());
    setUserSetting(prefix + kWidth, user, widget->width());
    setUserSetting(prefix + kTop, user, widget->pos().y());
    setUserSetting(prefix + kLeft, user, widget->pos().x());
}
