// One export of a portable copy as a process of its own, so that a test can kill it part way: it starts as the
// program does (settings of its profile, the database through the gateway) and exports into the folder given
// with the password "secret". Each step the export reports is printed as "step NAME", and the worker then waits
// for a line on standard input before it goes on, so that the kill lands at the step the test chose. At the end
// it prints "finished exported" or "finished failed".
#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "AppSettings.h"
#include "DBObjectManager.h"
#include "ExportManagerForm.h"
#include "Seams.h"
#include "WorkerReports.h"

namespace
{
void waitForGo()
{
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        say(QStringLiteral("no go"));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        say(QStringLiteral("usage: export_worker DESTINATION BUNDLE SIBLING"));
        return 2;
    }
    Seams::setMessageBoxRunner(reportBox<QMessageBox::Ok>);
    AppSettings::Init();
    DBObjectManager::current();
    ExportManagerForm::setProgramLocations(args.at(2), args.at(3));
    int status = 1;
    {
        ExportManagerForm form;
        QObject::connect(&form, &ExportManagerForm::progressed, [](const QString &step) {
            say(QStringLiteral("step ") + step);
            waitForGo();
        });
        form.findChild<QLineEdit *>(QStringLiteral("lineEditDestination"))->setText(args.at(1));
        form.findChild<QLineEdit *>(QStringLiteral("lineEditPassword"))->setText(QStringLiteral("secret"));
        form.findChild<QLineEdit *>(QStringLiteral("lineEditPasswordConfirm"))->setText(QStringLiteral("secret"));
        form.findChild<QPushButton *>(QStringLiteral("pushButtonOK"))->click();
        const bool exported = form.result() == QDialog::Accepted;
        say(exported ? QStringLiteral("finished exported") : QStringLiteral("finished failed"));
        status = exported ? 0 : 1;
    }
    DBObjectManager::dispose();
    return status;
}
