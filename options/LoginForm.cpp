#include "LoginForm.h"

#include <QCryptographicHash>
#include <QMessageBox>

#include "AppSettings.h"
#include "Seams.h"

LoginForm::LoginForm(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(tr("Login"));
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &LoginForm::pushButtonOK_clicked);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &LoginForm::pushButtonCancel_clicked);
}

QByteArray LoginForm::passwordDigest(const QString &password)
{
    return QCryptographicHash::hash(password.trimmed().toLatin1(), QCryptographicHash::Md5);
}

void LoginForm::pushButtonOK_clicked()
{
    if (passwordDigest(ui.lineEditPassword->text()) == AppSettings::getAdminPwdHash()) {
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(false), tr("Login failed! Please try again."),
                    QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

void LoginForm::pushButtonCancel_clicked()
{
    reject();
}
