#pragma once

#include <QMainWindow>

// The main window.
class RYManager : public QMainWindow
{
    Q_OBJECT

public:
    explicit RYManager(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~RYManager() override;

    static RYManager *current();

private:
    static RYManager *instance;
};
