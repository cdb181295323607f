#pragma once

#include <QDialog>

#include "ui_RelaymoNotInstalled.h"

// Tells the user that no usable Relaymo was found and links to its download.
class RelaymoNotInstalled : public QDialog
{
    Q_OBJECT

public:
    explicit RelaymoNotInstalled(QWidget *parent = nullptr);

private slots:
    void pushButtonOK();

private:
    void initialize();

    Ui_RelaymoNotInstalledClass ui;
};
