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
    // Writes the settings file, then what is kept in the database; false (and says which were not kept) when
    // either refused them.
    bool store();
    // The second half of store(): what is kept in the database; false (and says so) when it refused them.
    bool storeOptionsKeptInDatabase();
    bool checkForm();
    // The rate typed into the rate field; false when the text is no rate from 0 to 999.99.
    bool typedRate(double *rate) const;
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
    // False when the settings file refused a value.
    bool storeSettingsFile();
    void storeSettingsFileKeys();
    // False when the database refused the options kept there; then none of them is changed.
    bool storeDatabaseOptions();
    // A null text when the caption field is left as shown.
    QString captionToStore(int type) const;
    // Checks made before anything is written; each says what is wrong.
    bool checkProtection();
    bool checkFolders();
    bool checkLoggingFolder();
    void showWarning(const WarningBox::sDialogProperties &properties);
    void showMessage(const QString &text);
    void showFailure(const QString &text);
    // Takes the list's entry for a typed currency that the database cannot keep away again, the field keeping the text
    // for the user to mend, and tells why (once for the same text).
    void refuseCurrency(const QString &text, const QString &unstorable);
    bool usingSqlServer() const;
    QString messageTitle() const;
    // The modes, qualities and currencies offered; a list that could not be read is marked.
    void fillListsFromDatabase();
    // The field's stored value could not be read: it is shown as such, takes no input, and is not written back.
    void markUnread(QWidget *field);
    // Whether the database takes changes now. A mode that could not be read refuses them, and the user is told with
    // unreadText (%1 the reason); read-only mode refuses them, with a word only where tellReadOnly says so.
    bool databaseTakesChanges(const QString &unreadText, bool tellReadOnly = false);

    Ui_OptionsFormClass ui;
    sDBData dbData;
    bool stateRestored;
    bool databaseOnly;
    // What the fields showed when filled, so that only what the user changed is written.
    QString shownSQLite;
    QString shownLoggingFolder;
    QString shownSqlPwd;
    QStringList shownCaptions;
    bool shownProtection = false;
    // The stored SQL Server password could not be decrypted and shows as empty.
    bool storedSqlPwdUnreadable = false;
    // The currency text last refused: the field signals the end of its editing more than once for one Return, and
    // the user is told once.
    QString refusedCurrency;
    QList<QWidget *> unreadFields;
    bool geometryRestored = false;
};
