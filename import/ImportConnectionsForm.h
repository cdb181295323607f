#pragma once

#include <QDialog>
#include <QMessageBox>

#include "ui_ImportConnectionsForm.h"

class QCloseEvent;
class QShowEvent;

// Imports a connection log chosen by the user, with the routine the import timer uses, and says how many
// connections it imported.
class ImportConnectionsForm : public QDialog
{
    Q_OBJECT

public:
    explicit ImportConnectionsForm(QWidget *parent = nullptr);

    // Whether a file exists at the path typed, trimmed.
    bool checkForm() const;
    // Imports the file and reports the count; false when the run failed, which changed nothing.
    bool import(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void pushButtonBrowse_Click();
    void pushButtonOK_Click();
    void pushButtonCancel_Click();
    void updateUI();

private:
    void initialize();
    void wireUpSignals();
    void inform(const QString &text, QMessageBox::Icon icon = QMessageBox::Information);
    QString typedPath() const;

    Ui_ImportConnectionsFormClass ui;
    bool wasShown = false;
};
