#include "OptionsForm.h"

#include <memory>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QUrl>

#include "AppSettings.h"
#include "Currency.h"
#include "DBAction.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "FormHelper.h"
#include "HourlyRate.h"
#include "Logging.h"
#include "Partner.h"
#include "Qt4Compat.h"
#include "RelaymoConnection.h"
#include "RelaymoMode.h"
#include "RelaymoQuality.h"
#include "Seams.h"
#include "SetAdminPwdForm.h"
#include "qobjecthelper.h"

namespace
{
// The digest of the administrator password is an MD5 digest.
const int kDigestLength = 16;

QLineEdit *freeField(const Ui_OptionsFormClass &ui, int type)
{
    QLineEdit *const fields[] = {ui.lineEditFF1, ui.lineEditFF2, ui.lineEditFF3, ui.lineEditFF4,
                                 ui.lineEditFF5, ui.lineEditFF6, ui.lineEditFF7, ui.lineEditFF8};
    return fields[type - 1];
}

// Whether a database file can be made or opened at this path: its folder must exist and take files.
bool databaseFolderUsable(const QString &path)
{
    const QFileInfo file(QDir(AppSettings::getProfileDir()).absoluteFilePath(path));
    if (file.exists())
        return file.isFile();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}
} // namespace

OptionsForm::OptionsForm(QWidget *parent, bool databaseOnly)
    : QDialog(parent)
    , stateRestored(false)
    , databaseOnly(databaseOnly)
{
    RYWaitCursor waitCursor;
    ui.setupUi(this);
    if (usingSqlServer()) {
        const QString host = AppSettings::getSqlHost();
        dbData.currentDatabase =
            host.isEmpty() ? QString() : host + QLatin1Char('\\') + AppSettings::getSqlDatabase();
    } else {
        dbData.currentDatabase = AppSettings::getSQLiteDatabase();
    }
    initialize();
}

OptionsForm::~OptionsForm() = default;

// At a first start the dialog is opened to set SQL Server up; the setting that says so is written
// only when the dialog is accepted, so that a cancelled set-up leaves the program as it was.
bool OptionsForm::usingSqlServer() const
{
    return databaseOnly || AppSettings::getUseSqlServer();
}

// The program's title for message boxes; in database-only mode without the read-only mark, whose
// look-up would open the database.
QString OptionsForm::messageTitle() const
{
    return AppSettings::getApplicationTitle(databaseOnly);
}

void OptionsForm::initialize()
{
    setWindowTitle(tr("Options"));

    // The rate is read as the importer reads it; a validator that rewrites the text on leaving the field would turn a
    // rate the importer takes into another number or into one the field refuses.
    ui.lineEditStandardRate->setValidator(new HourlyRateValidator(ui.lineEditStandardRate));
    ui.lineEditMinConTime->setValidator(new QIntValidator(ui.lineEditMinConTime));
    ui.lineEditInterruptionTime->setValidator(new QIntValidator(ui.lineEditInterruptionTime));

    ui.groupBoxRecordings->hide();

    ui.hlOKCancel->removeWidget(ui.pushButtonOK);
    ui.hlOKCancel->addWidget(ui.pushButtonOK);

    ui.comboBoxDatabaseSystem->setEnabled(false);
    ui.comboBoxDatabaseSystem->setCurrentIndex(1);

    if (databaseOnly) {
        for (int index = 0; index < ui.tabWidget->count(); ++index) {
            if (index != 1)
                ui.tabWidget->setTabEnabled(index, false);
        }
        ui.tabWidget->setCurrentIndex(1);
        ui.groupBoxProperties->setEnabled(false);
    }

    if (usingSqlServer())
        setControlsUsingSQLServer();
    else
        setControlsUsingSQLite();

    fillControls();

    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &OptionsForm::pushButtonCancel_clicked);
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &OptionsForm::pushButtonOK_clicked);
    connect(ui.pushButtonBrowseDatabase, &QPushButton::clicked, this, &OptionsForm::browseDatabase);
    connect(ui.pushButtonOpenLoggingFolder, &QPushButton::clicked, this, &OptionsForm::openLoggingFolder);
    connect(ui.pushButtonBrowseLoggingFolder, &QPushButton::clicked, this, &OptionsForm::browseLoggingFolder);
    connect(ui.toolButtonDeleteCurrency, &QToolButton::clicked, this, &OptionsForm::toolButtonDeleteCurrency_clicked);
    connect(ui.comboBoxCurrency, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OptionsForm::comboBoxCurrencySelectionChanged);
    // Toggled, not stateChanged: a check box clicked by the mouse publishes no state change made while its
    // click is handled, so a refused password would leave the box and its button out of step.
    connect(ui.checkBoxProtectManager, &QCheckBox::toggled, this, &OptionsForm::updateUI);
    connect(ui.pushButtonSetPwd, &QPushButton::clicked, this, &OptionsForm::pushButtonSetPwd_clicked);
    connect(ui.checkBoxProtectManager, &QCheckBox::toggled, this, &OptionsForm::protectManagerStateChanged);
    connect(ui.checkRelaymoRecordPath, &QCheckBox::clicked, this, qOverload<>(&OptionsForm::setSessionPath));
    connect(ui.comboBoxDatabaseSystem, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OptionsForm::setDatabaseUse);
    connect(ui.radioButtonUseexsitingdb, &QRadioButton::clicked, this, &OptionsForm::setSQLOptions);
    connect(ui.radioButtonCreateNewRYMdb, &QRadioButton::clicked, this, &OptionsForm::setSQLOptions);
    connect(ui.buttonTestConnection, &QPushButton::clicked, this, &OptionsForm::testConnection);
    connect(ui.labelImportantInformation, &QLabel::linkActivated, this, &OptionsForm::showMSQLHelp);
    if (QLineEdit *currencyEdit = ui.comboBoxCurrency->lineEdit())
        connect(currencyEdit, &QLineEdit::editingFinished, this, &OptionsForm::comboBoxCurrencyTextChanged);

    updateUI();
}

void OptionsForm::setControlsUsingSQLite()
{
    ui.comboBoxDatabaseSystem->setCurrentIndex(1);
    ui.frameSQLiteOptions->show();
    ui.frame->hide();
}

void OptionsForm::setControlsUsingSQLServer()
{
    ui.comboBoxDatabaseSystem->setCurrentIndex(0);
    ui.frameSQLiteOptions->hide();
    ui.frame->show();
}

void OptionsForm::fillControls()
{
    if (AppSettings::isManagerPortable()) {
        ui.groupBoxRecordings->setTitle(ui.groupBoxRecordings->title() +
                                        tr(" - this feature is not available with Relaymo Manager portable"));
        ui.checkRelaymoRecordPath->setChecked(false);
        ui.checkRelaymoRecordPath->setEnabled(false);
        ui.lineEditSessionFolder->setEnabled(false);
        ui.lineEditSessionFolder->setReadOnly(true);
        ui.labelSessionRecordFolder->setEnabled(false);
    } else {
        ui.checkRelaymoRecordPath->setChecked(AppSettings::getUseRelaymoSessionFolder());
        setSessionPath(false);
    }

    shownSQLite = QDir::toNativeSeparators(AppSettings::getSQLiteDatabase());
    ui.lineEditSQLite->setText(shownSQLite);

    if (usingSqlServer())
        setControlsUsingSQLServer();
    else
        setControlsUsingSQLite();

    if (usingSqlServer())
        ui.radioButtonUseexsitingdb->setChecked(true);
    else
        ui.radioButtonCreateNewRYMdb->setChecked(true);
    setSQLOptions();

    // Nothing above reads the program's database; in database-only mode it must stay closed.
    if (databaseOnly)
        return;

    // One action: another user's lock refuses the first read, and the others give up at once instead of waiting.
    const DBAction action;
    fillListsFromDatabase();
    const QString standardCurrency = AppSettings::getStandardCurrency();
    const int currencyIndex =
        ui.comboBoxCurrency->findText(standardCurrency, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui.comboBoxCurrency->setCurrentIndex(currencyIndex);
    // A stored currency the list does not hold stays in the field, so that OK keeps it.
    if (currencyIndex < 0)
        ui.comboBoxCurrency->setEditText(standardCurrency);

    // Without a database nothing was read from one; the user must still reach the options to mend the configuration.
    const bool databaseOpen = DBObjectManager::isInitialized();
    for (int type = Partner::FFContact; type <= Partner::FFField8; ++type) {
        bool read = false;
        const QString caption = AppSettings::getFFDescByType(static_cast<Partner::CustomFieldType>(type), &read);
        // Unread, the field stays empty and OK finds it as shown: nothing is written for it.
        const bool unread = !read && databaseOpen;
        shownCaptions << (unread ? QString() : caption);
        QLineEdit *field = freeField(ui, type);
        field->setText(shownCaptions.last());
        if (unread)
            markUnread(field);
    }

    ui.lineEditMinConTime->setText(QString::number(AppSettings::getMinSecForConnectionImport()));
    ui.lineEditInterruptionTime->setText(QString::number(AppSettings::getMergeDistanceMin()));
    ui.lineEditStandardRate->setText(HourlyRate::shownText(AppSettings::getStandardRate()));

    ui.checkBoxActivateLogging->setChecked(AppSettings::getLoggingActivated());
    shownLoggingFolder = QDir::toNativeSeparators(AppSettings::getLoggingPath());
    ui.lineEditLoggingFolder->setText(shownLoggingFolder);

    ui.comboBoxType->setCurrentIndex(ui.comboBoxType->findData(AppSettings::getStandardMode()));
    bool protectionRead = false;
    const bool protection = AppSettings::getUseLogin(&protectionRead);
    shownProtection = protectionRead && protection;
    ui.checkBoxProtectManager->setChecked(shownProtection);
    if (!protectionRead && databaseOpen)
        markUnread(ui.checkBoxProtectManager);
    ui.comboBoxQuality->setCurrentIndex(ui.comboBoxQuality->findData(AppSettings::getStandardQuality()));
    if (!unreadFields.isEmpty())
        showFailure(tr("The options could not be read completely: %1. What could not be read is marked as such "
                       "and is not saved.")
                        .arg(DBObjectManager::current()->lastFailureReason()));
}

void OptionsForm::fillListsFromDatabase()
{
    DBObjectManager *manager = DBObjectManager::current();
    const DBReads modesRead;
    const QList<RelaymoMode *> modes = manager->getRelaymoMode();
    for (RelaymoMode *mode : modes) {
        if (mode->name() != QLatin1String("VPN"))
            ui.comboBoxType->addItem(mode->name(), mode->ID);
    }
    qDeleteAll(modes);
    if (!modesRead.allRead())
        markUnread(ui.comboBoxType);
    const DBReads qualitiesRead;
    const QList<RelaymoQuality *> qualities = manager->getRelaymoQuality();
    for (RelaymoQuality *quality : qualities)
        ui.comboBoxQuality->addItem(quality->name(), quality->ID);
    qDeleteAll(qualities);
    if (!qualitiesRead.allRead())
        markUnread(ui.comboBoxQuality);
    const DBReads currenciesRead;
    const QList<Currency *> currencies = manager->getAllCurrency();
    for (Currency *currency : currencies)
        ui.comboBoxCurrency->addItem(currency->Value, currency->ID);
    qDeleteAll(currencies);
    if (!currenciesRead.allRead())
        markUnread(ui.comboBoxCurrency);
}

void OptionsForm::markUnread(QWidget *field)
{
    // A partial list or a guessed value would pass for what is stored, and OK would write it back.
    unreadFields << field;
    field->setEnabled(false);
    field->setToolTip(tr("could not be read"));
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setPlaceholderText(tr("could not be read"));
    } else if (auto *list = qobject_cast<QComboBox *>(field)) {
        list->setPlaceholderText(tr("could not be read"));
    } else if (auto *check = qobject_cast<QCheckBox *>(field)) {
        // Unticked alone would say that the option is off.
        check->setText(tr("%1 (could not be read)").arg(check->text()));
    }
}

void OptionsForm::setSessionPath()
{
    setSessionPath(true);
}

void OptionsForm::setSessionPath(bool showMessage)
{
    if (!ui.checkRelaymoRecordPath->isChecked()) {
        ui.lineEditSessionFolder->setText(AppSettings::getSessionFolder());
        ui.lineEditSessionFolder->setEnabled(true);
        ui.lineEditSessionFolder->setReadOnly(false);
        return;
    }
    if (ui.tabWidget->currentIndex() == 0 && AppSettings::getRelaymoSessionFolder().isEmpty()) {
        if (showMessage) {
            QMessageBox box(QMessageBox::Information, tr("Session recording path information"),
                            tr("Relaymo session recording folder not found. Please type in that path manually."),
                            QMessageBox::Ok, this);
            Seams::execMessageBox(box);
        }
        ui.lineEditSessionFolder->clear();
        ui.checkRelaymoRecordPath->setChecked(false);
        ui.lineEditSessionFolder->setEnabled(true);
        ui.lineEditSessionFolder->setReadOnly(false);
        return;
    }
    ui.lineEditSessionFolder->setEnabled(true);
    ui.lineEditSessionFolder->setReadOnly(false);
    ui.lineEditSessionFolder->setText(AppSettings::getRelaymoSessionFolder());
}

bool OptionsForm::checkForm()
{
    // Typed numbers are read as the rate is read everywhere else: the system locale, then the C
    // locale, never with digit grouping. Negative values make no sense for any of them.
    bool minTimeOk = false;
    const int minTime = Qt4Compat::toInt(ui.lineEditMinConTime->text().trimmed(), &minTimeOk);
    const QString merge = ui.lineEditInterruptionTime->text().trimmed();
    bool mergeOk = true;
    int mergeMinutes = 0;
    if (!merge.isEmpty())
        mergeMinutes = Qt4Compat::toInt(merge, &mergeOk);
    double rate = 0.0;
    return minTimeOk && minTime >= 0 && typedRate(&rate) && mergeOk && mergeMinutes >= 0;
}

// A rate as the importer reads it (the system locale, then the C locale), written plainly with at most two
// decimals and from 0 to 999.99, as the connections pane takes it: "9e99" would reprice every connection.
bool OptionsForm::typedRate(double *rate) const
{
    return HourlyRate::read(ui.lineEditStandardRate->text(), rate);
}

void OptionsForm::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Information, messageTitle(), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

bool OptionsForm::checkProtection()
{
    // Switching the login on without a stored password would lock every user out at the next start.
    if (databaseOnly || !ui.checkBoxProtectManager->isChecked())
        return true;
    bool read = false;
    if (AppSettings::getAdminPwdHash(&read).size() == kDigestLength)
        return true;
    // A digest that could not be read is no missing password.
    if (!read) {
        showFailure(tr("The options were not saved: %1.").arg(DBObjectManager::current()->lastFailureReason()));
        return false;
    }
    showMessage(tr("No administrator password is stored. Please set the password before you protect Relaymo "
                   "Manager with it."));
    ui.tabWidget->setCurrentWidget(ui.tab_2);
    return false;
}

bool OptionsForm::checkFolders()
{
    if (ui.comboBoxDatabaseSystem->currentIndex() == 1) {
        const QString path = ui.lineEditSQLite->text().trimmed();
        if (path != shownSQLite.trimmed() && !path.isEmpty() && !databaseFolderUsable(path)) {
            showMessage(tr("The database file cannot be created or opened at this place:\n%1\nPlease choose a "
                           "folder that exists and that you may write to.")
                            .arg(path));
            ui.tabWidget->setCurrentWidget(ui.tabGeneral);
            return false;
        }
    }
    return databaseOnly || checkLoggingFolder();
}

bool OptionsForm::checkLoggingFolder()
{
    const QString logging = ui.lineEditLoggingFolder->text().trimmed();
    const bool active = ui.checkBoxActivateLogging->isChecked();
    QString problem;
    if ((active || logging != shownLoggingFolder.trimmed()) && !logging.isEmpty() && !QFileInfo(logging).isDir())
        problem = tr("The logging folder does not exist:\n%1").arg(logging);
    // An active log in a folder it cannot be written to would be lost without a word.
    else if (active && !Logging::canWriteIn(logging.isEmpty() ? AppSettings::getProfileDir().path() : logging))
        problem = tr("The log file cannot be written in this folder:\n%1\nPlease choose a folder that you may write "
                     "to.")
                      .arg(logging);
    if (problem.isEmpty())
        return true;
    showMessage(problem);
    ui.tabWidget->setCurrentWidget(ui.tabLogging);
    return false;
}

bool OptionsForm::databaseTakesChanges(const QString &unreadText, bool tellReadOnly)
{
    bool read = false;
    const bool readOnly = AppSettings::getIsReadOnlyMode(&read);
    // Without a database there is nothing to protect, and the user must reach the options to mend the configuration.
    if ((read && !readOnly) || !DBObjectManager::isInitialized())
        return true;
    if (read && !tellReadOnly)
        return false;
    // A mode that could not be read is no read-only mode: the user hears why it could not be read.
    const QString text = read ? tr("Changes could not be saved because Relaymo Manager is in read-only mode")
                              : unreadText.arg(DBObjectManager::current()->lastFailureReason());
    QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(false), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
    return false;
}

void OptionsForm::pushButtonOK_clicked()
{
    const DBAction action;
    if (!databaseOnly && !databaseTakesChanges(tr("The options were not saved: %1."), true))
        return;
    // The creation of a new database stores every option afterwards, so they are checked first as on
    // any other path: an emptied rate would otherwise reprice every connection at 0.
    if (!databaseOnly && !checkForm()) {
        showMessage(tr("Please check your input."));
        return;
    }
    if (!checkProtection() || !checkFolders() || !checkSqlServerValues(false))
        return;
    if (ui.comboBoxDatabaseSystem->currentIndex() == 0 && ui.radioButtonCreateNewRYMdb->isChecked()) {
        createDatabase();
        return;
    }
    // A first start switched to SQL Server without a connection would fail at every later start.
    if (databaseOnly && ui.radioButtonUseexsitingdb->isChecked() && !checkInput(sqlServerFields()))
        return;
    if (store())
        accept();
}

void OptionsForm::pushButtonCancel_clicked()
{
    reject();
}

bool OptionsForm::store()
{
    // The settings file first: a database that cannot be opened must not keep the user from mending its
    // path or server, and nothing is repriced at a rate the file does not hold.
    if (!storeSettingsFile()) {
        showFailure(tr("The settings file cannot be written:\n%1\nThe options were not saved and no price was "
                       "recalculated. Please check the free disk space and try again.")
                        .arg(QDir::toNativeSeparators(AppSettings::settingsFileName())));
        return false;
    }
    return storeOptionsKeptInDatabase();
}

bool OptionsForm::storeOptionsKeptInDatabase()
{
    if (databaseOnly || storeDatabaseOptions())
        return true;
    // Another user's lock is named as on every other road: the same OK stores them once it is gone.
    if (DBObjectManager::current()->lastFailureWasLockTimeout()) {
        showFailure(tr("The hourly rate, the names of the free fields and the password protection are kept in the "
                       "database, which could not store them: %1. These were not changed; the other options were "
                       "saved.")
                        .arg(DBObjectManager::current()->lastFailureReason()));
        return false;
    }
    showFailure(tr("The hourly rate, the names of the free fields and the password protection are kept in the "
                   "database, which could not store them: these were not changed. The other options were saved. "
                   "Please see the log file."));
    return false;
}

void OptionsForm::showFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, messageTitle(), text, QMessageBox::Ok, this);
    Seams::execMessageBox(box);
}

bool OptionsForm::storeSettingsFile()
{
    const int refused = AppSettings::refusedWrites();
    storeSettingsFileKeys();
    if (!databaseOnly) {
        AppSettings::setStandardCurrency(ui.comboBoxCurrency->currentText().trimmed());
        // The lists come from the database; without it they are empty and the stored choice stays.
        if (ui.comboBoxType->currentIndex() >= 0)
            AppSettings::setStandardMode(ui.comboBoxType->currentData().toInt());
        if (ui.comboBoxQuality->currentIndex() >= 0)
            AppSettings::setStandardQuality(ui.comboBoxQuality->currentData().toInt());
        AppSettings::setLoggingActivated(ui.checkBoxActivateLogging->isChecked());
        AppSettings::setLoggingPath(ui.lineEditLoggingFolder->text().trimmed());
        AppSettings::setMinSecForConnectionImport(Qt4Compat::toInt(ui.lineEditMinConTime->text().trimmed()));
        AppSettings::setMergeDistanceMin(Qt4Compat::toInt(ui.lineEditInterruptionTime->text().trimmed()));
        // A changed rate is written with its repricing, once the database can take it. The stored number in
        // another notation is no change: it is written back in the notation that reads the same under every locale.
        double rate = 0.0;
        double stored = 0.0;
        if (typedRate(&rate) && AppSettings::readStandardRate(&stored) && rate == stored)
            AppSettings::setStandardRateValue(rate);
    }
    return AppSettings::refusedWrites() == refused;
}

// What a caption field asks to store: nothing when left as shown; an empty text, which shows the translated
// default, when set to that default, so that it goes on following the language.
QString OptionsForm::captionToStore(int type) const
{
    const QString text = freeField(ui, type)->text();
    if (text == shownCaptions.at(type - Partner::FFContact))
        return QString();
    return text == AppSettings::defaultFFDesc(static_cast<Partner::CustomFieldType>(type)) ? QStringLiteral("")
                                                                                            : text;
}

// The rows in the database, the rate and the repricing at that rate in one transaction: when any of it
// fails, all of it is undone, the rate included. Only what the user changed is written, so that an OK
// neither undoes another user's change nor ties a caption to the language of the moment.
bool OptionsForm::storeDatabaseOptions()
{
    double rate = 0.0;
    double previous = 0.0;
    const bool rateTyped = typedRate(&rate);
    const QString previousRate = AppSettings::getStandardRate();
    // Compared as numbers: "12,5" typed where "12.5" is stored is the same rate and reprices nothing. A stored rate
    // that cannot be read is always replaced.
    const bool rateChanged = rateTyped && !(AppSettings::readStandardRate(&previous) && previous == rate);
    const bool protect = ui.checkBoxProtectManager->isChecked();
    QList<int> captions;
    for (int type = Partner::FFContact; type <= Partner::FFField8; ++type) {
        if (!captionToStore(type).isNull())
            captions << type;
    }
    if (!rateChanged && protect == shownProtection && captions.isEmpty())
        return true;

    bool stored = false;
    {
        DBTransaction transaction;
        stored = transaction.succeeded();
        if (stored && protect != shownProtection)
            stored = AppSettings::setUseLogin(protect);
        for (int type : std::as_const(captions)) {
            stored = stored && AppSettings::setFFDescByType(static_cast<Partner::CustomFieldType>(type),
                                                            captionToStore(type));
        }
        // The repricing reads the rate from the settings file: it runs only once the file holds it.
        if (stored && rateChanged) {
            const int refused = AppSettings::refusedWrites();
            AppSettings::setStandardRateValue(rate);
            stored = AppSettings::refusedWrites() == refused && RelaymoConnection::recalculatePrice();
        }
        stored = stored && transaction.commit();
        if (!stored)
            DBObjectManager::current()->rollbackTransaction();
    }
    if (!stored) {
        if (AppSettings::getStandardRate() != previousRate)
            AppSettings::setStandardRate(previousRate);
        Logging::LogError(QStringLiteral("OptionsForm: the options kept in the database were not stored; the "
                                         "database refused them."));
    }
    return stored;
}

void OptionsForm::storeSettingsFileKeys()
{
    if (!AppSettings::isManagerPortable()) {
        if (ui.checkRelaymoRecordPath->isChecked()) {
            AppSettings::setUseRelaymoSessionFolder(true);
        } else {
            AppSettings::setUseRelaymoSessionFolder(false);
            AppSettings::setSessionFolder(ui.lineEditSessionFolder->text());
        }
    }
    if (ui.comboBoxDatabaseSystem->currentIndex() == 1) {
        // Written only when changed: the field shows the resolved path, and writing it back would tie a
        // relative path (a portable copy's) to the folder where the program happens to run now.
        const QString path = ui.lineEditSQLite->text().trimmed();
        if (path != shownSQLite.trimmed())
            AppSettings::setSQLiteDatabase(path);
        AppSettings::setUseSqlServer(false);
    } else {
        const sDBData fields = sqlServerFields();
        AppSettings::setUseSqlServer(true);
        AppSettings::setSqlHost(fields.host);
        AppSettings::setSqlDatabase(fields.database);
        AppSettings::setSqlUser(fields.user);
        // A stored password that could not be decrypted shows as empty; unless the user typed a new one,
        // the stored text is kept as it is.
        if (!storedSqlPwdUnreadable || fields.password != shownSqlPwd)
            AppSettings::setSqlPwd(fields.password);
    }
}

void OptionsForm::toolButtonDeleteCurrency_clicked()
{
    const DBAction action;
    const QString refused = tr("The currency was not deleted: %1.");
    if (ui.comboBoxCurrency->currentIndex() < 0 || !databaseTakesChanges(refused))
        return;
    const int index = ui.comboBoxCurrency->currentIndex();
    const DBReads reads;
    const std::unique_ptr<Currency> currency(
        DBObjectManager::current()->getCurrencyByID(ui.comboBoxCurrency->itemData(index).toInt()));
    // The entry stays while its row may still be there: a look-up that failed is no "no such row".
    if (!reads.allRead() || (currency && !currency->deleteRow())) {
        showFailure(refused.arg(DBObjectManager::current()->lastFailureReason()));
        return;
    }
    ui.comboBoxCurrency->removeItem(index);
}

void OptionsForm::comboBoxCurrencyTextChanged()
{
    if (AppSettings::getIsReadOnlyMode())
        return;
    const QString text = ui.comboBoxCurrency->currentText().trimmed();
    if (text.isEmpty() || DBObjectManager::current()->containsCurrency(text))
        return;
    const QString unstorable = Currency::unstorableCharacters(text);
    if (!unstorable.isEmpty()) {
        refuseCurrency(text, unstorable);
        return;
    }
    Currency currency;
    currency.Value = text;
    if (!currency.Store(false))
        return;
    // The entry the list made for the typed text gets the new row's ID, so that it can be removed again.
    const int index = ui.comboBoxCurrency->findText(ui.comboBoxCurrency->currentText(),
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0 && !ui.comboBoxCurrency->itemData(index).isValid())
        ui.comboBoxCurrency->setItemData(index, currency.ID);
}

void OptionsForm::refuseCurrency(const QString &text, const QString &unstorable)
{
    // The entry the list made for the typed text goes: it names no stored currency.
    const QString typed = ui.comboBoxCurrency->currentText();
    const int index = ui.comboBoxCurrency->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0 && !ui.comboBoxCurrency->itemData(index).isValid()) {
        ui.comboBoxCurrency->removeItem(index);
        ui.comboBoxCurrency->setEditText(typed);
    }
    if (text == refusedCurrency)
        return;
    refusedCurrency = text;
    QStringList characters;
    for (const char32_t c : unstorable.toUcs4())
        characters << QString::fromUcs4(&c, 1);
    showFailure(tr("The currency \"%1\" was not added: the database keeps currencies in the Windows-1252 character "
                   "set, which has no %2. Please write the currency without these characters.")
                    .arg(text, characters.join(QStringLiteral(" "))));
}

void OptionsForm::comboBoxCurrencySelectionChanged()
{
    updateUI();
}

void OptionsForm::updateUI()
{
    ui.toolButtonDeleteCurrency->setEnabled(ui.comboBoxCurrency->currentIndex() >= 0);
    ui.pushButtonSetPwd->setEnabled(ui.checkBoxProtectManager->isChecked());
}

void OptionsForm::protectManagerStateChanged()
{
    if (!ui.checkBoxProtectManager->isChecked())
        return;
    const DBAction action;
    if (!databaseTakesChanges(tr("The password was not set: %1."))) {
        ui.checkBoxProtectManager->setChecked(false);
        return;
    }
    SetAdminPwdForm dialog(this);
    if (Seams::execDialog(dialog) != QDialog::Accepted)
        ui.checkBoxProtectManager->setChecked(false);
}

void OptionsForm::pushButtonSetPwd_clicked()
{
    const DBAction action;
    if (!databaseTakesChanges(tr("The password was not set: %1.")))
        return;
    SetAdminPwdForm dialog(this);
    Seams::execDialog(dialog);
}

void OptionsForm::browseDatabase()
{
    const QString file =
        Seams::getOpenFileName(this, tr("Open database file"), QDir::currentPath(), tr("Database file (*.db)"));
    if (!file.isEmpty())
        ui.lineEditSQLite->setText(QDir::toNativeSeparators(file));
}

void OptionsForm::browseLoggingFolder()
{
    const QString folder = Seams::getExistingDirectory(this, tr("Open logging folder"), QDir::currentPath(),
                                                       QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui.lineEditLoggingFolder->setText(QDir::toNativeSeparators(folder));
}

void OptionsForm::openLoggingFolder()
{
    Seams::openUrl(QUrl::fromLocalFile(ui.lineEditLoggingFolder->text().trimmed()));
}

void OptionsForm::showMSQLHelp()
{
    AppSettings::OpenMSSQLHelp();
}

void OptionsForm::setDatabaseUse(int index)
{
    if (index == 0) {
        AppSettings::OpenMSSQLHelp();
        setControlsUsingSQLServer();
    } else if (index == 1) {
        setControlsUsingSQLite();
    }
}

void OptionsForm::showEvent(QShowEvent *event)
{
    // Options that could not be read a moment ago meant another user's lock, or a database that cannot be read: the
    // size is not read then, nor is a size that was not read stored over the stored one.
    if (!databaseOnly && !stateRestored && unreadFields.isEmpty()) {
        FormHelper::restoreState(this);
        geometryRestored = true;
    }
    stateRestored = true;
    QDialog::showEvent(event);
}

void OptionsForm::closeEvent(QCloseEvent *event)
{
    if (geometryRestored)
        FormHelper::storeState(this);
    QDialog::closeEvent(event);
}
