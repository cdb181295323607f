#pragma once

#include <memory>

#include <QDialog>

#include "ui_AddPartnerForm.h"

class Partner;

// Asks for a new partner's alias and Relaymo ID ("Not known" when there is none yet) and builds the
// partner in memory; the main window decides whether it is stored, adopted or revived.
class AddPartnerForm : public QDialog
{
    Q_OBJECT

public:
    AddPartnerForm(QWidget *parent, int groupId);
    ~AddPartnerForm() override;

    // The partner built by the last OK, or null; the caller owns it. The fields keep what was typed, so that the dialog
    // can be shown again with it.
    Partner *getPartner();

    bool CheckForm();
    void Store();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void buttonOK_Clicked();
    void buttonCancel_Clicked();
    void checkBoxStateChanged();

private:
    void initialize();
    void initializeComponents();
    void wireupSignals();
    void updateUI();
    QString enteredAddress() const;

    Ui_AddPartnerFormClass ui;
    int groupId = -1;
    std::unique_ptr<Partner> partner;
    bool wasShown = false;
};
