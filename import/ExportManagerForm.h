#pragma once

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QString>

#include "ui_ExportManagerForm.h"

class QCloseEvent;
class QSqlDatabase;
class QShowEvent;

// Writes a portable copy of the manager into a folder: the program's bundle, the sibling tool, a copy of the
// database protected by an administrator password (read-only if chosen) and a settings file that makes the copy
// run from its own folder.
class ExportManagerForm : public QDialog
{
    Q_OBJECT

public:
    explicit ExportManagerForm(QWidget *parent = nullptr);

    // The running program's bundle and the sibling tool's folder that the export copies. Empty texts (the
    // default) mean the real places: the folder two levels above the executable's folder, and "Transvera.app"
    // in the executable's folder.
    static void setProgramLocations(const QString &applicationBundle, const QString &siblingTool);
    static QString applicationBundlePath();
    static QString siblingToolPath();

signals:
    // Each step of an export as it is done ("database protected", "database in place", ...), for a caller that
    // follows the export.
    void progressed(const QString &step);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void pushButtonCancel_clicked();
    void pushButtonOK_clicked();
    void pushButtonBrowse_clicked();
    void checkBoxUseCurrentPwd_CheckChanged();
    void updateUI();

private:
    void initialize();
    void wireUpSignals();
    bool checkForm();
    // Why the destination may not be written to, or an empty text when it may.
    QString refusalOf(const QString &destination) const;
    bool exportManager(QDir destination);
    bool exportDatabase(QDir destination);
    // Builds the protected, filled and checked copy of the database in use at the given path.
    bool buildCopy(const QString &building);
    bool protect(QSqlDatabase &copy);
    bool copyData(QSqlDatabase &copy);
    bool copyDataFrom(const QSqlDatabase &source, QSqlDatabase &copy);
    // Gives the built copy the database's name in one step; an earlier database of the destination becomes the
    // backup.
    bool putInPlace(const QString &building, const QString &target);
    bool failInPlace(const QString &building, const QString &message);
    bool exportSettings(QDir destination);
    bool copyBundle(const QString &source, const QDir &destination, const QString &name);
    // Puts the staged bundle under the target's name and says where the earlier bundle now lies (nothing when there
    // was none); false leaves the earlier bundle in place.
    bool replaceBundle(const QString &staging, const QString &target, const QString &setAside, QString *earlier);
    // Takes back what a failed export did to the database file of the destination.
    void undoDatabase();
    // Drops what undoDatabase() would have needed, once the export has succeeded.
    void finishDatabase();
    void inform(QMessageBox::Icon icon, const QString &text);

    Ui_ExportManagerFormClass ui;
    bool geometryRestored = false;

    // The database file of the destination as the running export left it, for undoDatabase().
    struct DatabaseStep
    {
        QString target;
        bool created = false;
        bool backupKept = false;
        bool backupSetAside = false;
    };
    DatabaseStep databaseStep;

    static QString bundleOverride;
    static QString siblingOverride;
};
