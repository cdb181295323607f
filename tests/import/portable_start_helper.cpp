// Stands in for the program's executable inside an exported portable copy (the test puts it in the bundle as
// "RYManager"), so that a test can start the copy as a process of its own: it runs the program's whole start (Startup::run) with the login answered through the
// seams, first with a wrong password and then with "secret", prints what it was shown and closes the window once
// it is up. Output: "LOGIN", "BOX <title>: <text>" for each message box, "TITLE <window title>". With
// RYM_REAL_FILE_DIALOG set, a folder chooser is Qt's own file dialog, closed as soon as it is up, so that whatever
// the dialog keeps of its state is written as a person's use of it would write it.

#include <cstdio>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Seams.h"
#include "Startup.h"

namespace
{
void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int printBox(QMessageBox &box)
{
    print(QStringLiteral("BOX %1: %2").arg(box.windowTitle(), box.text()));
    return QMessageBox::Ok;
}

void closeMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("RYManager") && widget->isVisible()) {
            print(QStringLiteral("TITLE ") + widget->windowTitle());
            widget->close();
        }
    }
}

int answerLogin(QDialog &dialog)
{
    if (!dialog.inherits("LoginForm")) {
        print(QStringLiteral("DIALOG ") + QString::fromLatin1(dialog.metaObject()->className()));
        return QDialog::Rejected;
    }
    print(QStringLiteral("LOGIN"));
    auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditPassword"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonLogin"));
    if (!password || !ok)
        return QDialog::Rejected;
    password->setText(QStringLiteral("wrong"));
    ok->click();
    if (dialog.result() == QDialog::Accepted)
        return QDialog::Accepted;
    password->setText(QStringLiteral("secret"));
    ok->click();
    if (dialog.result() == QDialog::Accepted)
        QTimer::singleShot(0, closeMainWindow);
    return dialog.result();
}

QString noFolder(QWidget *parent, const QString &caption, const QString &folder, QFileDialog::Options options)
{
    print(QStringLiteral("CHOOSER ") + caption);
    if (qEnvironmentVariableIsEmpty("RYM_REAL_FILE_DIALOG"))
        return QString();
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}
} // namespace

int main(int argc, char *argv[])
{
    Seams::setDialogRunner(answerLogin);
    Seams::setMessageBoxRunner(printBox);
    Seams::setDirectoryChooser(noFolder);
    return Startup::run(argc, argv);
}
