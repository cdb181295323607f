#pragma once

#include <QDialog>

#include "sDBData.h"
#include "ui_DBUpdate.h"

// Asks for a SQL Server login that may alter the database before its schema is upgraded.
class DBUpdate : public QDialog
{
    Q_OBJECT

public:
    DBUpdate(sDBData &data, QDialog *parent = nullptr);

private slots:
    void pushButtonCancel_clicked();
    void pushButtonOK_clicked();

private:
    Ui_DBUpdateClass ui;
    sDBData &data;
};
