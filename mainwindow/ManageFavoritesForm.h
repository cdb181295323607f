#pragma once

#include <QDialog>

#include "ui_ManageFavoritesForm.h"

// Lists the favourite partners and takes the mark off those the user removes.
class ManageFavoritesForm : public QDialog
{
    Q_OBJECT

public:
    explicit ManageFavoritesForm(QWidget *parent = nullptr);

    // False when the favourites could not be read: the dialog would show a list that is not the stored one.
    bool isListRead() const;
    // The partners that are no favourites any more, by key.
    QList<int> removedPartners() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void selectedItemChanged();
    void pushButtonRemove_Click();
    void pushButtonClose_Click();

private:
    void initialize();
    void fillList();
    void wireupSignals();
    void updateUI();
    static void noteRefusal(QString *refusal);

    Ui_ManageFavoritesFormClass ui;
    bool wasShown = false;
    bool listRead = true;
    QList<int> removed;
};
