// The settings kept in the database, so that every user of a shared database sees them.

#include "AppSettings.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QUuid>

#include "Constants.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "Logging.h"

namespace
{

const QString kAllUsers = QStringLiteral("All");
const QString kTag = QStringLiteral("AppSettings");

// Default captions of the custom fields 1 to 8.
const char *const kFieldCaptions[] = {
    QT_TRANSLATE_NOOP("AppSettings", "Contact"), QT_TRANSLATE_NOOP("AppSettings", "Company"),
    QT_TRANSLATE_NOOP("AppSettings", "E-Mail"),  QT_TRANSLATE_NOOP("AppSettings", "Phone"),
    QT_TRANSLATE_NOOP("AppSettings", "OS"),      QT_TRANSLATE_NOOP("AppSettings", "Hardware"),
    QT_TRANSLATE_NOOP("AppSettings", "Free field 7"),
    QT_TRANSLATE_NOOP("AppSettings", "Free field 8"),
};

// A protective flag: no row, an empty text, "0" or "false" is off, any other text on. A row that
// cannot be read while the database is open counts as on, so that a damaged table does not lift the
// protection; without any database there is nothing to protect and the user must reach the options.
bool protectiveFlag(const QString &name, bool *read)
{
    bool ok = false;
    const QVariant value = FormHelper::readUserSetting(name, kAllUsers, &ok);
    if (read)
        *read = ok;
    if (ok)
        return value.toBool();
    if (!DBObjectManager::isInitialized())
        return false;
    Logging::LogError(QStringLiteral("AppSettings: could not read '%1'; assuming it is set.").arg(name));
    return true;
}

} // namespace

bool AppSettings::getIsReadOnlyMode(bool *read)
{
    return protectiveFlag(gSettingIsReadOnly, read);
}

bool AppSettings::getUseLogin(bool *read)
{
    return protectiveFlag(gSettingUseLogin, read);
}

bool AppSettings::setUseLogin(bool value)
{
    return FormHelper::setUserSetting(gSettingUseLogin, kAllUsers, value);
}

QByteArray AppSettings::getAdminPwdHash(bool *read)
{
    // Without a row the value is the number 0, whose text "0" decodes to one zero byte: no MD5 digest.
    const QVariant stored = FormHelper::readUserSetting(gSettingAdminPwd, kAllUsers, read);
    return QByteArray::fromHex(stored.toString().toLatin1());
}

bool AppSettings::isAdminPwdAcceptable(const QString &password)
{
    // Latin-1 conversion turns every other character into "?", so such passwords would share digests.
    for (const QChar c : password.trimmed()) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
}

QString AppSettings::adminPwdDigest(const QString &password)
{
    if (!isAdminPwdAcceptable(password))
        return QString();
    const QByteArray digest = QCryptographicHash::hash(password.trimmed().toLatin1(), QCryptographicHash::Md5);
    return QString::fromLatin1(digest.toHex());
}

bool AppSettings::setAdminPwdHash(const QString &password)
{
    const QString digest = adminPwdDigest(password);
    if (digest.isNull()) {
        Logging::LogWarn(QStringLiteral("AppSettings: administrator password refused: characters outside Latin-1."));
        return false;
    }
    return FormHelper::writeUserSetting(gSettingAdminPwd, kAllUsers, digest);
}

QString AppSettings::getFFDescByType(Partner::CustomFieldType type, bool *read)
{
    QString caption;
    QSqlQuery query = DBObjectManager::current()->getNewQuery();
    query.prepare(QStringLiteral("SELECT Name FROM CustomFieldDesc WHERE Type=:type"));
    query.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    const bool ran = DBObjectManager::ExecQueryAndRetry(query, kTag);
    if (read)
        *read = ran;
    if (ran && query.next())
        caption = query.value(0).toString();
    if (!caption.isEmpty())
        return caption;
    return defaultFFDesc(type);
}

QString AppSettings::defaultFFDesc(Partner::CustomFieldType type)
{
    if (type < Partner::FFContact || type > Partner::FFField8)
        return QString(QLatin1String(""));
    return tr(kFieldCaptions[type - Partner::FFContact]);
}

bool AppSettings::setFFDescByType(Partner::CustomFieldType type, const QString &name)
{
    QSqlQuery find = DBObjectManager::current()->getNewQuery();
    find.prepare(QStringLiteral("SELECT ID FROM CustomFieldDesc WHERE Type=:type"));
    find.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    if (!DBObjectManager::ExecQueryAndRetry(find, kTag))
        return false;
    const bool found = find.next();

    QSqlQuery write = DBObjectManager::current()->getNewQuery();
    if (found) {
        write.prepare(QStringLiteral("UPDATE CustomFieldDesc SET Name=:value WHERE ID=:id"));
        write.bindValue(QStringLiteral(":value"), name);
        write.bindValue(QStringLiteral(":id"), find.value(0));
    } else {
        write.prepare(QStringLiteral(
            "INSERT INTO CustomFieldDesc (UniqueID, Name , Type ) VALUES ( :uuid , :name , :type )"));
        write.bindValue(QStringLiteral(":uuid"), QUuid::createUuid().toString(QUuid::WithBraces));
        write.bindValue(QStringLiteral(":name"), name);
        write.bindValue(QStringLiteral(":type"), static_cast<int>(type));
    }
    return DBObjectManager::ExecQueryAndRetry(write, kTag);
}

QString AppSettings::getApplicationTitle(bool nameOnly)
{
    QString title = QStringLiteral("Relaymo Manager");
    if (nameOnly)
        return title;
    if (isManagerPortable())
        title += QStringLiteral(" Portable");
    // A look-up that another user's lock refused says nothing of the mode; a flag the database cannot hold protects.
    bool read = false;
    if (getIsReadOnlyMode(&read) && (read || !DBObjectManager::current()->lastFailureWasLockTimeout()))
        title += tr(" (Read-Only)");
    return title;
}
