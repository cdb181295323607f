#pragma once

#include <QDialog>

#include "ui_LoginForm.h"

// Asks for the administrator password at start; accepted only with the right password.
class LoginForm : public QDialog
{
    Q_OBJECT

public:
    explicit LoginForm(QWidget *parent = nullptr);

    // MD5 of the trimmed password as Latin-1 text, the form the stored digest has.
    static QByteArray passwordDigest(const QString &password);

private slots:
    void pushButtonCancel_clicked();
    void pushButtonOK_clicked();

private:
    void initialize();
    void wireUpSignals();
    enum class Check
    {
        Confirmed,
        Refused,
        // The stored digest could not be read.
        Unread
    };
    Check confirmPassword();

    Ui_LoginFormClass ui;
};
