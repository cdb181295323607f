#pragma once

#include <QDialog>

#include "ui_ManageFavoritesForm.h"

// Lists the favourite partners and takes the mark off those the user removes.
class ManageFavoritesForm : public QDialog
{
    Q_OBJECT

public:
    explicit ManageFavoritesForm(QWidget *parent = nullptr);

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

    Ui_ManageFavoritesFormClass ui;
    bool wasShown = false;
};
