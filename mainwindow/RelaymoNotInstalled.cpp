#include "RelaymoNotInstalled.h"

#include <QApplication>

RelaymoNotInstalled::RelaymoNotInstalled(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    initialize();
}

void RelaymoNotInstalled::initialize()
{
    setWindowTitle(tr("Not installed"));
    // Opened during the start or a double-click, both under the wait cursor: the user must be able to act now.
    QApplication::restoreOverrideCursor();
    ui.labelDescription->setText(tr("Your Relaymo is either to old, or not installed. Please visit our website and "
                                    "download an up-to-date version."));
    // The link is part of the translation, so that each language can point to its own download.
    ui.linkDownload->setText(tr("<a href=\"https://www.relaymo.com/download\">Download Relaymo now</a>"));
    ui.pushButtonOK->setText(tr("&Close"));
    connect(ui.pushButtonOK, &QPushButton::clicked, this, &RelaymoNotInstalled::pushButtonOK);
}

void RelaymoNotInstalled::pushButtonOK()
{
    accept();
}
