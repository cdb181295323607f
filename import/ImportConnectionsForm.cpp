#include "ImportConnectionsForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QShowEvent>

#include "AppSettings.h"
#include "ConnectionImporter.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "FormHelper.h"
#include "Seams.h"
#include "qobjecthelper.h"

ImportConnectionsForm::ImportConnectionsForm(QWidget *parent)
    : QDialog(parent)
{
    {
        RYWaitCursor waitCursor;
        ui.setupUi(this);
    }
    wasShown = false;
    initialize();
}

void ImportConnectionsForm::initialize()
{
    setWindowTitle(tr("Import connections"));
    ui.groupBoxSelectFile->setTitle(tr("Select connection file"));
    ui.pushButtonBrowse->setText(tr("Browse..."));
    ui.pushButtonCancel->setText(tr("&Cancel"));
    ui.pushButtonOK->setText(tr("&OK"));
    // The form puts OK first; the program's dialogs keep OK last.
    ui.hlOKCancel->removeWidget(ui.pushButtonOK);
    ui.hlOKCancel->addWidget(ui.pushButtonOK);
    wireUpSignals();
    updateUI();
}

void ImportConnectionsForm::wireUpSignals()
{
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonOK_Click);
    connect(ui.pushButtonBrowse, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonBrowse_Click);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &ImportConnectionsForm::pushButtonCancel_Click);
    connect(ui.lineEditConnectionFile, &QLineEdit::textChanged, this, &ImportConnectionsForm::updateUI);
}

QString ImportConnectionsForm::typedPath() const
{
    return ui.lineEditConnectionFile->text().trimmed();
}

void ImportConnectionsForm::updateUI()
{
    ui.pushButtonOK->setEnabled(!typedPath().isEmpty());
}

bool ImportConnectionsForm::checkForm() const
{
    return QFileInfo(typedPath()).isFile();
}

void ImportConnectionsForm::pushButtonBrowse_Click()
{
    const QString chosen =
        Seams::getOpenFileName(this, tr("Open connection file"), QDir::currentPath(),
                               tr("Connection file (connections.txt);;All files (*.*)"));
    if (!chosen.isEmpty())
        ui.lineEditConnectionFile->setText(QDir::toNativeSeparators(chosen));
}

void ImportConnectionsForm::pushButtonOK_Click()
{
    if (!checkForm()) {
        inform(tr("Please check your input."));
        return;
    }
    // The path checked is the path imported: blanks around a pasted path must not make the import miss the file. A run
    // that failed changed nothing: the dialog stays, for another try or Cancel.
    if (import(typedPath()))
        accept();
}

void ImportConnectionsForm::pushButtonCancel_Click()
{
    reject();
}

bool ImportConnectionsForm::import(const QString &path)
{
    // One action: another user's lock refuses the run once, and the message that follows waits on nothing.
    const DBAction action;
    const DBReads statements;
    QFile file(path);
    const int count = ConnectionImporter::importConnections(file);
    if (count == ConnectionImporter::ImportFailed) {
        // The database's refusal names the cause, another user's lock above all; without one, the log file does.
        inform(statements.allRead()
                   ? tr("The connections could not be imported; nothing was changed. The log file names the cause.")
                   : tr("The connections could not be imported: %1. Nothing was changed.")
                         .arg(DBObjectManager::current()->lastFailureReason()),
               QMessageBox::Warning);
        return false;
    }
    if (count == ConnectionImporter::ImportUnreadable)
        inform(tr("The file could not be read; no connections were imported."), QMessageBox::Warning);
    else if (count <= 0)
        inform(tr("No new connections imported."));
    else
        inform(QString::number(count) + tr(" connections successfully imported."));
    return true;
}

void ImportConnectionsForm::inform(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, AppSettings::getApplicationTitle(), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

void ImportConnectionsForm::showEvent(QShowEvent *)
{
    if (wasShown)
        return;
    FormHelper::restoreState(this);
    wasShown = true;
}

void ImportConnectionsForm::closeEvent(QCloseEvent *)
{
    FormHelper::storeState(this);
}
