#include "StandIn.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "ProductFiles.h"

StandIn::StandIn(const QStringList &arguments, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Relaymo"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>Relaymo stand-in</b>"), this);
    auto *asked = new QLabel(this);
    asked->setTextFormat(Qt::PlainText);
    asked->setText(arguments.isEmpty() ? QStringLiteral("Started without arguments.")
                                       : QStringLiteral("Started with:\n") + arguments.join(QLatin1Char('\n')));
    asked->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading);
    layout->addWidget(asked);
    resize(420, 200);
}

void writeVersionPreference(const QString &version)
{
    const QString folder = QDir::homePath() + QStringLiteral("/Library/Preferences");
    QDir().mkpath(folder);
    QSettings preferences(folder + QLatin1Char('/') + gRelaymoPreferencesFileName, QSettings::IniFormat);
    preferences.setValue(gRelaymoVersionKey, version);
}
