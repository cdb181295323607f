#include "LoginForm.h"

#include <QCryptographicHash>
#include <QMessageBox>

#include "AppSettings.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "Seams.h"

LoginForm::LoginForm(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
}

void LoginForm::initialize()
{
    setWindowTitle(tr("Login"));
    // Both the padlock picture and the caption name the field as its buddy, and a screen reader takes its name from
    // the first of them, which has no text.
    ui.lineEditPassword->setAccessibleName(ui.label->text());
    ui.hlOKCancel->removeWidget(ui.pushButtonLogin);
    ui.hlOKCancel->addWidget(ui.pushButtonLogin);
    wireUpSignals();
}

void LoginForm::wireUpSignals()
{
    connect(ui.pushButtonLogin, &QPushButton::clicked, this, &LoginForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &LoginForm::pushButtonCancel_clicked);
}

QByteArray LoginForm::passwordDigest(const QString &password)
{
    // Stored digests were made this way (characters outside Latin-1 count as "?"); existing databases
    // and portable copies depend on it.
    return QCryptographicHash::hash(password.trimmed().toLatin1(), QCryptographicHash::Md5);
}

LoginForm::Check LoginForm::confirmPassword()
{
    bool read = false;
    const QByteArray stored = AppSettings::getAdminPwdHash(&read);
    if (!read)
        return Check::Unread;
    return passwordDigest(ui.lineEditPassword->text()) == stored ? Check::Confirmed : Check::Refused;
}

void LoginForm::pushButtonCancel_clicked()
{
    reject();
}

void LoginForm::pushButtonOK_clicked()
{
    const DBAction action;
    const Check check = confirmPassword();
    if (check == Check::Confirmed) {
        accept();
        return;
    }
    // A digest that could not be read says nothing of the password typed.
    const QString text =
        check == Check::Unread
            ? tr("The password could not be checked: %1.").arg(DBObjectManager::current()->lastFailureReason())
            : tr("Login failed! Please try again.");
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(false), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}
