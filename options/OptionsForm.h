#pragma once

#include <QDialog>
#include <QString>

#include "WarningBox.h"
#include "sDBData.h"
#include "ui_OptionsForm.h"

class QCloseEvent;
class QShowEvent;

// The options dialog: billing defaults, import thresholds, the database in use (the SQLite file, or a
// SQL Server connection with its test and the creation of a new database), the captions of the custom
// fields, the protection by an administrator password and the log. In database-only mode, run at a
// first start before the program's database is opened, it shows the database page alone and never
// touches that database.
class OptionsForm : public QDialog
{
    Q_OBJECT

public:
    OptionsForm(QWidget *parent, bool databaseOnly);
    ~OptionsForm() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void setDatabaseUse(int index);
    void setSQLOptions();
    void testConnection();
    void pushButtonCancel_clicked();
    void pushButtonOK_clicked();
    void pushButtonSetPwd_clicked();
    void toolButtonDeleteCurrency_clicked();
    void updateUI();
    void browseDatabase();
    void browseLoggingFolder();
    void openLoggingFolder();
    void comboBoxCurrencyTextChanged();
    void comboBoxCurrencySelectionChanged();
    void protectManagerStateChanged();
    void showMSQLHelp();
    void setSessionPath();

private:
    void initialize();
    void fillControls();
    // Writes the settings; false (and nothing of the options kept) when the database refused them.
    bool store();
    bool checkForm();
    bool checkInput(sDBData data);
    void setCheckBoxInsertOldDB(bool enable);
    void setSessionPath(bool showMessage);
    void setControlsUsingSQLite();
    void setControlsUsingSQLServer();

    // The SQL Server block as the user filled it, each text trimmed once (the same texts are tested,
    // used for the creation and stored).
    sDBData sqlServerFields() const;
    // Refuses, naming the field, a value that the SQL Server driver could not pass on unchanged: among the
    // fields a connection test sends (forTest) or those OK stores and creates a database with.
    bool checkSqlServerValues(bool forTest);
    void createDatabase();
    bool storeOptions();
    void storeSettingsFileKeys();
    // Checks made before anything is written; each says what is wrong.
    bool checkProtection();
    bool checkFolders();
    void showWarning(const WarningBox::sDialogProperties &properties);
    void showMessage(const QString &text);
    bool usingSqlServer() const;
    QString messageTitle() const;

    Ui_OptionsFormClass ui;
    sDBData dbData;
    bool stateRestored;
    bool databaseOnly;
    // What the fields showed when filled, so that only what the user changed is written.
    QString shownSQLite;
    QString shownLoggingFolder;
    QString shownSqlPwd;
    // The stored SQL Server password could not be decrypted and shows as empty.
    bool storedSqlPwdUnreadable = false;
};
