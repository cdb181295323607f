#pragma once

#include <QStringList>
#include <QWidget>

// The stand-in's window: says what it was asked to do.
class StandIn : public QWidget
{
    Q_OBJECT

public:
    explicit StandIn(const QStringList &arguments, QWidget *parent = nullptr);
};

// Records the version the stand-in advertises in the product's preference file, as an installed product has it.
void writeVersionPreference(const QString &version);
