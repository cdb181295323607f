#include "OptionsForm.h"

#include <QCloseEvent>
#include <QDir>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>
#include <QUrl>

#include "AppSettings.h"
#include "Currency.h"
#include "DBObjectManager.h"
#include "DBTransaction.h"
#include "FormHelper.h"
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

QLineEdit *freeField(Ui_OptionsFormClass &ui, int type)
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

    ui.lineEditStandardRate->setValidator(new QDoubleValidator(0, 999.99, 2, ui.lineEditStandardRate));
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
    connect(ui.checkBoxProtectManager, &QCheckBox::stateChanged, this, &OptionsForm::updateUI);
    connect(ui.pushButtonSetPwd, &QPushButton::clicked, this, &OptionsForm::pushButtonSetPwd_clicked);
    connect(ui.checkBoxProtectManager, &QCheckBox::stateChanged, this, &OptionsForm::protectManagerStateChanged);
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

    DBObjectManager *manager = DBObjectManager::current();
    const QList<RelaymoMode *> modes = manager->getRelaymoMode();
    for (RelaymoMode *mode : modes) {
        if (mode->name() != QLatin1String("VPN"))
            ui.comboBoxType->addItem(mode->name(), mode->ID);
    }
    const QList<RelaymoQuality *> qualities = manager->getRelaymoQuality();
    for (RelaymoQuality *quality : qualities)
        ui.comboBoxQuality->addItem(quality->name(), quality->ID);
    const QList<Currency *> currencies = manager->getAllCurrency();
    for (Currency *currency : currencies)
        ui.comboBoxCurrency->addItem(currency->Value, currency->ID);
    const QString standardCurrency = AppSettings::getStandardCurrency();
    const int currencyIndex =
        ui.comboBoxCurrency->findText(standardCurrency, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui.comboBoxCurrency->setCurrentIndex(currencyIndex);
    // A stored currency the list does not hold stays in the field, so that OK keeps it.
    if (currencyIndex < 0)
        ui.comboBoxCurrency->setEditText(standardCurrency);

    for (int type = Partner::FFContact; type <= Partner::FFField8; ++type)
        freeField(ui, type)->setText(AppSettings::getFFDescByType(static_cast<Partner::CustomFieldType>(type)));

    ui.lineEditMinConTime->setText(QString::number(AppSettings::getMinSecForConnectionImport()));
    ui.lineEditInterruptionTime->setText(QString::number(AppSettings::getMergeDistanceMin()));
    ui.lineEditStandardRate->setText(AppSettings::getStandardRate());

    ui.checkBoxActivateLogging->setChecked(AppSettings::getLoggingActivated());
    shownLoggingFolder = QDir::toNativeSeparators(AppSettings::getLoggingPath());
    ui.lineEditLoggingFolder->setText(shownLoggingFolder);

    ui.comboBoxType->setCurrentIndex(ui.comboBoxType->findData(AppSettings::getStandardMode()));
    ui.checkBoxProtectManager->setChecked(AppSettings::getUseLogin());
    ui.comboBoxQuality->setCurrentIndex(ui.comboBoxQuality->findData(AppSettings::getStandardQuality()));

    qDeleteAll(modes);
    qDeleteAll(qualities);
    qDeleteAll(currencies);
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
    bool rateOk = false;
    const double rate = Qt4Compat::toDouble(ui.lineEditStandardRate->text().trimmed(), &rateOk);
    const QString merge = ui.lineEditInterruptionTime->text().trimmed();
    bool mergeOk = true;
    int mergeMinutes = 0;
    if (!merge.isEmpty())
        mergeMinutes = Qt4Compat::toInt(merge, &mergeOk);
    return minTimeOk && minTime >= 0 && rateOk && rate >= 0 && mergeOk && mergeMinutes >= 0;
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
    if (AppSettings::getAdminPwdHash().size() == kDigestLength)
        return true;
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
    if (databaseOnly)
        return true;
    const QString logging = ui.lineEditLoggingFolder->text().trimmed();
    if (logging != shownLoggingFolder.trimmed() && !logging.isEmpty() && !QFileInfo(logging).isDir()) {
        showMessage(tr("The logging folder does not exist:\n%1").arg(logging));
        ui.tabWidget->setCurrentWidget(ui.tabLogging);
        return false;
    }
    return true;
}

void OptionsForm::pushButtonOK_clicked()
{
    if (!databaseOnly && AppSettings::getIsReadOnlyMode()) {
        QMessageBox box(QMessageBox::Warning, AppSettings::getApplicationTitle(false),
                        tr("Changes could not be saved because Relaymo Manager is in read-only mode"),
                        QMessageBox::Ok, this);
        Seams::execMessageBox(box);
        return;
    }
    // The creation of a new database stores every option afterwards, so they are checked first as on
    // any other path: an emptied rate would otherwise reprice every connection at 0.
    if (!databaseOnly && !checkForm()) {
        showMessage(tr("Please check your input."));
        return;
    }
    if (!checkProtection() || !checkFolders())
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
    if (!databaseOnly && !storeOptions()) {
        QMessageBox box(QMessageBox::Warning, messageTitle(),
                        tr("The options could not be saved; nothing was changed. Please see the log file."),
                        QMessageBox::Ok, this);
        Seams::execMessageBox(box);
        return false;
    }
    storeSettingsFileKeys();
    return true;
}

// The rows in the database, the rate and the repricing at that rate in one transaction: when any of it
// fails, all of it is undone, the rate included, and no other option is written.
bool OptionsForm::storeOptions()
{
    const QString rate = ui.lineEditStandardRate->text().trimmed();
    const QString previousRate = AppSettings::getStandardRate();
    const bool rateChanged = rate != previousRate;
    bool stored = false;
    {
        DBTransaction transaction;
        if (rateChanged)
            AppSettings::setStandardRate(rate);
        stored = AppSettings::setUseLogin(ui.checkBoxProtectManager->isChecked());
        for (int type = Partner::FFContact; stored && type <= Partner::FFField8; ++type)
            stored = AppSettings::setFFDescByType(static_cast<Partner::CustomFieldType>(type),
                                                  freeField(ui, type)->text());
        if (stored && rateChanged)
            RelaymoConnection::recalculatePrice();
        stored = stored && transaction.commit();
        if (!stored)
            DBObjectManager::current()->rollbackTransaction();
    }
    if (!stored) {
        if (rateChanged)
            AppSettings::setStandardRate(previousRate);
        Logging::LogError(QStringLiteral("OptionsForm: the options were not stored; the database refused them."));
        return false;
    }

    AppSettings::setStandardRate(rate);
    AppSettings::setStandardCurrency(ui.comboBoxCurrency->currentText().trimmed());
    AppSettings::setStandardMode(ui.comboBoxType->currentData().toInt());
    AppSettings::setStandardQuality(ui.comboBoxQuality->currentData().toInt());
    AppSettings::setLoggingActivated(ui.checkBoxActivateLogging->isChecked());
    AppSettings::setLoggingPath(ui.lineEditLoggingFolder->text().trimmed());
    AppSettings::setMinSecForConnectionImport(Qt4Compat::toInt(ui.lineEditMinConTime->text().trimmed()));
    AppSettings::setMergeDistanceMin(Qt4Compat::toInt(ui.lineEditInterruptionTime->text().trimmed()));
    return true;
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
    if (AppSettings::getIsReadOnlyMode() || ui.comboBoxCurrency->currentIndex() < 0)
        return;
    const int index = ui.comboBoxCurrency->currentIndex();
    if (Currency *currency = DBObjectManager::current()->getCurrencyByID(ui.comboBoxCurrency->itemData(index).toInt())) {
        currency->Delete();
        delete currency;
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
    if (AppSettings::getIsReadOnlyMode() || !ui.checkBoxProtectManager->isChecked())
        return;
    SetAdminPwdForm dialog(this);
    if (Seams::execDialog(dialog) != QDialog::Accepted)
        ui.checkBoxProtectManager->setChecked(false);
}

void OptionsForm::pushButtonSetPwd_clicked()
{
    if (AppSettings::getIsReadOnlyMode())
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
    if (!databaseOnly && !stateRestored)
        FormHelper::restoreState(this);
    stateRestored = true;
    QDialog::showEvent(event);
}

void OptionsForm::closeEvent(QCloseEvent *event)
{
    if (!databaseOnly)
        FormHelper::storeState(this);
    QDialog::closeEvent(event);
}
